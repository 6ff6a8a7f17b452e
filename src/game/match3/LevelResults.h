// TLevelResults: what a completed level hands to the level screen for its completion window.
#pragma once

#include <cstdint>
#include <vector>

struct TLevelResults {
  float PlayedTime = 0;  // seconds
  float LevelTime = 0;   // seconds
  bool Timed = false;
  int64_t Score = 0;  // the level score, rounded
  int32_t Chests = 0;
  int32_t SpecialTiles = 0;
  // Kinds whose tokens earned gold, in kind order.
  std::vector<int32_t> GoldKinds;
  int64_t GoldTokens = 0;
  // Gold of the chests, the special tiles and the gold-earning tokens.
  int64_t Bonus = 0;
  // The player's gold before the bonus.
  int64_t PlayerGold = 0;
  // Position of the progress slider, 0 to 100.
  int32_t Progress = 0;
  // Seconds before the window fades in.
  float WindowDelay = 0;
};
