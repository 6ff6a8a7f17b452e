// TBotMove: one thing the bot does with the mouse: a swap, a pop, a chain, a double-click on an on-board
// power-up, or an armed tool aimed at a cell.
#pragma once

#include "bot/BotRules.h"
#include "game/match3/Match3Driver.h"

#include <string>
#include <vector>

enum class TBotMoveType : uint8_t { Swap, Pop, Chain, Detonate, Tool };

struct TBotMove {
  TBotMoveType Type = TBotMoveType::Swap;
  std::vector<TMatch3Driver::TCell> Cells;  // swap: the two cells; chain: the path; else the one cell
  TBoardPowerUpType Tool = bpNone;

  // Plays it out on the bot's picture of the board; false when the game would refuse it.
  bool Apply(TBotRules& rules) const;
  // Does it on the real board with the driver's mouse. A tool must be armed first.
  void Play(TMatch3Driver& driver) const;
  // "swap (3,5) right", "chain (1,1) (1,2) (2,2)", ...
  std::string Describe() const;
};

std::string CellText(TMatch3Driver::TCell cell);
std::string ToolName(TBoardPowerUpType tool);
