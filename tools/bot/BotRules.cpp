// The game's rules as the bot plays them out on its own picture of the board.
#include "bot/BotRules.h"

#include <algorithm>
#include <numeric>

namespace {

using TCell = TBotBoard::TCell;

// Shortest line, pop group or chain that any move accepts.
constexpr int32_t kMatchMinimum = 3;
constexpr size_t kPowerUpMatch = 5;  // tokens in a match that leave a power-up
constexpr int32_t kCrossReach = 2;   // an on-board power-up's explosion reaches two cells each way
// Cascades stop long before this; it only guards against a picture that keeps making lines.
constexpr int32_t kMostSettles = 64;

// The four orthogonal neighbours as {column, row} offsets: above, below, left, right.
constexpr TCell kSides[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

TCell Offset(TCell cell, TCell by) { return {cell.Column + by.Column, cell.Row + by.Row}; }

bool Same(TCell a, TCell b) { return a.Column == b.Column && a.Row == b.Row; }

bool Contains(const std::vector<TCell>& cells, TCell cell) {
  return std::any_of(cells.begin(), cells.end(), [cell](TCell c) { return Same(c, cell); });
}

// The objects trade cells; the cells keep their tiles and padlocks.
void SwapPieces(TBotCell& a, TBotCell& b) {
  std::swap(a.Object, b.Object);
  std::swap(a.Kind, b.Kind);
  std::swap(a.Prison, b.Prison);
}

// Only what stands on the cell goes. Playable, Padlock and the tile stages in Special stay, and
// HitToken and ExplodeCross decrement Special right after this call.
void Vacate(TBotCell& cell) {
  cell.Object = TBotObject::None;
  cell.Kind = 0;
  cell.Prison = TBotPrison::None;
}

// These take HitObstacle instead of HitToken. A lit Bomb is not among them, so an explosion
// reaching one leaves it alone.
bool Obstacle(TBotObject object) {
  return object == TBotObject::Rock || object == TBotObject::Box || object == TBotObject::BoxBomb;
}

}  // namespace

// Both cells must be matchable. For example, in swap mode two power-ups of different kinds
// combine, but a power-up and a token never do; in any other mode a power-up combines with a token
// of any kind.
bool TBotRules::Combine(TCell a, TCell b) const {
  const TBotCell &x = FBoard.At(a), &y = FBoard.At(b);
  if (!FBoard.Matchable(a) || !FBoard.Matchable(b)) return false;
  const bool power = x.Object == TBotObject::PowerUp || y.Object == TBotObject::PowerUp;
  // Pictures are compared: in swap mode a power-up matches only another; elsewhere it matches any token.
  if (FMode == mmSwap) return power ? x.Object == y.Object : x.Kind == y.Kind;
  return power || x.Kind == y.Kind;
}

// Rows are scanned left to right and columns top to bottom. A run grows while each cell combines
// with the run's first cell, not the previous one, so outside swap mode a run led by a power-up
// takes tokens of any kind.
std::vector<std::vector<TCell>> TBotRules::Lines() const {
  std::vector<std::vector<TCell>> runs;
  const auto scan = [&](TCell start, TCell step, int32_t length) {
    std::vector<TCell> run;
    for (int32_t i = 0; i <= length; ++i) {
      const TCell cell{start.Column + step.Column * i, start.Row + step.Row * i};
      if (i < length && FBoard.At(cell).Playable && FBoard.Matchable(cell) && (run.empty() || Combine(run.front(), cell))) {
        run.push_back(cell);
        continue;
      }
      // The breaking cell closes the run, which is kept only at three or more, and then starts the
      // next run. For example, kinds 1 1 1 2 2 in a row give one run of three, and the 2s are
      // dropped at the end.
      if (static_cast<int32_t>(run.size()) >= kMatchMinimum) runs.push_back(run);
      run.clear();
      if (i < length && FBoard.At(cell).Playable && FBoard.Matchable(cell)) run.push_back(cell);
    }
  };
  for (int32_t r = 0; r < FBoard.Rows(); ++r) scan({0, r}, {1, 0}, FBoard.Columns());
  for (int32_t c = 0; c < FBoard.Columns(); ++c) scan({c, 0}, {0, 1}, FBoard.Rows());

  // Crossing lines are one match, led by the crossing.
  std::vector<size_t> parent(runs.size());
  std::iota(parent.begin(), parent.end(), size_t{0});
  const auto root = [&parent](size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  std::vector<TCell> crossings;
  // Every pair of runs is compared cell by cell, and a shared cell joins their sets as a crossing.
  // Runs in one direction never overlap, so crossings are always a row run meeting a column run.
  for (size_t i = 0; i < runs.size(); ++i)
    for (size_t j = i + 1; j < runs.size(); ++j)
      for (const TCell cell : runs[i])
        if (Contains(runs[j], cell)) {
          parent[root(j)] = root(i);
          crossings.push_back(cell);
        }
  std::vector<std::vector<TCell>> matches;
  for (size_t i = 0; i < runs.size(); ++i) {
    // Each set gives one match, built from its root, and its cells are added once. For example,
    // (0,2),(1,2),(2,2) and (1,0),(1,1),(1,2) give five cells with (1,2) moved to the front.
    if (root(i) != i) continue;
    std::vector<TCell> match;
    for (size_t j = 0; j < runs.size(); ++j)
      if (root(j) == i)
        for (const TCell cell : runs[j])
          if (!Contains(match, cell)) match.push_back(cell);
    const auto leader = std::find_if(match.begin(), match.end(), [&](TCell c) { return Contains(crossings, c); });
    // Swap falls back to the front and Settle always uses it as the leader, so the power-up of a
    // crossing match appears at the crossing.
    if (leader != match.end()) std::iter_swap(match.begin(), leader);
    matches.push_back(std::move(match));
  }
  return matches;
}

// Depth-first flood fill from the clicked cell, which stays first, over cells that combine with
// it; a token of kind -1 starts no group. Outside swap mode, neighbouring power-ups of any kind
// join, and the fill continues from them, still compared with the clicked token.
std::vector<TCell> TBotRules::PopGroup(TCell first) const {
  const TBotCell& at = FBoard.At(first);
  if (!at.Playable || at.Object != TBotObject::Token || at.Kind == -1) return {};
  std::vector<TCell> group{first};
  std::vector<TCell> pending;
  for (const TCell side : kSides) pending.push_back(Offset(first, side));
  while (!pending.empty()) {
    const TCell cell = pending.back();
    pending.pop_back();
    if (!FBoard.At(cell).Playable || !Combine(first, cell) || Contains(group, cell)) continue;
    group.push_back(cell);
    for (const TCell side : kSides) pending.push_back(Offset(cell, side));
  }
  return group;
}

// The trial swap is undone when it makes no line and moves no power-up, so a refused swap leaves
// the board as it was.
bool TBotRules::Swap(TCell a, TCell b) {
  if (!Adjacent(a, b) || !FBoard.Swappable(a) || !FBoard.Swappable(b)) return false;
  SwapPieces(FBoard.At(a), FBoard.At(b));
  const bool power = FBoard.At(a).Object == TBotObject::PowerUp || FBoard.At(b).Object == TBotObject::PowerUp;
  if (!power && Lines().empty()) {
    SwapPieces(FBoard.At(a), FBoard.At(b));
    return false;
  }
  // Power-ups go off before Lines is read afresh, so cells the explosions emptied are not cleared
  // twice.
  for (const TCell cell : {a, b})
    if (FBoard.At(cell).Object == TBotObject::PowerUp) HitToken(cell, false);
  for (const std::vector<TCell>& line : Lines()) {
    // A line holding a swapped cell is led by it, so a line of five leaves its power-up where the
    // player moved; otherwise the front leads.
    const TCell leader = Contains(line, a) ? a : Contains(line, b) ? b : line.front();
    ClearMatch(line, leader);
  }
  FOutcome.Touch(std::max(a.Row, b.Row));
  Settle();
  return true;
}

bool TBotRules::Pop(TCell cell) {
  const std::vector<TCell> group = PopGroup(cell);
  if (static_cast<int32_t>(group.size()) < kMatchMinimum) return false;
  ClearMatch(group, cell);
  Settle();
  return true;
}

// Every check runs before anything is cleared. The last cell leads, so a chain of five or more
// leaves its power-up where the drag ended.
bool TBotRules::Chain(const std::vector<TCell>& path) {
  if (static_cast<int32_t>(path.size()) < kMatchMinimum) return false;
  if (FBoard.At(path.front()).Object != TBotObject::Token) return false;
  for (size_t i = 0; i < path.size(); ++i) {
    if (!FBoard.At(path[i]).Playable || !Combine(path.front(), path[i])) return false;
    if (i > 0 && !Adjacent(path[i - 1], path[i])) return false;
    if (std::count_if(path.begin(), path.end(), [&](TCell c) { return Same(c, path[i]); }) > 1) return false;
  }
  ClearMatch(path, path.back());
  Settle();
  return true;
}

bool TBotRules::Detonate(TCell cell) {
  if (FBoard.At(cell).Object != TBotObject::PowerUp) return false;
  HitToken(cell, false);
  Settle();
  return true;
}

bool TBotRules::Tool(TBoardPowerUpType tool, TCell cell) {
  const TBotObject object = FBoard.At(cell).Object;
  if (!FBoard.Explodable(cell) || object == TBotObject::None || object == TBotObject::Key ||
      object == TBotObject::Chest)
    return false;
  switch (tool) {
    // The axe hits one cell; a token is cleared with side hits, so obstacles beside it are struck
    // too.
    case bpAxe:
      if (Obstacle(object))
        HitObstacle(cell);
      else
        HitToken(cell, true);
      break;
    case bpBomb: ExplodeBlock(cell); break;
    case bpArrow:
      for (int32_t c = 0; c < FBoard.Columns(); ++c) Explode({c, cell.Row});
      break;
    case bpBombSpikes:
      for (int32_t c = 1; c < FBoard.Columns(); ++c) Explode({c, cell.Row});
      for (int32_t r = 1; r < FBoard.Rows(); ++r) Explode({cell.Column, r});
      break;
    default: return false;
  }
  Settle();
  return true;
}

// The kind is read first because clearing vacates the leader to kind 0. An imprisoned leader only
// loses a stage and keeps its cell, so it makes no power-up. For example, five free tokens of kind
// 2 led by (1,2) leave a kind-2 power-up at (1,2).
void TBotRules::ClearMatch(const std::vector<TCell>& cells, TCell leader) {
  ++FOutcome.Matches;
  const int32_t kind = FBoard.At(leader).Kind;
  HitToken(leader, true);
  for (const TCell cell : cells)
    if (!Same(cell, leader)) HitToken(cell, true);
  if (cells.size() >= kPowerUpMatch && FBoard.At(leader).Object == TBotObject::None) {
    TBotCell& at = FBoard.At(leader);
    at.Object = TBotObject::PowerUp;
    at.Kind = kind;
    ++FOutcome.PowerUpsMade;
  }
}

// Power-ups go off instead, non-tokens are ignored, and an imprisoned token only counts a prison
// hit. A free token is collected when its kind lies from 1 to kKinds - 1, is cleared, and its tile
// loses a stage.
void TBotRules::HitToken(TCell cell, bool sides) {
  TBotCell& at = FBoard.At(cell);
  if (at.Object == TBotObject::PowerUp) {
    ++FOutcome.PowerUpsSetOff;
    ExplodeCross(cell);
    return;
  }
  if (at.Object != TBotObject::Token) return;
  FOutcome.Touch(cell.Row);
  if (at.Prison != TBotPrison::None) {
    ++(at.Prison == TBotPrison::Ice ? FOutcome.IceHits : FOutcome.ChainHits);
    return;
  }
  if (at.Kind > 0 && at.Kind < TBotOutcome::kKinds) ++FOutcome.Collected[static_cast<size_t>(at.Kind)];
  ++FOutcome.Cleared;
  Vacate(at);
  // Runs after Vacate but before Special drops, so the cleared cell's own tile still counts as
  // near.
  CountNear(cell);
  if (at.Special > 0) {
    --at.Special;
    ++FOutcome.SpecialHits;
  }
  if (!sides) return;
  for (const TCell side : kSides) {
    const TCell next = Offset(cell, side);
    if (FBoard.Explodable(next) && Obstacle(FBoard.At(next).Object)) HitObstacle(next);
  }
}

// Walks up the column from the cleared cell to row 0, checking each cell and its four neighbours.
// Each count grows by at most one per cleared cell: two rocks beside the column still add one to
// NearRocks.
void TBotRules::CountNear(TCell cleared) {
  // Clearing the cell changes what stands on it and on every cell above it: a target beside one of them, or a
  // tile under one of them, gets a new neighbour.
  bool tile = false, prison = false, rock = false, box = false;
  const auto look = [&](TCell cell, bool under) {
    const TBotCell& at = FBoard.At(cell);
    if (!at.Playable) return;
    tile = tile || (under && at.Special > 0);
    prison = prison || (!under && at.Object == TBotObject::Token && at.Prison != TBotPrison::None);
    rock = rock || (!under && at.Object == TBotObject::Rock);
    box = box || (!under && (at.Object == TBotObject::Box || at.Object == TBotObject::BoxBomb));
  };
  for (int32_t r = cleared.Row; r >= 0; --r) {
    const TCell cell{cleared.Column, r};
    look(cell, true);
    for (const TCell side : kSides) look(Offset(cell, side), false);
    for (const TCell side : kSides) look(Offset(cell, side), true);
  }
  FOutcome.NearTiles += tile;
  FOutcome.NearPrisons += prison;
  FOutcome.NearRocks += rock;
  FOutcome.NearBoxes += box;
}

// Rocks and boxes only count a hit. A box bomb becomes a lit Bomb before its block explodes, so a
// blast reaching back to its cell finds no obstacle and cannot recurse forever.
void TBotRules::HitObstacle(TCell cell) {
  TBotCell& at = FBoard.At(cell);
  FOutcome.Touch(cell.Row);
  switch (at.Object) {
    case TBotObject::Rock: ++FOutcome.RockHits; break;
    case TBotObject::Box: ++FOutcome.BoxHits; break;
    case TBotObject::BoxBomb:
      // It lights a bomb that blows its block two seconds later.
      ++FOutcome.BoxBombsLit;
      at.Object = TBotObject::Bomb;
      ExplodeBlock(cell);
      break;
    default: break;
  }
}

void TBotRules::Explode(TCell cell) {
  if (!FBoard.Explodable(cell)) return;
  const TBotObject object = FBoard.At(cell).Object;
  if (Obstacle(object))
    HitObstacle(cell);
  else
    HitToken(cell, false);
}

// The centre is vacated before the arms explode, so a power-up in reach that goes off and reaches
// back finds an empty cell; it adds nothing to Cleared. From (4,4) the hits go to (4,3), (4,5),
// (3,4), (5,4), then (4,2), (4,6), (2,4), (6,4).
void TBotRules::ExplodeCross(TCell centre) {
  TBotCell& at = FBoard.At(centre);
  // The power-up leaves the board and counts as a token of its kind.
  if (at.Kind > 0 && at.Kind < TBotOutcome::kKinds) ++FOutcome.Collected[static_cast<size_t>(at.Kind)];
  Vacate(at);
  if (at.Special > 0) {
    --at.Special;
    ++FOutcome.SpecialHits;
  }
  FOutcome.Touch(centre.Row);
  for (int32_t reach = 1; reach <= kCrossReach; ++reach)
    for (const TCell side : kSides) Explode({centre.Column + side.Column * reach, centre.Row + side.Row * reach});
}

// A lit bomb at the centre goes first; then all nine cells explode, so a bomb tool aimed at a
// token clears that token too.
void TBotRules::ExplodeBlock(TCell centre) {
  if (FBoard.At(centre).Object == TBotObject::Bomb) Vacate(FBoard.At(centre));
  for (int32_t dr = -1; dr <= 1; ++dr)
    for (int32_t dc = -1; dc <= 1; ++dc) Explode({centre.Column + dc, centre.Row + dr});
}

// Outside swap mode one gravity pass settles the board. In swap mode each line formed is cleared,
// led by its front, and counts as one cascade; then gravity runs again, for at most kMostSettles
// rounds.
void TBotRules::Settle() {
  for (int32_t i = 0; i < kMostSettles; ++i) {
    Gravity();
    if (FMode != mmSwap) return;
    const std::vector<std::vector<TCell>> lines = Lines();
    if (lines.empty()) return;
    for (const std::vector<TCell>& line : lines) {
      ClearMatch(line, line.front());
      ++FOutcome.Cascades;
    }
  }
}

// A key in the last row, or one with only holes and padlocked cells below it, counts as delivered.
bool TBotRules::AtBottom(TCell cell) const {
  for (int32_t r = cell.Row + 1; r < FBoard.Rows(); ++r) {
    const TBotCell& below = FBoard.At({cell.Column, r});
    if (below.Playable && !below.Padlock) return false;
  }
  return true;
}

// Keeps the deepest empty cell reached and stops at the first occupied, free cell. For example,
// falling from row 2 with row 3 empty, an ice-bound token in row 4, row 5 empty and a rock in row
// 6, an object lands in row 5.
TCell TBotRules::Landing(TCell from) const {
  TCell best = from;
  for (int32_t r = from.Row + 1; r < FBoard.Rows(); ++r) {
    const TCell cell{from.Column, r};
    const TBotCell& at = FBoard.At(cell);
    // Holes, locked cells, padlocks and imprisoned tokens let falling objects through.
    if (!at.Playable || at.Padlock || (at.Object == TBotObject::Token && at.Prison != TBotPrison::None)) continue;
    if (at.Object != TBotObject::None) break;
    best = cell;
  }
  return best;
}

// Repeats until a pass moves nothing. Rows go upward from the second last, so lower objects settle
// first and those above land on them in the same pass.
void TBotRules::Gravity() {
  for (bool moved = true; moved;) {
    moved = false;
    for (int32_t r = FBoard.Rows() - 2; r >= 0; --r)
      for (int32_t c = 0; c < FBoard.Columns(); ++c) {
        const TCell cell{c, r};
        if (!FBoard.At(cell).Playable || !FBoard.Falls(cell)) continue;
        const TCell landing = Landing(cell);
        if (Same(landing, cell)) continue;
        TBotCell& from = FBoard.At(cell);
        TBotCell& to = FBoard.At(landing);
        if (from.Object == TBotObject::Key) FOutcome.KeyRows += landing.Row - r;
        if (from.Object == TBotObject::Chest) FOutcome.ChestRows += landing.Row - r;
        SwapPieces(from, to);
        FOutcome.Touch(landing.Row);
        moved = true;
      }
    for (int32_t r = 0; r < FBoard.Rows(); ++r)
      for (int32_t c = 0; c < FBoard.Columns(); ++c) {
        const TCell cell{c, r};
        TBotCell& at = FBoard.At(cell);
        // Delivered keys and chests leave the board; this counts as movement, so another pass lets
        // what stood above fall into the gap.
        if ((at.Object != TBotObject::Key && at.Object != TBotObject::Chest) || !AtBottom(cell)) continue;
        ++(at.Object == TBotObject::Key ? FOutcome.KeysDelivered : FOutcome.ChestsCollected);
        Vacate(at);
        moved = true;
      }
  }
}
