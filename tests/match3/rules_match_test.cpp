// Swap-mode matching: lines of three to five, L and T shapes led by the token at the crossing, cascades,
// prisons, and a first fill without ready-made lines.
#include "game/match3/Random.h"
#include "rules_fixture.h"

namespace match3_test {
namespace {

class TRulesMatchTest : public TRulesTest {};

struct TSwapCase {
  const char* Name;
  std::vector<std::string> Rows;
  TCell From;
  TDirection Direction;
  float Score;
  std::vector<std::string> Settled;
};

TEST_F(TRulesMatchTest, SwapsClearOneMatchScoredByItsSize) {
  const TSwapCase cases[] = {
      {"line of 3",
       {"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11324#", "#######"},
       {3, 4},
       TDirection::Down,
       30,
       {"#######", "#.....#", "#...23#", "#23434#", "#34242#", "#42324#", "#######"}},
      {"line of 4",
       {"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11314#", "#######"},
       {3, 4},
       TDirection::Down,
       40,
       {"#######", "#.....#", "#....3#", "#23424#", "#34232#", "#42344#", "#######"}},
      // Five and more leave a power-up on the leader's cell, which holds up its column.
      {"line of 5",
       {"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11311#", "#######"},
       {3, 4},
       TDirection::Down,
       50,
       {"#######", "#.....#", "#..4..#", "#23223#", "#34334#", "#42P42#", "#######"}},
      // The swapped token lands on the corner of an L: both arms go as one match.
      {"L shape",
       {"#######", "#.....#", "#23423#", "#34134#", "#42122#", "#11314#", "#######"},
       {4, 5},
       TDirection::Left,
       50,
       {"#######", "#.....#", "#...23#", "#23.34#", "#34422#", "#42P34#", "#######"}},
      // The swapped token lands on the middle of the T's bar; its power-up falls down the cleared stem.
      {"T shape",
       {"#######", "#.....#", "#21342#", "#13143#", "#41234#", "#21423#", "#######"},
       {2, 2},
       TDirection::Down,
       50,
       {"#######", "#.....#", "#...42#", "#2.343#", "#43234#", "#2P423#", "#######"}},
  };
  for (const TSwapCase& test : cases) {
    SCOPED_TRACE(test.Name);
    Start(SemRefill(test.Rows), mmSwap);
    Driver.Swap(test.From, test.Direction);
    EXPECT_EQ(Settle(), test.Settled);
    EXPECT_EQ(Driver.Score(), test.Score);
    EXPECT_EQ(Driver.Matches(), 1);
  }
}

TEST_F(TRulesMatchTest, TheCrossingLeadsWhenTheCheckStartsAtAnArm) {
  Start(SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42342#", "#31424#", "#######"}), mmSwap);
  ASSERT_TRUE(Driver.RunUntilRest());
  // An L of kind 1 with its corner at (3,5), laid out by hand on the resting board.
  for (const TCell cell : {TCell{1, 5}, TCell{2, 5}, TCell{3, 5}, TCell{3, 4}, TCell{3, 3}}) TokenAt(cell)->SetTipo(1);
  std::vector<TBoardToken*> lShape;
  for (const TCell cell : {TCell{1, 5}, TCell{2, 5}, TCell{3, 5}, TCell{3, 4}, TCell{3, 3}}) lShape.push_back(TokenAt(cell));
  TBoardToken* corner = TokenAt({3, 5});
  EXPECT_EQ(Driver.Board().VerificaCombinacao(1, 5, false), 2);
  EXPECT_EQ(Driver.Board().VerificaCombinacao(1, 5, true), 2);
  EXPECT_EQ(corner->CombinandoCom.size(), 4u);
  for (const TBoardToken* token : lShape) EXPECT_TRUE(token->FMorrendo);
  EXPECT_EQ(Driver.Object({3, 5}), "TBoardPowerUp");  // on the corner
  EXPECT_EQ(Driver.Score(), 50);
  EXPECT_EQ(Driver.Matches(), 1);
}

TEST_F(TRulesMatchTest, FallingTokensThatFormALineAreClearedInTurn) {
  // Clearing the three 1s of row 5 drops two 3s beside the 3 of column 1.
  Start(SemRefill({"######", "#....#", "#4243#", "#2424#", "#4331#", "#3112#", "######"}), mmSwap);
  Driver.Swap({4, 4}, TDirection::Down);
  const std::vector<std::string> settled = Settle();
  EXPECT_EQ(Driver.Matches(), 2);
  EXPECT_EQ(Driver.Score(), 60);
  EXPECT_EQ(settled, (std::vector<std::string>{"######", "#....#", "#....#", "#4..3#", "#2244#", "#4422#", "######"}));
}

TEST_F(TRulesMatchTest, IceBreaksAStageAndAMatchWithinTwoSecondsClearsTheToken) {
  TLevelSpec level = SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11324#", "#######"});
  level.At(1, 5).Preso = "ice1";
  Start(level, mmSwap);
  Driver.Swap({3, 4}, TDirection::Down);
  ASSERT_TRUE(Driver.RunUntilRest());
  TBoardToken* iced = TokenAt({1, 5});
  ASSERT_NE(iced, nullptr);
  EXPECT_EQ(iced->FPresoPattern, "ice2");  // stays, one stage further
  EXPECT_EQ(Driver.Objective().FIce, 0);
  EXPECT_GT(TabAt({1, 5})->QuebrouPreso, 0);

  // Within the window the same token is matched again: it dies with its ice, which is not counted.
  for (const TCell cell : {TCell{1, 4}, TCell{1, 3}}) TokenAt(cell)->SetTipo(iced->FTipo);
  EXPECT_GT(Driver.Board().VerificaCombinacao(1, 5, true), 0);
  EXPECT_TRUE(iced->FMorrendo);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Driver.Objective().FIce, 0);
}

TEST_F(TRulesMatchTest, TheLastIceStageFreesTheTokenAndCounts) {
  TLevelSpec level = SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11324#", "#######"});
  level.At(1, 5).Preso = "ice2";
  Start(level, mmSwap);
  Driver.Swap({3, 4}, TDirection::Down);
  ASSERT_TRUE(Driver.RunUntilRest());
  ASSERT_NE(TokenAt({1, 5}), nullptr);
  EXPECT_FALSE(TokenAt({1, 5})->Preso());
  EXPECT_EQ(Driver.Objective().FIce, 1);
  EXPECT_EQ(Driver.Score(), 30 + 50);
  EXPECT_TRUE(Driver.Played("sfx-breaking-ice-tile"));
}

TEST_F(TRulesMatchTest, AFirstFillInSwapModeLeavesNoLine) {
  TLevelSpec level = TLevelSpec::Grid(11, 11);
  for (TCellSpec& cell : level.Cells) cell.ClassName = "NoToken";
  level.Usable = {"token1", "token2", "token3"};
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    Driver.Seed(seed);
    Driver.LoadLevel(WriteLevel(level), mmSwap);
    const std::vector<std::string> rows = Driver.Snapshot();
    for (size_t r = 1; r + 1 < rows.size(); ++r)
      for (size_t c = 1; c + 1 < rows[r].size(); ++c) {
        ASSERT_NE(rows[r][c], '.');
        if (c + 2 < rows[r].size() - 1) EXPECT_FALSE(rows[r][c] == rows[r][c + 1] && rows[r][c] == rows[r][c + 2]);
        if (r + 2 < rows.size() - 1) EXPECT_FALSE(rows[r][c] == rows[r + 1][c] && rows[r][c] == rows[r + 2][c]);
      }
  }
}

TEST_F(TRulesMatchTest, TheTokenChangedBesideAPrisonMakesNoNewLine) {
  // 1 1 1 on the top row starts with an iced 1, so its middle token changes; turning into a 2 would make a
  // column of 2s with the two below it.
  TLevelSpec level = LevelFromRows({"#####", "#111#", "#323#", "#221#", "#####"});
  level.At(1, 1).Preso = "ice1";
  level.Usable = {"token1", "token2", "token3"};
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Driver.Seed(seed);
    Start(level, mmSwap);
    EXPECT_EQ(Driver.Kind({2, 1}), 3);
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_EQ(Driver.Matches(), 0);
  }
}

TEST_F(TRulesMatchTest, ANewTokenCannotMatchBeforeItIsFullyShown) {
  Start(SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42342#", "#31424#", "#######"}), mmSwap);
  ASSERT_TRUE(Driver.RunUntilRest());
  TBoardTab* tab = TabAt({3, 5});
  TBoardToken* novo = tab->CriaObjeto<TBoardToken>(0);
  novo->SetTipo(1);
  TokenAt({1, 5})->SetTipo(1);
  TokenAt({2, 5})->SetTipo(1);
  Driver.Step(6);  // 0.1 s: half shown
  EXPECT_FALSE(novo->FMorrendo);
  EXPECT_EQ(Driver.Matches(), 0);
  Driver.Wait(0.2f);
  EXPECT_EQ(Driver.Matches(), 1);
}

}  // namespace
}  // namespace match3_test
