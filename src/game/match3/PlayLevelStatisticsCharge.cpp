// The power-up charge: how the tools the player owns cap it, and which tool it reaches.
#include "game/match3/PlayLevelStatistics.h"

#include "game/progress/game_player.h"

#include <algorithm>

namespace {

constexpr float kCargaPorNivel = 30;  // charge each tool level needs beyond the one before

}  // namespace

void TPlayLevelStatistics::SetMatchsAcumulados(float value, const TPlayer* jogador) {
  FMatchsAcumulados = value;
  if (jogador == nullptr) return;
  // Each missing tool caps the charge below the level that would arm it.
  if (!jogador->PowerUpAxe()) FMatchsAcumulados = 0;
  if (!jogador->PowerUpBomb()) FMatchsAcumulados = std::min(FMatchsAcumulados, 1 * kCargaPorNivel);
  if (!jogador->PowerUpArrow()) FMatchsAcumulados = std::min(FMatchsAcumulados, 2 * kCargaPorNivel);
  if (!jogador->PowerUpBomSpike()) FMatchsAcumulados = std::min(FMatchsAcumulados, 3 * kCargaPorNivel);
}

TBoardPowerUpType TPlayLevelStatistics::PowerUpDaCarga(float carga) {
  if (carga >= 4 * kCargaPorNivel) return bpBombSpikes;
  if (carga >= 3 * kCargaPorNivel) return bpArrow;
  if (carga >= 2 * kCargaPorNivel) return bpBomb;
  if (carga >= 1 * kCargaPorNivel) return bpAxe;
  return bpNone;
}
