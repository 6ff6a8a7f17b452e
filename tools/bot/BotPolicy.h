// TBotPolicy: the bot's choice, in plain order of preference: what advances the open objectives most, then
// cascades and on-board power-ups, then the most tokens cleared, then the deepest move (it stirs the bottom,
// where keys and chests are delivered). Each candidate is played out on the bot's own picture of the board,
// one move ahead and without the tokens that would come in.
#pragma once

#include "bot/BotBoard.h"
#include "bot/BotMove.h"
#include "bot/BotObjectives.h"
#include "bot/BotOutcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TBotChoice {
  TBotMove Move;
  TBotOutcome Outcome;
  int64_t ObjectiveValue = 0;
  // The move and why: "swap (3,5) right: 3 of kind 2 (7 left); 1 cascade; 5 cleared".
  std::string Reason;
};

class TBotPolicy {
 public:
  explicit TBotPolicy(TMatchMode mode) : FMode(mode) {}

  // The best move the board offers; nothing when it offers none.
  std::optional<TBotChoice> ChooseMove(const TBotBoard& board, const TBotObjectives& objectives) const;
  // The tool's most valuable cell, when using the tool now advances the objectives; nothing otherwise (the charge
  // is kept and grows towards a stronger tool).
  std::optional<TBotChoice> ChooseTool(const TBotBoard& board, const TBotObjectives& objectives,
                                       TBoardPowerUpType tool) const;

 private:
  std::optional<TBotChoice> Best(const TBotBoard& board, const TBotObjectives& objectives,
                                 const std::vector<TBotMove>& moves) const;

  TMatchMode FMode;
};
