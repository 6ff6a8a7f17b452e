// Candidate moves: swaps, pop groups, chain walks, on-board power-ups and tool targets.
#include "bot/BotMoveFinder.h"

#include <algorithm>
#include <optional>

namespace {

using TCell = TBotBoard::TCell;

bool Same(TCell a, TCell b) { return a.Column == b.Column && a.Row == b.Row; }

bool Contains(const std::vector<TCell>& cells, TCell cell) {
  return std::any_of(cells.begin(), cells.end(), [cell](TCell c) { return Same(c, cell); });
}

// A path through the group from its start, each step to the unvisited neighbour with the fewest ways on, so that
// the walk does not strand the rest of the group (or, for a second walk, the most, which heads into the thick of
// the group first). A power-up never starts a chain, so it is taken last among equals: it fits anywhere.
std::vector<TCell> Walk(const TBotBoard& board, const std::vector<TCell>& group, TCell start, bool fewest) {
  std::vector<TCell> path{start};
  for (TCell at = start;;) {
    std::optional<TCell> next;
    int best = fewest ? 5 : -1;
    for (const TCell cell : group) {
      if (Contains(path, cell) || !Adjacent(at, cell)) continue;
      int onward = 0;
      for (const TCell other : group) onward += !Contains(path, other) && !Same(other, cell) && Adjacent(cell, other);
      if (board.At(cell).Object == TBotObject::PowerUp) onward += fewest ? 1 : -1;
      if (fewest ? onward < best : onward > best) best = onward, next = cell;
    }
    if (!next) return path;
    path.push_back(*next);
    at = *next;
  }
}

void AddGroupMoves(const TBotBoard& board, TMatchMode mode, std::vector<TBotMove>& moves) {
  TBotBoard scratch = board;
  TBotOutcome unused;
  const TBotRules rules(scratch, mode, unused);
  std::vector<TCell> seen;
  for (int32_t r = 0; r < board.Rows(); ++r)
    for (int32_t c = 0; c < board.Columns(); ++c) {
      const TCell cell{c, r};
      if (Contains(seen, cell)) continue;
      const std::vector<TCell> group = rules.PopGroup(cell);
      for (const TCell member : group)
        if (board.At(member).Object == TBotObject::Token) seen.push_back(member);
      if (group.size() < 3) continue;
      if (mode == mmPop) {
        // The clicked token leads and keeps the power-up of a big group: the lowest, where it stirs most.
        TCell lowest = group.front();
        for (const TCell member : group)
          if (board.At(member).Object == TBotObject::Token && member.Row > lowest.Row) lowest = member;
        moves.push_back({TBotMoveType::Pop, {lowest}, bpNone});
        continue;
      }
      for (const TCell start : group) {
        if (board.At(start).Object != TBotObject::Token) continue;
        for (const bool fewest : {true, false}) {
          std::vector<TCell> path = Walk(board, group, start, fewest);
          if (path.size() >= 3) moves.push_back({TBotMoveType::Chain, std::move(path), bpNone});
        }
      }
    }
}

}  // namespace

std::vector<TBotMove> CandidateMoves(const TBotBoard& board, TMatchMode mode) {
  std::vector<TBotMove> moves;
  if (mode == mmSwap) {
    for (int32_t r = 0; r < board.Rows(); ++r)
      for (int32_t c = 0; c < board.Columns(); ++c)
        for (const TCell other : {TCell{c + 1, r}, TCell{c, r + 1}})
          if (board.Swappable({c, r}) && board.Swappable(other))
            moves.push_back({TBotMoveType::Swap, {TCell{c, r}, other}, bpNone});
  } else {
    AddGroupMoves(board, mode, moves);
  }
  for (int32_t r = 0; r < board.Rows(); ++r)
    for (int32_t c = 0; c < board.Columns(); ++c)
      if (board.At({c, r}).Playable && board.At({c, r}).Object == TBotObject::PowerUp)
        moves.push_back({TBotMoveType::Detonate, {TCell{c, r}}, bpNone});
  return moves;
}

std::vector<TBotMove> ToolTargets(const TBotBoard& board, TBoardPowerUpType tool) {
  std::vector<TBotMove> moves;
  for (int32_t r = 0; r < board.Rows(); ++r)
    for (int32_t c = 0; c < board.Columns(); ++c) {
      const TBotObject object = board.At({c, r}).Object;
      if (board.Explodable({c, r}) && object != TBotObject::None && object != TBotObject::Key &&
          object != TBotObject::Chest)
        moves.push_back({TBotMoveType::Tool, {TCell{c, r}}, tool});
    }
  return moves;
}
