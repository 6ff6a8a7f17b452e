// The shipped levels can be finished and rise steadily: a greedy player drives the headless driver through every
// level in every play mode for ten seeds; the median of its moves per level and mode stays under the level's ceiling.
#include "level_support.h"

#include "game/match3/Board.h"
#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardToken.h"
#include "game/match3/Match3Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A game of the first ten levels that a greedy player has not finished in this many moves counts as unfinished;
// it is far beyond what the level's time allows.
constexpr int kMaxMoves = 150;
// Seconds to wait for a move before giving up: the board shuffles 20 s after it last found none.
constexpr int kMaxIdleWaits = 30;
// Ten frames a second, as on a slow machine: the rules run on time, not on frames, and the 300 games of the
// table stay quick under the sanitizers.
constexpr float kFrameTime = 1.0f / 10.0f;

using TCell = TMatch3Driver::TCell;
using TDirection = TMatch3Driver::TDirection;

struct TCounter {
  const char* Name;
  int32_t Got, Need;
};

std::vector<TCounter> Counters(const TBoardObjective& o) {
  return {{"token slot 1", o.FToken1, o.FToken1Need}, {"token slot 2", o.FToken2, o.FToken2Need},
          {"token slot 3", o.FToken3, o.FToken3Need}, {"special tiles", o.FSpecialToken, o.FSpecialTokenNeed},
          {"chests", o.FChests, o.FChestsNeed},       {"rocks", o.FRock, o.FRockNeed},
          {"chains", o.FChain, o.FChainNeed},         {"ice", o.FIce, o.FIceNeed},
          {"boxes", o.FBox, o.FBoxNeed}};
}

bool AllReached(const TBoardObjective& objective) {
  const std::vector<TCounter> counters = Counters(objective);
  return std::all_of(counters.begin(), counters.end(), [](const TCounter& c) { return c.Got >= c.Need; });
}

std::string Unmet(const TBoardObjective& objective) {
  std::string text;
  for (const TCounter& c : Counters(objective))
    if (c.Got < c.Need) text += std::string(c.Name) + " " + std::to_string(c.Got) + "/" + std::to_string(c.Need) + "; ";
  return text;
}

TCell CellOf(const TBoardToken& token) { return {token.FAnexadoEm->FColuna, token.FAnexadoEm->FLinha}; }

bool Adjacent(TCell a, TCell b) { return std::abs(a.Column - b.Column) + std::abs(a.Row - b.Row) == 1; }

// What clearing the token does for the objectives still open: its kind, its prison, the tile under it, the
// obstacles beside it (a match hits them) and a key or chest above it (which falls when it goes).
int Value(const TBoard& board, const TBoardToken& token) {
  const TBoardObjective& o = board.FBoardObjective;
  int value = 1;
  for (const auto& [kind, got, need] : {std::tuple{o.FToken1Index, o.FToken1, o.FToken1Need},
                                        std::tuple{o.FToken2Index, o.FToken2, o.FToken2Need},
                                        std::tuple{o.FToken3Index, o.FToken3, o.FToken3Need}})
    if (kind == token.FTipo && got < need) value += 4;
  if (token.Preso() && (o.FIce < o.FIceNeed || o.FChain < o.FChainNeed)) value += 6;
  if (token.FAnexadoEm->FTokenSpecial > 0 && o.FSpecialToken < o.FSpecialTokenNeed) value += 10;
  const TCell cell = CellOf(token);
  for (const TCell side : {TCell{cell.Column - 1, cell.Row}, TCell{cell.Column + 1, cell.Row},
                           TCell{cell.Column, cell.Row - 1}, TCell{cell.Column, cell.Row + 1}}) {
    const TBoardTab* tab = board.Tab(side.Column, side.Row);
    if (tab != nullptr && dynamic_cast<const TBoardTokenPresoQuebra*>(tab->FBoardObject) != nullptr &&
        (o.FRock < o.FRockNeed || o.FBox < o.FBoxNeed))
      value += 6;
  }
  for (int32_t row = cell.Row - 1; row >= 0; --row) {
    const TBoardObject* above = board.Tab(cell.Column, row)->FBoardObject;
    if (dynamic_cast<const TBoardKey*>(above) != nullptr || dynamic_cast<const TBoardChest*>(above) != nullptr)
      value += 5;
  }
  return value;
}

