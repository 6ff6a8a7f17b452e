// The input event record that flows from the application into the screens.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

enum TJWLEventType : uint8_t {
  JWL_EVENT_NONE = 0,
  JWL_EVENT_QUIT = 1,
  JWL_EVENT_USER = 2,
  JWL_DEVICE_RESIZED = 3,
  JWL_DEVICE_RESET = 4,
  JWL_DEVICE_ACTIVATED = 5,
  JWL_DEVICE_DEACTIVATED = 6,
  JWL_MOUSE_PRESSED = 7,
  JWL_MOUSE_RELEASED = 8,
  JWL_MOUSE_MOVED = 9,
  JWL_MOUSE_WHEELUP = 10,
  JWL_MOUSE_WHEELDOWN = 11,
  JWL_KEY_PRESSED = 12,
  JWL_KEY_RELEASED = 13,
  JWL_KEY_TEXT = 14,
  JWL_JOYSTICK_AXIS = 15,
  JWL_JOYSTICK_HAT = 16,
  JWL_JOYSTICK_BALL = 17,
  JWL_JOYSTICK_BUTTON_PRESSED = 18,
  JWL_JOYSTICK_BUTTON_RELEASED = 19,
};

// A set of TJWLShiftState bits.
enum TJWLShiftState : uint8_t { ssCtrl = 1, ssAlt = 2, ssShift = 4, ssCaps = 8 };
using TJWLShiftSet = uint8_t;

// Pressed, released, moved, and the wheel (JWL_MOUSE_WHEELUP / JWL_MOUSE_WHEELDOWN, at the pointer).
struct TJWLMouseEvent {
  TJWLEventType Event;
  TJWLShiftSet Shift;
  int32_t X;  // design coordinates
  int32_t Y;
  int32_t Button;  // 0 left, 1 right
  int32_t Clicks;  // pressed: 2 for the second press of a double click, else 1
};

// JWL_KEY_PRESSED (repeats too) and JWL_KEY_RELEASED; the key is a K_* code of bsl_input.h.
struct TJWLKeyboardEvent {
  TJWLEventType Event;
  TJWLShiftSet Shift;
  int32_t Key;
};

// JWL_KEY_TEXT: typed text, UTF-8, zero-terminated; longer input comes as several events.
struct TJWLTextEvent {
  static constexpr size_t kCapacity = 32;
  TJWLEventType Event;
  TJWLShiftSet Shift;
  char Text[kCapacity];
};

struct TJWLDeviceEvent {
  TJWLEventType Event;
  TJWLShiftSet Shift;
  int32_t Width;
  int32_t Height;
};

// Tagged union: every view begins with the kind, so Event is always readable.
union TJWLEvent {
  TJWLEventType Event;
  TJWLMouseEvent Mouse;
  TJWLKeyboardEvent Keyboard;
  TJWLTextEvent Text;
  TJWLDeviceEvent Device;
};

inline TJWLEvent MakeMouseEvent(TJWLEventType kind, int32_t x, int32_t y, int32_t button, TJWLShiftSet shift = 0,
                                int32_t clicks = 1) {
  TJWLEvent event{};
  event.Mouse = TJWLMouseEvent{kind, shift, x, y, button, clicks};
  return event;
}

inline TJWLEvent MakeKeyEvent(TJWLEventType kind, int32_t key, TJWLShiftSet shift) {
  TJWLEvent event{};
  event.Keyboard = TJWLKeyboardEvent{kind, shift, key};
  return event;
}

// Text of at most kCapacity - 1 bytes (the caller splits longer text between characters).
inline TJWLEvent MakeTextEvent(std::string_view text, TJWLShiftSet shift) {
  TJWLEvent event{};
  event.Text.Event = JWL_KEY_TEXT;
  event.Text.Shift = shift;
  std::memcpy(event.Text.Text, text.data(), std::min(text.size(), TJWLTextEvent::kCapacity - 1));
  return event;
}

// Calls the mouse or key handler of target (an application or a screen) that matches the event.
// Returns false for kinds that are not input.
template <class TTarget>
bool DispatchInputEvent(TTarget& target, const TJWLEvent& event) {
  switch (event.Event) {
    case JWL_MOUSE_PRESSED:
      target.MousePressed(event.Mouse.X, event.Mouse.Y, event.Mouse.Button, event.Mouse.Shift);
      return true;
    case JWL_MOUSE_RELEASED:
      target.MouseReleased(event.Mouse.X, event.Mouse.Y, event.Mouse.Button, event.Mouse.Shift);
      return true;
    case JWL_MOUSE_MOVED:
      target.MouseMoved(event.Mouse.X, event.Mouse.Y, event.Mouse.Shift);
      return true;
    case JWL_KEY_PRESSED:
      target.KeyPressed(event.Keyboard.Key, event.Keyboard.Shift);
      return true;
    case JWL_KEY_RELEASED:
      target.KeyReleased(event.Keyboard.Key, event.Keyboard.Shift);
      return true;
    default:
      return false;
  }
}
