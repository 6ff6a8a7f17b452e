// TPlayer: a new profile's values, its time-stamped file name and the award checks of its setters.
#include "game/progress/game_player.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// "ddmmyyyyhhnnsszzz.sav" from the local time now.
std::string CreationFileName() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  // localtime_r fills the caller's own tm rather than a shared one. tm_mon counts from 0 and
  // tm_year from 1900, hence the +1 and +1900 below.
  localtime_r(&seconds, &local);
  char text[64];  // room for any int the calendar fields could hold
  std::snprintf(text, sizeof text, "%02d%02d%04d%02d%02d%02d%03d.sav", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis));
  return text;
}

}  // namespace

// Every new profile gets a file name at construction, and Load later overwrites it with the name
// it reads.
TPlayer::TPlayer(std::string name) : FName(std::move(name)), FFileName(CreationFileName()) {}

// The flag test makes each award fire at most once per profile. The flag is set even when no
// listener is attached, so such an award is never announced later.
void TPlayer::GiveAward(bool& flag, const char* award, const char* pattern, float delay) {
  if (flag) return;
  flag = true;
  if (FAwardListener) FAwardListener->AwardEarned(award, pattern, delay);
}

void TPlayer::SetScore(float value) {
  FScore = value;
  // The test is >=, so a score of exactly 1000000 earns the award. Later calls find the flag set
  // and do nothing.
  if (FScore >= 1000000.0f) GiveAward(FAMillionScore, "award2", "seal");
}

void TPlayer::SetChestCollected(int32_t value) {
  FChestCollected = value;
  if (FChestCollected >= 10) GiveAward(FChestCollector, "award5", "chest");
}

void TPlayer::SetGoldenTilesCollected(int32_t value) {
  FGoldenTilesCollected = value;
  if (FGoldenTilesCollected >= 2000) GiveAward(FGoldenTilesCollector, "award1", "bag");
}

void TPlayer::SetMatchs(int32_t value) {
  FMatchs = value;
  if (FMatchs >= 2000) GiveAward(FMatchMaker, "award3", "shield");
}

void TPlayer::SetBreakChain(int32_t value) {
  FBreakChain = value;
  // Each of the four break setters rechecks the joint condition, because any one of them may be
  // the last to reach its threshold.
  VerifyIceChainBoxRockAchievement();
}

void TPlayer::SetBreakIce(int32_t value) {
  FBreakIce = value;
  VerifyIceChainBoxRockAchievement();
}

void TPlayer::SetBreakBox(int32_t value) {
  FBreakBox = value;
  VerifyIceChainBoxRockAchievement();
}

void TPlayer::SetBreakRock(int32_t value) {
  FBreakRock = value;
  VerifyIceChainBoxRockAchievement();
}

void TPlayer::VerifyIceChainBoxRockAchievement() {
  // For example, with box 200, rock 150, ice 100 and chain 79 there is no award; SetBreakChain(80)
  // then grants it.
  if (FBreakBox >= 200 && FBreakRock >= 150 && FBreakIce >= 100 && FBreakChain >= 80)
    GiveAward(FThroughObstacles, "award4", "armor");
}