// Every group of three or more equal neighbours on the board, as the pop rule finds them.
std::vector<std::vector<TBoardToken*>> Groups(TBoard& board) {
  std::vector<std::vector<TBoardToken*>> groups;
  std::vector<const TBoardToken*> seen;
  for (int32_t column = 0; column < board.Info.TotalColunas; ++column)
    for (int32_t row = 0; row < board.Info.TotalLinhas; ++row) {
      TBoardToken* token = board.BoardTokenInColunaLinha(column, row);
      if (token == nullptr || !token->GetPodeFazerCombinacao() ||
          std::find(seen.begin(), seen.end(), token) != seen.end())
        continue;
      std::vector<TBoardToken*> group = board.GrupoPop(*token);
      seen.insert(seen.end(), group.begin(), group.end());
      if (group.size() >= 3) groups.push_back(std::move(group));
    }
  return groups;
}

// A path through the group from its start, each step to the unvisited neighbour with the fewest ways on, so
// that the walk does not strand the rest of the group.
std::vector<TCell> Walk(const std::vector<TBoardToken*>& group, size_t start) {
  std::vector<TCell> cells;
  for (const TBoardToken* token : group) cells.push_back(CellOf(*token));
  std::vector<bool> visited(cells.size(), false);
  std::vector<TCell> path{cells[start]};
  visited[start] = true;
  for (size_t at = start;;) {
    std::optional<size_t> next;
    int fewest = 5;
    for (size_t i = 0; i < cells.size(); ++i) {
      if (visited[i] || !Adjacent(cells[at], cells[i])) continue;
      int onward = 0;
      for (size_t j = 0; j < cells.size(); ++j) onward += !visited[j] && j != i && Adjacent(cells[i], cells[j]);
      if (onward < fewest) fewest = onward, next = i;
    }
    if (!next) return path;
    visited[*next] = true;
    path.push_back(cells[*next]);
    at = *next;
  }
}

int PathValue(const TBoard& board, const std::vector<TCell>& path) {
  int value = 0;
  for (const TCell cell : path) value += Value(board, *board.BoardTokenInColunaLinha(cell.Column, cell.Row));
  return value;
}

TDirection Towards(TCell from, TCell to) {
  if (to.Column < from.Column) return TDirection::Left;
  if (to.Column > from.Column) return TDirection::Right;
  return to.Row < from.Row ? TDirection::Up : TDirection::Down;
}

// The two tokens trade kinds, as a swap would leave them on their cells.
void TradeKinds(TBoardToken& a, TBoardToken& b) {
  std::swap(a.FTipo, b.FTipo);
  std::swap(a.FPatternIndex, b.FPatternIndex);
}

// What the lines through one cell would be worth, by the board's own match check; 0 without a line.
int LineValue(TBoard& board, TCell cell) {
  if (board.VerificaCombinacao(cell.Column, cell.Row, false) < 2) return 0;
  TBoardToken& token = *board.BoardTokenInColunaLinha(cell.Column, cell.Row);
  int value = Value(board, token);
  for (const TBoardToken* other : token.CombinandoCom) value += Value(board, *other);
  return value;
}

// A swap with an on-board power-up always counts: it explodes over the cross around the cell it lands on,
// where the partner token, moved to the power-up's cell, is hit too.
int CrossValue(const TBoard& board, TCell centre, const TBoardToken& partner) {
  int value = Value(board, partner);
  for (const int32_t d : {1, 2})
    for (const auto& [dc, dr] : {std::pair{0, -d}, std::pair{0, d}, std::pair{-d, 0}, std::pair{d, 0}}) {
      const TBoardToken* token = board.BoardTokenInColunaLinha(centre.Column + dc, centre.Row + dr);
      if (token != nullptr && token != &partner && !token->EhPowerUp()) value += Value(board, *token);
    }
  return value;
}

