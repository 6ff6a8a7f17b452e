// TEMPORARY: see BotStandIns.h.
#include "bot/BotStandIns.h"

#include "bot/BotObjectives.h"

#include <algorithm>

namespace BotStandIn {

// Objectives are checked first, so a level met at the moment its time runs out counts as won.
TLevelEnd LevelEnd(const TMatch3Driver& driver, float playedTime, bool timed) {
  if (TBotObjectives::Read(driver.Objective()).Met()) return TLevelEnd::Won;
  if (timed && playedTime >= static_cast<float>(driver.Board().FLevelTime)) return TLevelEnd::TimeOver;
  return TLevelEnd::Playing;
}

// For example, 95 seconds counted on a 90-second timed level give 90.
float PlayedTime(const TMatch3Driver& driver, float counted, bool timed) {
  return timed ? std::min(counted, static_cast<float>(driver.Board().FLevelTime)) : counted;
}

}  // namespace BotStandIn
