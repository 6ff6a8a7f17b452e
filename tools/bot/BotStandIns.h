// TEMPORARY stand-ins for driver calls that are being added to the game at the same time as the bot: the
// level's end and its played time. They go once the driver has them.
#pragma once

#include "game/match3/Match3Driver.h"

#include <cstdint>

namespace BotStandIn {

enum class TLevelEnd : uint8_t { Playing, Won, TimeOver };

// Won once every objective's achieved count has reached its need; TimeOver once timed play has used the level's
// time. The played time is counted by the bot itself until the driver reports it.
TLevelEnd LevelEnd(const TMatch3Driver& driver, float playedTime, bool timed);
// The counted time; timed play stops the clock at the level's time.
float PlayedTime(const TMatch3Driver& driver, float counted, bool timed);

}  // namespace BotStandIn
