// TPlayer: what a completed level adds to the profile, and the awards the level end detects.
#include "game/progress/game_player.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>

namespace {

constexpr float kSpeedOfLightSeconds = 60;
constexpr int32_t kLevelsInARunForAward = 19;

}  // namespace

// The sum is taken in double and clamped to ±FLT_MAX before narrowing, so 3e38 + 1e38 becomes
// FLT_MAX and not infinity. Going through SetScore keeps the million-score check.
void TPlayer::AddScore(double points) {
  SetScore(static_cast<float>(std::clamp(static_cast<double>(FScore) + points, -static_cast<double>(FLT_MAX),
                                         static_cast<double>(FLT_MAX))));
}

void TPlayer::AddGold(int64_t gold) {
  // For example, 2147483000 + 1000 is 2147484000 in int64 and is clamped to INT32_MAX.
  const int64_t total = std::clamp(int64_t{FGold} + std::clamp<int64_t>(gold, INT32_MIN, INT32_MAX),
                                   int64_t{INT32_MIN}, int64_t{INT32_MAX});
  SetGold(static_cast<int32_t>(total));
}

void TPlayer::AdvanceLevel() {
  // At INT32_MAX the level stays put instead of wrapping negative.
  if (FLevel < INT32_MAX) ++FLevel;
}

void TPlayer::LevelCompletedIn(float seconds) {
  // The test is strict, so exactly 60 s earns nothing.
  if (seconds < kSpeedOfLightSeconds) GiveAward(FSpeedofLight, "award11", "dragon");
}

void TPlayer::LevelCompletedInMode(TMatchMode mode) {
  switch (mode) {
    case mmSwap: FUsouSwap = true; break;
    case mmPop: FUsouPop = true; break;
    case mmChain: FUsouChain = true; break;
    // mmNone records no mode and skips the award check.
    case mmNone: return;
  }
  if (FUsouSwap && FUsouPop && FUsouChain) GiveAward(FNaturalAbility, "award8", "crown");
}

void TPlayer::LevelsCompletedInARun(int32_t count) {
  // The test is strictly greater, so the 20th level of a run is the first to earn it.
  if (count > kLevelsInARunForAward) GiveAward(FSavingtheWorld, "award6", "helmet");
}
