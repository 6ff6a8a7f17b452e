// TBotRules: the rules of the game as the bot understands them, applied to its own picture of the board. One
// move is played out: its clearing, the hits on obstacles and special tiles, explosions, gravity, keys and
// chests reaching the bottom, and in swap mode the cascades of tokens that fall into lines. No tokens come in,
// since the bot cannot know them; prisons and obstacles are taken to survive a hit, since their stages are not
// shown.
#pragma once

#include "bot/BotBoard.h"
#include "bot/BotOutcome.h"
#include "game/match3/Match3Types.h"

#include <vector>

class TBotRules {
 public:
  using TCell = TBotBoard::TCell;

  TBotRules(TBotBoard& board, TMatchMode mode, TBotOutcome& outcome)
      : FBoard(board), FMode(mode), FOutcome(outcome) {}

  // The moves; each returns false (and changes nothing) when the game would refuse it.
  bool Swap(TCell a, TCell b);
  bool Pop(TCell cell);
  bool Chain(const std::vector<TCell>& path);
  // A double-click on an on-board power-up.
  bool Detonate(TCell cell);
  // A tool aimed at the cell.
  bool Tool(TBoardPowerUpType tool, TCell cell);

  // The group a click on the cell would clear in pop mode (the cell first); fewer than 3 clears nothing.
  std::vector<TCell> PopGroup(TCell first) const;
  // Lines of three or more at rest in swap mode, crossing lines merged into one match.
  std::vector<std::vector<TCell>> Lines() const;

 private:
  // Clears a match led by the leader; five or more leave a power-up on the leader's cell.
  void ClearMatch(const std::vector<TCell>& cells, TCell leader);
  // A match or a hit reaches the token: its prison breaks a stage or it goes.
  void HitToken(TCell cell, bool sides);
  void HitObstacle(TCell cell);
  // A token left the cell: do the tokens that fall in next land beside a target of the objectives?
  void CountNear(TCell cleared);
  // An explosion reaches the cell.
  void Explode(TCell cell);
  void ExplodeCross(TCell centre);
  void ExplodeBlock(TCell centre);
  // Settles the board after a move: gravity, deliveries, and in swap mode the cascades.
  void Settle();
  void Gravity();
  // The first cell below that a falling object reaches, or the cell itself.
  TCell Landing(TCell from) const;
  bool AtBottom(TCell cell) const;
  bool Combine(TCell a, TCell b) const;

  TBotBoard& FBoard;
  TMatchMode FMode;
  TBotOutcome& FOutcome;
};
