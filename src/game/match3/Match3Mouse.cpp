// The board's cursor record, kept from the mouse events between two frames.
#include "game/match3/Match3Mouse.h"

namespace {

constexpr int32_t kLeftButton = 0;

TVector2f Ponto(int32_t x, int32_t y) { return Vector2f(static_cast<float>(x), static_cast<float>(y)); }

}  // namespace

void TMatch3GameMouse::Pressed(int32_t x, int32_t y, int32_t button, int32_t clicks) {
  // The position follows any button, but only the left one changes the flags.
  FMousePos = Ponto(x, y);
  if (button != kLeftButton) return;
  FHeld = true;
  FClicked = true;
  // A double click also sets FClicked, so Click() is true on that frame too.
  if (clicks >= 2) FDoubleClicked = true;
}

void TMatch3GameMouse::Moved(int32_t x, int32_t y) { FMousePos = Ponto(x, y); }

void TMatch3GameMouse::Released(int32_t x, int32_t y, int32_t button) {
  FMousePos = Ponto(x, y);
  if (button != kLeftButton) return;
  FHeld = false;
  FReleased = true;
}

// FHeld survives, so a drag stays down across frames; only the one-frame events are cleared.
void TMatch3GameMouse::FimDoFrame() { FReleased = FClicked = FDoubleClicked = false; }

void TMatch3GameMouse::Limpa() {
  FimDoFrame();
  FHeld = false;
}
