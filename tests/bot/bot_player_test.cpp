// The bot against the real game through the headless driver: what it reads of the board, how a game ends, and
// that a seed plays the same game again.
#include "bot_board_text.h"
#include "driver_fixture.h"

#include "bot/BotPlayer.h"

#include <gtest/gtest.h>

namespace bot_test {
namespace {

using match3_test::LevelFromRows;
using match3_test::TLevelSpec;

// The driver fixture supplies Start, Driver and Images, and these tests add nothing to it.
class TBotPlayerTest : public match3_test::TDriverTest {};

TEST_F(TBotPlayerTest, ReadsTheBoardAsTheDriverReportsIt) {
  // A 5 x 5 playfield inside a wall of '#'. The edits below place a key, ice, a padlock, a rock, a
  // hidden cell and a special tile, and each one shows up in the expected rows.
  TLevelSpec level = LevelFromRows({"#######", "#12431#", "#21412#", "#31423#", "#14212#", "#23131#", "#######"});
  level.At(3, 1).ClassName = "TBoardKey";
  level.At(3, 1).Key = 1;
  level.At(2, 2).Preso = "ice1";
  level.At(4, 2).Tipo = btPadLock;
  level.At(4, 2).PadLockIndex = 1;
  level.At(4, 2).ClassName = "NoToken";
  level.At(3, 3).ClassName = "TBoardRock";
  level.At(2, 4).Visible = false;
  level.At(2, 4).ClassName = "NoToken";
  level.At(1, 4).TokenSpecial = 1;
  // Cells carrying a KeyIndex read back as '#', as the expected rows show for column 5 from row 3
  // down.
  for (int32_t r = 3; r <= 5; ++r) level.At(5, r).KeyIndex = 1;
  Start(level, mmPop);  // no matches at rest in pop mode: the board stays as written

  const TBotBoard board = TBotBoard::Read(Driver);
  // Traced cell by cell: (3,1) becomes 'K', (2,2) 'I', (4,2) 'L' with no token, (3,3) 'R', the
  // hidden (2,4) '#', and column 5 '#' from row 3 on.
  EXPECT_EQ(RowsOf(board), (std::vector<std::string>{"#######", "#12K31#", "#2I4L2#", "#31R2##", "#1#21##",
                                                      "#2313##", "#######"}));
  // The tile written as TokenSpecial survives the read, while the cell above it, with no tile,
  // reads 0.
  EXPECT_EQ(board.At({1, 4}).Special, 1);
  EXPECT_EQ(board.At({1, 3}).Special, 0);
}

// A 4 x 4 board filled at random with four kinds.
TLevelSpec OpenBoard() {
  return LevelFromRows({"######", "#....#", "#....#", "#....#", "#....#", "######"});
}

TEST_F(TBotPlayerTest, AGameEndsWonOutOfTimeOrAtTheMoveCap) {
  struct TCase {
    const char* Name;
    int32_t Need;  // kind slot 1
    int32_t LevelTime;
    TBotSettings Settings;
    TBotEnd End;
  };
  // Need 0 leaves nothing open, so the game is won before a move. Need 1000 can't be met, so the
  // other two games end only by the move cap or by the 8-second clock.
  const std::vector<TCase> cases = {
      {"nothing to do: won at once", 0, 300, {.Mode = mmSwap, .Timed = true}, TBotEnd::Won},
      {"relaxed play stops at the cap", 1000, 300, {.Mode = mmPop, .Timed = false, .MoveCap = 5}, TBotEnd::MoveCap},
      {"timed play stops on the clock", 1000, 8, {.Mode = mmChain, .Timed = true}, TBotEnd::TimeOver},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TLevelSpec level = OpenBoard();
    level.Needs[2] = c.Need;
    level.LevelTime = c.LevelTime;
    TBotPlayer bot(Images, c.Settings);
    const TBotGame game = bot.Play(match3_test::WriteLevel(level), 3);
    EXPECT_EQ(game.End, c.End) << EndName(game.End);
    if (c.End == TBotEnd::Won) EXPECT_EQ(game.Moves, 0);
    if (c.End == TBotEnd::MoveCap) EXPECT_EQ(game.Moves, 5);
    if (c.End == TBotEnd::TimeOver) {
      EXPECT_GT(game.Moves, 0);
      EXPECT_NEAR(game.Seconds, 8.0f, 0.5f);
    }
  }
}

TEST_F(TBotPlayerTest, ASeedPlaysTheSameGameAgainAndExplainsEveryMove) {
  TLevelSpec level = OpenBoard();
  level.Needs[2] = 12;
  const std::vector<uint8_t> bytes = match3_test::WriteLevel(level);
  int32_t tools = 0;
  for (const TMatchMode mode : {mmSwap, mmPop, mmChain}) {
    SCOPED_TRACE(ModeName(mode));
    const TBotSettings settings{.Mode = mode, .Timed = false, .MoveCap = 60, .Trace = true};
    TBotPlayer bot(Images, settings);
    // Two games from one player with one seed must match, so Play keeps nothing from one game to
    // the next. Seed 12 on a fresh player must draw a different game.
    const TBotGame first = bot.Play(bytes, 11);
    const TBotGame again = bot.Play(bytes, 11);
    const TBotGame other = TBotPlayer(Images, settings).Play(bytes, 12);
    EXPECT_EQ(first.End, TBotEnd::Won);
    EXPECT_EQ(first.Trace, again.Trace);
    EXPECT_EQ(first.Score, again.Score);
    EXPECT_NE(first.Trace, other.Trace) << "the seed draws the board";
    // One trace line per move plus one per tool use, and each line separates the action from its
    // reason with ': '.
    ASSERT_EQ(first.Trace.size(), static_cast<size_t>(first.Moves + first.Tools)) << "a reason for every action";
    for (const std::string& line : first.Trace) EXPECT_NE(line.find(": "), std::string::npos) << line;
    tools += first.Tools;
  }
  // The count is summed over the three modes, so one mode using a tool is enough.
  EXPECT_GT(tools, 0) << "the cascades of the small board charge the meter: the bot arms and aims its tools";
}

}  // namespace
}  // namespace bot_test
