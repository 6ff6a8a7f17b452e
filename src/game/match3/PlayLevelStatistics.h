// TPlayLevelStatistics: the running totals of the level being played (gold, score, matches, charge, time).
#pragma once

#include "game/match3/Match3Types.h"

#include <array>
#include <cstdint>
#include <numeric>

class TPlayer;

class TPlayLevelStatistics {
 public:
  // Token kinds that can earn gold, numbered from 1.
  static constexpr int32_t kTokenKinds = 20;

  void doMove(float frameTime) { FShuffleTime += frameTime; }
  // Kinds outside 1..20 earn nothing.
  void AdicionaTokensGold(int32_t kind, int32_t quantos) {
    if (kind >= 1 && kind <= kTokenKinds) TokensGold[static_cast<size_t>(kind - 1)] += quantos;
  }
  // Stores the power-up charge, held down to what the player's tools can use (not at all without a player).
  void SetMatchsAcumulados(float value, const TPlayer* jogador);
  // The tool a charge reaches: the axe from 30, the bomb from 60, the arrow from 90, the spiked bomb from 120.
  static TBoardPowerUpType PowerUpDaCarga(float carga);
  int64_t TotalTokensGold() const { return std::accumulate(TokensGold.begin(), TokensGold.end(), int64_t{0}); }

  int32_t FGold = 0;
  float FScore = 0;
  int32_t FMatchs = 0;
  float FTime = 0;
  float FMatchsAcumulados = 0;  // the power-up charge
  float FShuffleTime = 0;       // since the last shuffle
  std::array<int32_t, kTokenKinds> TokensGold{};
};