// Tries the swap on the board's state and undoes it: what its lines are worth, 0 when it makes none.
int SwapValue(TBoard& board, TCell a, TCell b) {
  TBoardToken* first = board.BoardTokenInColunaLinha(a.Column, a.Row);
  TBoardToken* second = board.BoardTokenInColunaLinha(b.Column, b.Row);
  if (first == nullptr || second == nullptr) return 0;
  for (const TBoardToken* token : {first, second})
    if (token->Kill || token->Preso() || !token->GetPodeFazerCombinacao()) return 0;
  if (first->EhPowerUp()) return CrossValue(board, b, *second);
  if (second->EhPowerUp()) return CrossValue(board, a, *first);
  if (first->FTipo == second->FTipo) return 0;
  TradeKinds(*first, *second);
  const int value = LineValue(board, a) + LineValue(board, b);
  TradeKinds(*first, *second);
  // Leaves the tokens' match lists as the board had them.
  board.VerificaCombinacao(a.Column, a.Row, false);
  board.VerificaCombinacao(b.Column, b.Row, false);
  return value;
}

// Every swap of neighbours that makes a line, the one worth most; lower rows first on a tie, for the cascades.
std::optional<std::pair<TCell, TCell>> BestSwap(TBoard& board) {
  std::optional<std::pair<TCell, TCell>> best;
  int bestValue = 0;
  for (int32_t row = board.Info.TotalLinhas - 1; row >= 0; --row)
    for (int32_t column = 0; column < board.Info.TotalColunas; ++column) {
      const TCell cell{column, row};
      for (const TCell other : {TCell{column + 1, row}, TCell{column, row - 1}}) {
        const int value = SwapValue(board, cell, other);
        if (value > bestValue) bestValue = value, best = {cell, other};
      }
    }
  return best;
}

// One greedy move at rest; false when the board offers none.
bool MakeMove(TMatch3Driver& driver, TMatchMode mode) {
  TBoard& board = driver.Board();
  if (mode == mmSwap) {
    const std::optional<std::pair<TCell, TCell>> move = BestSwap(board);
    if (!move) return false;
    driver.Swap(move->first, Towards(move->first, move->second));
    return true;
  }
  // What a move is worth, then how low it reaches: as in swap mode, lower moves first on a tie, since only they
  // stir the bottom of the board, where keys and chests are delivered.
  std::vector<TCell> best;
  std::pair<int, int32_t> bestRank{-1, -1};
  const auto lowest = [](const std::vector<TCell>& cells) {
    int32_t row = -1;
    for (const TCell cell : cells) row = std::max(row, cell.Row);
    return row;
  };
  for (const std::vector<TBoardToken*>& group : Groups(board)) {
    if (mode == mmPop) {
      int value = 0;
      std::vector<TCell> cells;
      for (const TBoardToken* token : group) value += Value(board, *token), cells.push_back(CellOf(*token));
      const std::pair<int, int32_t> rank{value, lowest(cells)};
      if (rank > bestRank) bestRank = rank, best = {cells.front()};
      continue;
    }
    for (size_t start = 0; start < group.size(); ++start) {
      // A chain cannot start on an on-board power-up.
      if (group[start]->EhPowerUp()) continue;
      std::vector<TCell> path = Walk(group, start);
      const std::pair<int, int32_t> rank{PathValue(board, path), lowest(path)};
      if (path.size() >= 3 && rank > bestRank) bestRank = rank, best = std::move(path);
    }
  }
  if (best.empty()) return false;
  if (mode == mmPop)
    driver.Pop(best.front());
  else
    driver.Chain(best);
  return true;
}

