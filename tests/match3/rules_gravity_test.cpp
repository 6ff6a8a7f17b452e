// Gravity and refilling: objects fall straight down through holes, locked cells, padlock cells and past
// imprisoned tokens, stop on fixed obstacles, and spawn cells refill the board.
#include "rules_fixture.h"

#include <functional>

namespace match3_test {
namespace {

class TRulesGravityTest : public TRulesTest {};

TEST_F(TRulesGravityTest, ObjectsFallToTheNearestCellThatCanTakeThem) {
  struct TCase {
    const char* Name;
    std::function<void(TCellSpec&)> Middle;  // what stands between the 1 and the empty cells below
    std::vector<std::string> Settled;
  };
  const auto token = [](TCellSpec& cell) { cell.ClassName = "TBoardToken"; };
  const TCase cases[] = {
      {"hole", [](TCellSpec& cell) { cell.Visible = false; }, {"#####", "#...#", "#...#", "#.#.#", "#...#", "#213#", "#####"}},
      {"ice", [&](TCellSpec& cell) { token(cell); cell.Tipo1 = cell.TipoPopChain = 4; cell.Preso = "ice1"; },
       {"#####", "#...#", "#...#", "#.4.#", "#...#", "#213#", "#####"}},
      {"padlock", [](TCellSpec& cell) { cell.Tipo = btPadLock; cell.PadLockIndex = 1; },
       {"#####", "#...#", "#...#", "#...#", "#...#", "#213#", "#####"}},
      {"locked", [](TCellSpec& cell) { cell.KeyIndex = 3; }, {"#####", "#...#", "#...#", "#.#.#", "#...#", "#213#", "#####"}},
      {"rock", [](TCellSpec& cell) { cell.ClassName = "TBoardRock"; }, {"#####", "#...#", "#.1.#", "#.R.#", "#...#", "#2.3#", "#####"}},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    TLevelSpec level = SemRefill({"#####", "#...#", "#.1.#", "#...#", "#...#", "#2.3#", "#####"});
    test.Middle(level.At(2, 3));
    Start(level, mmSwap);
    EXPECT_EQ(Settle(), test.Settled);
  }
}

TEST_F(TRulesGravityTest, NothingFallsIntoTheMiddleOfALockedBlock) {
  // The middle of a locked block has no frame piece, yet it takes nothing: the 1 has nowhere to fall.
  TLevelSpec level = SemRefill({"#######", "#.....#", "#..1..#", "#.....#", "#.....#", "#.....#", "#..2..#", "#######"});
  for (int32_t c = 2; c <= 4; ++c)
    for (int32_t r = 3; r <= 5; ++r) level.At(c, r).KeyIndex = 3;
  Start(level, mmSwap);
  EXPECT_EQ(Settle(), (std::vector<std::string>{"#######", "#.....#", "#..1..#", "#.###.#", "#.###.#", "#.###.#",
                                                "#..2..#", "#######"}));
  EXPECT_EQ(ObjectAt({3, 4}), nullptr);
}

TEST_F(TRulesGravityTest, SpawnCellsRefillWhatAMatchCleared) {
  Start(BoardSemLinhas(), mmSwap);
  Driver.Swap({3, 4}, TDirection::Down);
  const std::vector<std::string> rows = Settle();
  EXPECT_GE(Driver.Matches(), 1);
  for (const std::string& row : rows) EXPECT_EQ(row.find('.'), std::string::npos) << row;
  // New tokens take kinds the level lists.
  for (size_t r = 1; r + 1 < rows.size(); ++r)
    for (size_t c = 1; c + 1 < rows[r].size(); ++c) EXPECT_TRUE(rows[r][c] >= '1' && rows[r][c] <= '4');
}

TEST_F(TRulesGravityTest, AHiddenCellsColumnSpawnsOnlyAtTheTopOfItsUpperStretch) {
  TLevelSpec level = SemRefill({"#####", "#...#", "#...#", "#.#.#", "#...#", "#...#", "#####"});
  for (TCellSpec& cell : level.Cells) cell.EmptyAtStart = false;
  Start(level, mmSwap);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_TRUE(TabAt({2, 1})->FSpawn);
  EXPECT_FALSE(TabAt({2, 4})->FSpawn);
  // Everything below the hole came through it.
  for (const std::string& row : Driver.Snapshot()) EXPECT_EQ(row.find('.'), std::string::npos) << row;
}

}  // namespace
}  // namespace match3_test
