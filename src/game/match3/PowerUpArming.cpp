// The meter button: arming with the wait for a release, and the sound of a newly reached tool.
#include "game/match3/PowerUpArming.h"

#include "game/match3/Board.h"
#include "game/match3/Match3Mouse.h"

TRectf TPowerUpArming::Botao() { return BoundsF(kBotaoX, kBotaoY, kBotaoLargura, kBotaoAltura); }

void TPowerUpArming::Update(TBoard& board, const TMatch3GameMouse& mouse) {
  if (mouse.Up()) board.FPowerUpNeedMouseUp = false;
  const float carga = board.FPlayLevelStatistics.FMatchsAcumulados;
  const TBoardPowerUpType alcancado = TPlayLevelStatistics::PowerUpDaCarga(carga);
  if (board.FActivePowerup == bpNone && mouse.Down() && !board.FPowerUpNeedMouseUp &&
      PointInRect(mouse.FMousePos, Botao())) {
    if (alcancado != bpNone) board.SetActivePowerup(alcancado);
    // Even a press that arms nothing waits for its release.
    board.FPowerUpNeedMouseUp = true;
  }
  const auto nivel = static_cast<int32_t>(alcancado);
  if (nivel != 0 && nivel != FPoderAtivo) board.TocaSfx("sfx-powerup-ready");
  FPoderAtivo = nivel;
}
