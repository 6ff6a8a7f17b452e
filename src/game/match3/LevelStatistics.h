// TLevelStatistics: the summary of one level (matches, pops, chains, time, score, best combo); a new one at
// every level load, and nothing writes it during play.
#pragma once

#include <cstdint>

struct TLevelStatistics {
  int32_t Matches = 0, Pops = 0, Chains = 0;
  float Time = 0, Score = 0;
  int32_t MaxCombo = 0;
};
