// TGame's input: the mouse polled into events, and the platform's key, text and wheel events passed on.
#include "game/app/Game.h"

#include "engine/core/jwlInputQueue.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_input.h"

namespace {

// A double click reports 2 clicks in the pressed event, anything else 1.
int32_t ClicksOf(int button) { return mouse_DblClick(button) ? 2 : 1; }

}  // namespace

void TGame::ControlaMouseTouch() {
  const int x = mouse_X();
  const int y = mouse_Y();
  const TJWLShiftSet shift = JWLShiftOf(key_GetModifiers());
  // FEvent holds the last event sent, so a move is sent only when the pointer has moved since
  // then.
  if (x != FEvent.Mouse.X || y != FEvent.Mouse.Y) {
    FEvent = MakeMouseEvent(JWL_MOUSE_MOVED, x, y, 0, shift);
    FScreenManager->HandleEvent(FEvent);
  }
  // Comparing with the remembered MouseLeftDown gives one press and one release per hold, not one
  // per frame.
  if (mouse_Down(M_BLEFT) && !MouseLeftDown) {
    MouseLeftDown = true;
    FEvent = MakeMouseEvent(JWL_MOUSE_PRESSED, x, y, 0, shift, ClicksOf(M_BLEFT));
    FScreenManager->HandleEvent(FEvent);
  } else if (!mouse_Down(M_BLEFT) && MouseLeftDown) {
    MouseLeftDown = false;
    // When the swallow flag is set, the release ends the hold without an event; the flag is
    // cleared either way, so exactly one release is dropped.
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
  // Each queued input event goes to the screen manager in the order it was queued.
  JWLSendQueuedInput([this](const TJWLEvent& event) { FScreenManager->HandleEvent(event); });
}
