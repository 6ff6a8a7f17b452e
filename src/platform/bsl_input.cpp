// Mouse and keyboard state fed by window events, and typed text collection.
#include "platform/bsl_input.h"

#include "platform/bsl_app.h"
#include "platform/bsl_utils.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_frame_hooks.h"

#include <array>
#include <bitset>
#include <cmath>

namespace {

// Three buttons; a bit's index is the button number.
constexpr int kButtonCount = 3;
constexpr int kKeyCount = K_KEY_COUNT;

// Held, KeyHeld, the mouse position and Modifiers are levels that persist; the other bitsets are
// per-frame edges, cleared by mouse_ClearState for the mouse and by key_ClearState for keys and
// Events.
struct TInputState {
  int MouseX = 0;
  int MouseY = 0;
  std::bitset<kButtonCount> Held;
  std::bitset<kButtonCount> Released;
  std::bitset<kButtonCount> Clicked;
  std::bitset<kButtonCount> DoubleClicked;
  std::bitset<2> Wheel;  // 0 up, 1 down
  std::bitset<kKeyCount> KeyHeld;
  std::bitset<kKeyCount> KeyPressed;
  std::bitset<kKeyCount> KeyReleased;
  uint32_t Modifiers = 0;
  std::vector<bslTInputEvent> Events;
  bool ReadingText = false;
  std::string Text;
  int MaxSymbols = -1;  // negative: no limit
};

TInputState& Input() {
  static TInputState state;
  return state;
}

bool ValidButton(int button) { return button >= 0 && button < kButtonCount; }
bool ValidKey(int key) { return key >= 0 && key < kKeyCount; }

// Drops UTF-8 continuation bytes (10xxxxxx) and then the lead byte, so one whole symbol goes: "a"
// followed by a two-byte symbol becomes "a".
void RemoveLastSymbol(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// The limit counts symbols, not bytes.
bool RoomForSymbol() {
  const TInputState& in = Input();
  return in.MaxSymbols < 0 || utf8_Length(in.Text) < in.MaxSymbols;
}

// Stops when a decode makes no progress, so malformed text cannot loop forever. Codes below 32 and
// 127 are dropped, and with asciiOnly everything from 127 upward; each symbol checks the limit on
// its own, so a long paste is cut off once full.
void AppendTyped(const std::string& typed, bool asciiOnly) {
  size_t pos = 0;
  while (pos < typed.size()) {
    size_t next = pos;
    const uint32_t symbol = utf8_GetID(typed, pos, &next);
    if (next <= pos) break;
    const bool acceptable = symbol >= 32 && symbol != 127 && (!asciiOnly || symbol < 127);
    if (acceptable && RoomForSymbol()) Input().Text.append(typed, pos, next - pos);
    pos = next;
  }
}

// A release sets Released; a press sets Clicked, and also DoubleClicked when the event reports two
// or more clicks.
void HandleMouseButton(const bsl::TWindowEvent& event, bool down) {
  if (!ValidButton(event.Button)) return;
  TInputState& in = Input();
  in.Held[event.Button] = down;
  if (!down) {
    in.Released[event.Button] = true;
    return;
  }
  in.Clicked[event.Button] = true;
  if (event.Clicks >= 2) in.DoubleClicked[event.Button] = true;
}

// Every key event updates the modifiers and is queued for key_GetEvents; backspace edits the text
// only on key down while reading text.
void HandleKey(const bsl::TWindowEvent& event, bool down) {
  if (!ValidKey(event.Key)) return;
  TInputState& in = Input();
  in.Modifiers = event.Modifiers;
  in.Events.push_back({down ? ieKeyDown : ieKeyUp, event.Key, event.Modifiers, {}, 0});
  in.KeyHeld[event.Key] = down;
  (down ? in.KeyPressed : in.KeyReleased)[event.Key] = true;
  if (down && in.ReadingText && event.Key == K_BACKSPACE) RemoveLastSymbol(in.Text);
}

}  // namespace

namespace bsl {

void InputHandleEvent(const TWindowEvent& event) {
  switch (event.Kind) {
    case TWindowEventKind::MouseDown: HandleMouseButton(event, true); break;
    case TWindowEventKind::MouseUp: HandleMouseButton(event, false); break;
    // Movement passes the current Held bits back in, so moving leaves the button state unchanged.
    case TWindowEventKind::MouseMove: InputSetMousePosition(event.X, event.Y, Input().Held.to_ulong()); break;
    case TWindowEventKind::MouseWheel:
      // Zero vertical travel is ignored; positive Y is up (bit 0) and is queued as +1, down as -1.
      if (event.Y == 0) break;
      Input().Wheel[event.Y > 0 ? 0 : 1] = true;
      Input().Events.push_back({ieWheel, 0, Input().Modifiers, {}, event.Y > 0 ? 1 : -1});
      break;
    case TWindowEventKind::KeyDown: HandleKey(event, true); break;
    case TWindowEventKind::KeyUp: HandleKey(event, false); break;
    case TWindowEventKind::Text:
      // Text events are queued whether or not text is being read.
      Input().Events.push_back({ieText, 0, Input().Modifiers, event.Text, 0});
      // With English-only input the edit fields take printable ASCII only (the fonts hold no more).
      if (Input().ReadingText) AppendTyped(event.Text, bsl_IsEnabled(APP_USE_ENGLISH_INPUT));
      break;
    default: break;
  }
}

// Window coordinates become viewport coordinates: offset 40, scale 2 and windowX 240 give (240 -
// 40) / 2 = 100. The held buttons are replaced by the bits of buttons, bit i for button i.
void InputSetMousePosition(int windowX, int windowY, uint32_t buttons) {
  const TView& view = CurrentView();
  TInputState& in = Input();
  const float scaleX = view.ScaleX > 0 ? view.ScaleX : 1;
  const float scaleY = view.ScaleY > 0 ? view.ScaleY : 1;
  in.MouseX = static_cast<int>(std::lround((windowX - view.OffsetX) / scaleX));
  in.MouseY = static_cast<int>(std::lround((windowY - view.OffsetY) / scaleY));
  in.Held = std::bitset<kButtonCount>(buttons);
}

}  // namespace bsl

int mouse_X() { return Input().MouseX; }
int mouse_Y() { return Input().MouseY; }
bool mouse_Down(int button) { return ValidButton(button) && Input().Held[button]; }
bool mouse_Up(int button) { return ValidButton(button) && Input().Released[button]; }
bool mouse_Click(int button) { return ValidButton(button) && Input().Clicked[button]; }
bool mouse_DblClick(int button) { return ValidButton(button) && Input().DoubleClicked[button]; }
// Axis 0 is wheel up, 1 is wheel down.
bool mouse_Wheel(int axis) { return axis >= 0 && axis < 2 && Input().Wheel[axis]; }

// Clears only the per-frame edges; held buttons and the position persist.
void mouse_ClearState() {
  TInputState& in = Input();
  in.Released.reset();
  in.Clicked.reset();
  in.DoubleClicked.reset();
  in.Wheel.reset();
}

bool key_Down(int key) { return ValidKey(key) && Input().KeyHeld[key]; }
bool key_Press(int key) { return ValidKey(key) && Input().KeyPressed[key]; }
bool key_Up(int key) { return ValidKey(key) && Input().KeyReleased[key]; }

// Also empties the event list returned by key_GetEvents.
void key_ClearState() {
  Input().KeyPressed.reset();
  Input().KeyReleased.reset();
  Input().Events.clear();
}

uint32_t key_GetModifiers() { return Input().Modifiers; }

const std::vector<bslTInputEvent>& key_GetEvents() { return Input().Events; }

// Replaces the text with the given one, filtered for control codes and cut to maxSymbols, but not
// restricted to ASCII even with English-only input.
void key_BeginReadText(const std::string& text, int maxSymbols) {
  TInputState& in = Input();
  in.ReadingText = true;
  in.MaxSymbols = maxSymbols;
  in.Text.clear();
  AppendTyped(text, false);
}

std::string key_GetText() { return Input().Text; }

// The collected text is kept, so key_GetText still returns it after reading ends.
void key_EndReadText() { Input().ReadingText = false; }
