// Pop groups: groups below three are refused, bigger groups are cleared as one match led by the clicked
// token, and the count of groups the board offers.
#include "rules_fixture.h"

#include <set>

namespace match3_test {
namespace {

class TRulesPopTest : public TRulesTest {};

TEST_F(TRulesPopTest, AClickClearsItsGroupFromThreeTokensOn) {
  struct TCase {
    int32_t Size;
    std::vector<std::string> Rows;
    int32_t Matches;
    float Score;
  };
  const TCase cases[] = {
      {2, {"#####", "#...#", "#234#", "#342#", "#113#", "#####"}, 0, 0},
      {3, {"#####", "#...#", "#234#", "#142#", "#113#", "#####"}, 1, 30},
      {5, {"#####", "#...#", "#234#", "#111#", "#113#", "#####"}, 1, 50},
      {7, {"#####", "#...#", "#111#", "#141#", "#113#", "#####"}, 1, 70},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Size);
    Start(SemRefill(test.Rows), mmPop);
    ASSERT_TRUE(Driver.RunUntilRest());
    const TCell clicked{1, 4};
    ASSERT_EQ(Driver.Board().GrupoPop(*TokenAt(clicked)).size(), static_cast<size_t>(test.Size));
    Driver.Pop(clicked);
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_EQ(Driver.Matches(), test.Matches);
    EXPECT_EQ(Driver.Score(), test.Score);
    EXPECT_EQ(Driver.Played("sfx-wrong-move"), test.Matches == 0);
    int32_t ones = 0;
    for (const std::string& row : Driver.Snapshot()) ones += static_cast<int32_t>(std::count(row.begin(), row.end(), '1'));
    EXPECT_EQ(ones, test.Matches == 0 ? test.Size : 0);
  }
}

TEST_F(TRulesPopTest, ImprisonedTokensJoinPopGroupsAndChainsAndTheirIceBreaks) {
  for (const TMatchMode mode : {mmPop, mmChain}) {
    SCOPED_TRACE(mode);
    TLevelSpec level = SemRefill({"#####", "#...#", "#234#", "#142#", "#113#", "#####"});
    level.At(2, 4).Preso = "ice1";
    Start(level, mode);
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_EQ(Driver.Board().GrupoPop(*TokenAt({1, 4})).size(), 3u);
    if (mode == mmPop) {
      Driver.Pop({1, 4});
    } else {
      Driver.Chain({{1, 3}, {1, 4}, {2, 4}});
    }
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_EQ(Driver.Matches(), 1);
    // The iced 1 stays, one stage further; its two partners are gone and the 2 above them fell.
    ASSERT_NE(TokenAt({2, 4}), nullptr);
    EXPECT_EQ(TokenAt({2, 4})->FPresoPattern, "ice2");
    EXPECT_TRUE(Driver.Played("sfx-breaking-ice-tile"));
    EXPECT_EQ(Driver.Snapshot(), (std::vector<std::string>{"#####", "#...#", "#.34#", "#.42#", "#213#", "#####"}));
  }
}

TEST_F(TRulesPopTest, WithFewGroupsNewKindsComeFromTheHalfAwayFromTheHelpKind) {
  // Three groups of three (1s, 2s, 3s); the 4s and 5s stand apart.
  TLevelSpec level = SemRefill({"#######", "#11145#", "#22254#", "#33345#", "#######"});
  level.Usable = {"token1", "token2", "token3", "token4", "token5"};
  Start(level, mmPop);
  TBoard& board = Driver.Board();
  ASSERT_EQ(board.PopChainMatchsPossiveis(), 3);
  struct TCase {
    int32_t Ajuda;  // position of the help kind in the usable list
    std::set<int32_t> Kinds;
  };
  // Five usable kinds: a help kind past the middle draws from the last three, otherwise from the first three.
  const TCase cases[] = {{3, {3, 4, 5}}, {2, {1, 2, 3}}, {0, {1, 2, 3}}};
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Ajuda);
    board.FTokenAjuda = test.Ajuda;
    std::set<int32_t> kinds;
    for (int32_t i = 0; i < 300; ++i) kinds.insert(board.SorteiaTipoNovoToken());
    EXPECT_EQ(kinds, test.Kinds);
  }
  // Filling draws from every kind.
  board.FEnchendo = true;
  std::set<int32_t> kinds;
  for (int32_t i = 0; i < 300; ++i) kinds.insert(board.SorteiaTipoNovoToken());
  EXPECT_EQ(kinds, (std::set<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(TRulesPopTest, TheFirstFillInPopModePaintsCornersOfThreeButLeavesStoredTokens) {
  // An empty 10 x 10 playfield but for a stored column of 5s.
  std::vector<std::string> rows(12, "#..........#");
  rows.front() = rows.back() = "############";
  for (size_t r = 1; r <= 10; ++r) rows[r][1] = '5';
  TLevelSpec level = LevelFromRows(rows);
  level.Usable = {"token1", "token2", "token3", "token4", "token5"};
  // A corner: a cell with the cells above and to the left of one kind. By chance about 3 of the 81 are; the
  // fill paints about a third of the cells so.
  int32_t cantos = 0;
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    Driver.Seed(seed);
    Driver.LoadLevel(WriteLevel(level), mmPop);
    const std::vector<std::string> snapshot = Driver.Snapshot();
    for (size_t r = 2; r <= 10; ++r)
      for (size_t c = 2; c <= 10; ++c)
        cantos += snapshot[r][c] == snapshot[r - 1][c] && snapshot[r][c] == snapshot[r][c - 1];
    for (size_t r = 1; r <= 10; ++r) EXPECT_EQ(snapshot[r][1], '5') << r;
  }
  EXPECT_GE(cantos, 35);  // over five fills; about 15 without the painting
}

TEST_F(TRulesPopTest, TheBoardCountsItsGroupsOfThreeOrMore) {
  Start(SemRefill({"######", "#....#", "#1122#", "#1322#", "#3344#", "#4314#", "######"}), mmPop);
  ASSERT_TRUE(Driver.RunUntilRest());
  // 1s: three; 2s: four; 3s: four; 4s: three, and one apart.
  EXPECT_EQ(Driver.Board().PopChainMatchsPossiveis(), 4);
  Driver.Board().FMatchMode = mmSwap;
  EXPECT_EQ(Driver.Board().PopChainMatchsPossiveis(), 0);
}

}  // namespace
}  // namespace match3_test
