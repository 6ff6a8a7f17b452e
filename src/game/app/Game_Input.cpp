// TGame's input: the mouse polled into events, and the platform's key, text and wheel events passed on.
#include "game/app/Game.h"

#include "game/globals/Game_Global.h"
#include "platform/bsl_input.h"
#include "platform/bsl_utils.h"

namespace {

// The platform's modifier bits are the shift states' own values.
static_assert(KM_CTRL == ssCtrl && KM_ALT == ssAlt && KM_SHIFT == ssShift && KM_CAPS == ssCaps);
TJWLShiftSet ShiftOf(uint32_t modifiers) {
  return static_cast<TJWLShiftSet>(modifiers & (KM_CTRL | KM_ALT | KM_SHIFT | KM_CAPS));
}

int32_t ClicksOf(int button) { return mouse_DblClick(button) ? 2 : 1; }

}  // namespace

void TGame::ControlaMouseTouch() {
  const int x = mouse_X();
  const int y = mouse_Y();
  const TJWLShiftSet shift = ShiftOf(key_GetModifiers());
  if (x != FEvent.Mouse.X || y != FEvent.Mouse.Y) {
    FEvent = MakeMouseEvent(JWL_MOUSE_MOVED, x, y, 0, shift);
    FScreenManager->HandleEvent(FEvent);
  }
  if (mouse_Down(M_BLEFT) && !MouseLeftDown) {
    MouseLeftDown = true;
    FEvent = MakeMouseEvent(JWL_MOUSE_PRESSED, x, y, 0, shift, ClicksOf(M_BLEFT));
    FScreenManager->HandleEvent(FEvent);
  } else if (!mouse_Down(M_BLEFT) && MouseLeftDown) {
    MouseLeftDown = false;
    if (!FSwallowLeftRelease) {
      FEvent = MakeMouseEvent(JWL_MOUSE_RELEASED, x, y, 0, shift);
      FScreenManager->HandleEvent(FEvent);
    }
    FSwallowLeftRelease = false;
  }
  if (mouse_Click(M_BRIGHT)) {
    FEvent = MakeMouseEvent(JWL_MOUSE_PRESSED, x, y, 1, shift, ClicksOf(M_BRIGHT));
    FScreenManager->HandleEvent(FEvent);
  } else if (mouse_Up(M_BRIGHT)) {
    FEvent = MakeMouseEvent(JWL_MOUSE_RELEASED, x, y, 1, shift);
    FScreenManager->HandleEvent(FEvent);
  }
  mouse_ClearState();
}

void TGame::SendKeyAndWheelEvents() {
  for (const bslTInputEvent& input : key_GetEvents()) {
    const TJWLShiftSet shift = ShiftOf(input.Modifiers);
    switch (input.Kind) {
      case ieKeyDown: FScreenManager->HandleEvent(MakeKeyEvent(JWL_KEY_PRESSED, input.Key, shift)); break;
      case ieKeyUp: FScreenManager->HandleEvent(MakeKeyEvent(JWL_KEY_RELEASED, input.Key, shift)); break;
      case ieWheel:
        FScreenManager->HandleEvent(MakeMouseEvent(input.Wheel > 0 ? JWL_MOUSE_WHEELUP : JWL_MOUSE_WHEELDOWN,
                                                   mouse_X(), mouse_Y(), 0, shift));
        break;
      case ieText: SendText(input.Text, shift); break;
    }
  }
}

// In pieces that fit the event, never splitting a character.
void TGame::SendText(const std::string& text, TJWLShiftSet shift) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size()) {
      size_t after = end;
      utf8_GetID(text, end, &after);
      if (after <= end || after - start >= TJWLTextEvent::kCapacity) break;
      end = after;
    }
    if (end == start) return;  // nothing the event can carry
    FScreenManager->HandleEvent(MakeTextEvent(std::string_view(text).substr(start, end - start), shift));
    start = end;
  }
}
