// The match-3 engine's frame: particles, the board and the cursor events.
#include "game/match3/Match3Engine.h"

void TMatch3Engine::DoMove(float dt) {
  FParticlesFront->Update(dt);
  if (FBoard) {
    const float boardDt = dt * FVelocidade;
    FBoard->doMove(boardDt);
    FParticles->Update(boardDt);
    // A click on a valid target has already used the power-up in the cells' update: this one missed.
    if (FMouse.Click() && FBoard->FActivePowerup != bpNone && !FBoard->FPowerUpNeedMouseUp) {
      FBoard->FActivePowerup = bpNone;
      FBoard->FPowerUpNeedMouseUp = true;
    }
  }
  FMouse.FimDoFrame();
}

void TMatch3Engine::DoDraw() {
  if (FBoard) FBoard->doDraw();
}

void TMatch3Engine::DoDrawFrente() { FParticlesFront->Render(); }

TBoardTab* TMatch3Engine::getBoardTabAt(float x, float y) const { return FBoard ? FBoard->BoardTabIn(x, y) : nullptr; }

void TMatch3Engine::GuardaPosicao(int32_t x, int32_t y) { FMousePos = Vector2i(x, y); }

void TMatch3Engine::MousePressed(int32_t x, int32_t y, int32_t button, int32_t clicks) {
  GuardaPosicao(x, y);
  FPaused = false;
  FMouse.Pressed(x, y, button, clicks);
}

void TMatch3Engine::MouseMoved(int32_t x, int32_t y) {
  GuardaPosicao(x, y);
  FMouse.Moved(x, y);
}

void TMatch3Engine::MouseReleased(int32_t x, int32_t y, int32_t button) {
  GuardaPosicao(x, y);
  FMouse.Released(x, y, button);
}
