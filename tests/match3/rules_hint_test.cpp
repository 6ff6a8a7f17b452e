// Possible moves: the hint shown after 10 s points at a real move, and a board without a move is
// reshuffled once it has rested 6 s.
#include "game/match3/BoardTokenHint.h"
#include "rules_fixture.h"

namespace match3_test {
namespace {

class TRulesHintTest : public TRulesTest {};

// Kinds repeat every four columns and rows shift by two: no swap makes a line.
const std::vector<std::string> kSemMovimento = {"######", "#1234#", "#3412#", "#1234#", "#3412#", "######"};

TEST_F(TRulesHintTest, AHintAppearsAfterTenSecondsAtAMove) {
  // Moving the 1 at (4,3) left makes 1 1 1 on row 3; moving the 1 at (3,2) down makes a line too.
  std::vector<std::string> rows = kSemMovimento;
  rows[3] = "#1121#";
  Start(SemRefill(rows), mmSwap);
  TBoard& board = Driver.Board();
  ASSERT_TRUE(board.MostraHint(true));
  EXPECT_EQ(board.FHint, nullptr);  // testing shows nothing
  board.FPrecisaHintTime = 0;
  Driver.Wait(9.5f);
  EXPECT_EQ(board.FHint, nullptr);
  Driver.Wait(0.6f);
  ASSERT_NE(board.FHint, nullptr);
  // The arrows stand between the tokens of one of the two moves.
  const TVector2f p = board.FHint->TokenPosition;
  const TBoardTab* tab = board.BoardTabIn(p.X, p.Y);
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->FColuna >= 2 && tab->FColuna <= 4 && tab->FLinha >= 2 && tab->FLinha <= 3)
      << tab->FColuna << "," << tab->FLinha;
  // A swap makes it fade out.
  Driver.Swap({4, 3}, TDirection::Left);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_GE(Driver.Matches(), 1);
  Driver.Wait(1.1f);
  EXPECT_EQ(board.FHint, nullptr);
}

TEST_F(TRulesHintTest, EveryPatternOfTheTableFindsItsMove) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Rows;
    TCell From;
    TDirection Direction;
  };
  const TCase cases[] = {
      {"gap in a row", {"#######", "#23423#", "#11213#", "#34342#", "#######"}, {4, 2}, TDirection::Left},
      {"up into a row", {"######", "#1134#", "#2312#", "#3421#", "######"}, {3, 2}, TDirection::Up},
      {"across a column", {"#####", "#134#", "#213#", "#142#", "#####"}, {2, 2}, TDirection::Left},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    Start(SemRefill(test.Rows), mmSwap);
    EXPECT_TRUE(Driver.Board().MostraHint(true));
    Driver.Swap(test.From, test.Direction);
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_GE(Driver.Matches(), 1);
  }
}

TEST_F(TRulesHintTest, ABoardWithoutMovesIsReshuffledAfterSixSecondsAtRest) {
  Start(SemRefill(kSemMovimento), mmSwap);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_FALSE(Driver.Board().MostraHint(true));
  Driver.ClearSounds();
  Driver.Wait(5.5f);
  EXPECT_FALSE(Driver.Played("sfx-shuffle-used"));
  Driver.Wait(1.0f);
  EXPECT_TRUE(Driver.Played("sfx-shuffle-used"));
  EXPECT_FALSE(Driver.Board().TaTudoParado());  // tokens fly through the centre
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_NE(Driver.Snapshot(), (std::vector<std::string>(kSemMovimento)));
  EXPECT_EQ(Driver.NoMovesWindows(), 1);
}

TEST_F(TRulesHintTest, ABoardStillWithoutMovesWaitsTwentySixSecondsAtRestForTheNextReshuffle) {
  // Two tokens of each kind: no shuffle can ever make a line.
  Start(SemRefill({"######", "#12..#", "#34..#", "#12..#", "#34..#", "######"}), mmSwap);
  ASSERT_TRUE(Driver.RunUntilRest());
  Driver.Wait(6.1f);
  ASSERT_EQ(Driver.NoMovesWindows(), 1);
  Driver.ClearSounds();
  ASSERT_TRUE(Driver.RunUntilRest());  // the 2 s flight through the centre
  Driver.Wait(25.5f);
  EXPECT_FALSE(Driver.Played("sfx-shuffle-used"));
  EXPECT_EQ(Driver.NoMovesWindows(), 1);
  Driver.Wait(1.0f);
  EXPECT_TRUE(Driver.Played("sfx-shuffle-used"));
  EXPECT_EQ(Driver.NoMovesWindows(), 2);
}

}  // namespace
}  // namespace match3_test
