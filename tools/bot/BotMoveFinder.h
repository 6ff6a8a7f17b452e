// The moves the bot considers on its picture of the board, in a fixed order (top rows first, then left to
// right), so that ties go the same way for a seed.
#pragma once

#include "bot/BotBoard.h"
#include "bot/BotMove.h"

#include <vector>

// Every swap of neighbours, every pop group or chain walk of three or more, every on-board power-up to set off.
std::vector<TBotMove> CandidateMoves(const TBotBoard& board, TMatchMode mode);
// Every cell an armed tool may be aimed at.
std::vector<TBotMove> ToolTargets(const TBotBoard& board, TBoardPowerUpType tool);
