// The input event record that flows from the application into the screens.
#pragma once

#include <cstdint>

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

struct TJWLMouseEvent {
  TJWLEventType Event;
  TJWLShiftSet Shift;
  int32_t X;  // design coordinates
  int32_t Y;
  int32_t Button;  // 0 left, 1 right
};

struct TJWLKeyboardEvent {
  TJWLEventType Event;
  TJWLShiftSet Shift;
  int32_t Key;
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
  TJWLDeviceEvent Device;
};

inline TJWLEvent MakeMouseEvent(TJWLEventType kind, int32_t x, int32_t y, int32_t button, TJWLShiftSet shift = 0) {
  TJWLEvent event{};
  event.Mouse = TJWLMouseEvent{kind, shift, x, y, button};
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
