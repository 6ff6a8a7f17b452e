// TPlayLevelStatistics: the running totals of the level being played (gold, score, matches, charge, time).
#pragma once

#include <array>
#include <cstdint>
#include <numeric>

class TPlayLevelStatistics {
 public:
  // Token kinds that can earn gold, numbered from 1.
  static constexpr int32_t kTokenKinds = 20;

  void doMove(float frameTime) { FShuffleTime += frameTime; }
  // Kinds outside 1..20 earn nothing.
  void AdicionaTokensGold(int32_t kind, int32_t quantos) {
    if (kind >= 1 && kind <= kTokenKinds) TokensGold[static_cast<size_t>(kind - 1)] += quantos;
  }
  int64_t TotalTokensGold() const { return std::accumulate(TokensGold.begin(), TokensGold.end(), int64_t{0}); }

  int32_t FGold = 0;
  float FScore = 0;
  int32_t FMatchs = 0;
  float FTime = 0;
  float FMatchsAcumulados = 0;  // the power-up charge
  float FShuffleTime = 0;       // since the last shuffle
  std::array<int32_t, kTokenKinds> TokensGold{};
};