// The most moves the greedy player's median may take on each of the first ten levels, in swap, pop and chain
// mode. The first levels teach in a few moves and each level may ask a little more than the one before; a level
// far above its neighbours is a wall a new player stops at. A pop or a chain clears one group and cannot set up
// the next, so those modes take two to three times the swaps, most of all where chests and keys wait for the
// cells under them. The ceilings lie a third or more above the medians measured, for small changes of the rules.
struct TCeiling {
  int Swap, Pop, Chain;
};
constexpr TCeiling kMedianCeiling[] = {
    {0, 0, 0},                                 // no level 0
    {12, 16, 20}, {22, 30, 34}, {20, 36, 40}, {22, 30, 42}, {24, 36, 48},
    {24, 46, 46}, {32, 66, 76}, {30, 44, 46}, {34, 74, 74}, {46, 46, 50},
};
// Seeds played per level and mode: enough for a median that one unlucky board does not move.
constexpr uint64_t kSeeds = 10;
// A greedy player does not plan, and now and then a board runs away from it; more than this many of the ten
// unfinished is a level that strands players.
constexpr long kMaxUnfinished = 2;

// Moves the greedy player needed to reach every objective; kMaxMoves + 1 when it did not.
int PlayedMoves(TJWLImageList& images, int level, TMatchMode mode, uint64_t seed) {
  TMatch3Driver driver(images, seed);
  driver.SetFrameTime(kFrameTime);
  driver.LoadLevel(BuiltLevel(level), mode);
  driver.Wait(1.1f);  // the board fades in before play starts
  const TBoardObjective& objective = driver.Objective();
  int moves = 0, idle = 0;
  while (moves < kMaxMoves && idle <= kMaxIdleWaits) {
    if (!driver.RunUntilRest()) {
      ADD_FAILURE() << "seed " << seed << ": the board never came to rest";
      break;
    }
    if (AllReached(objective)) return moves;
    if (MakeMove(driver, mode)) {
      ++moves;
      idle = 0;
    } else {
      driver.Wait(1.0f);
      ++idle;
    }
  }
  std::printf("seed %llu: not finished after %d moves: %s\n", static_cast<unsigned long long>(seed), moves,
              Unmet(objective).c_str());
  return kMaxMoves + 1;
}

const char* ModeName(TMatchMode mode) { return mode == mmSwap ? "swap" : mode == mmPop ? "pop" : "chain"; }

class LevelsGreedy : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { LoadBoardAtlas(Images); }
  void TearDown() override { DataFolder.clear(); }
  TJWLImageList Images;
};

TEST_P(LevelsGreedy, EveryModeIsFinishedInAMedianOfMovesThatFitsTheLevel) {
  const int level = GetParam();
  for (const TMatchMode mode : {mmSwap, mmPop, mmChain}) {
    SCOPED_TRACE("level " + std::to_string(level) + ", " + ModeName(mode) + " mode");
    std::vector<int> moves;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) moves.push_back(PlayedMoves(Images, level, mode, seed));
    std::sort(moves.begin(), moves.end());
    const int median = (moves[(moves.size() - 1) / 2] + moves[moves.size() / 2]) / 2;
    std::string all;
    for (const int m : moves) all += " " + std::to_string(m);
    std::printf("level %d, %s mode: median %d moves (%s )\n", level, ModeName(mode), median, all.c_str());
    EXPECT_LE(std::count(moves.begin(), moves.end(), kMaxMoves + 1), kMaxUnfinished)
        << "level " << level << " in " << ModeName(mode) << " mode is left unfinished too often";
    const TCeiling& ceiling = kMedianCeiling[level];
    EXPECT_LE(median, mode == mmSwap ? ceiling.Swap : mode == mmPop ? ceiling.Pop : ceiling.Chain)
        << "level " << level << " in " << ModeName(mode) << " mode is a wall: moves per seed" << all;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelsGreedy, testing::Range(1, kShippedLevels + 1));

}  // namespace
