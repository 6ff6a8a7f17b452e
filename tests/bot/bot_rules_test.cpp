// The bot's rules played out on boards drawn as text: what a move clears, hits and moves, and what the game would
// refuse.
#include "bot_board_text.h"

#include "bot/BotMove.h"
#include "bot/BotRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bot_test {
namespace {

// The outcome's non-zero counts, in a fixed order: "matches 1, kind1 3, ice 1".
std::string Summary(const TBotOutcome& o) {
  std::string text;
  // A count is added only when it is non-zero, with ', ' before all but the first, so an outcome
  // with nothing in it gives the empty string the refused cases expect.
  const auto say = [&text](const std::string& name, int32_t value) {
    if (value == 0) return;
    text += (text.empty() ? "" : ", ") + name + " " + std::to_string(value);
  };
  say("matches", o.Matches);
  say("cascades", o.Cascades);
  // Kinds run from 1 to kKinds - 1, and slot 0 is never reported.
  for (int32_t kind = 1; kind < TBotOutcome::kKinds; ++kind)
    say("kind" + std::to_string(kind), o.Collected[static_cast<size_t>(kind)]);
  say("ice", o.IceHits);
  say("chain", o.ChainHits);
  say("rock", o.RockHits);
  say("box", o.BoxHits);
  say("box-bombs", o.BoxBombsLit);
  say("tiles", o.SpecialHits);
  say("key rows", o.KeyRows);
  say("keys", o.KeysDelivered);
  say("chest rows", o.ChestRows);
  say("chests", o.ChestsCollected);
  say("made", o.PowerUpsMade);
  say("set off", o.PowerUpsSetOff);
  return text;
}

// A and B are {column, row} cells handed to Swap. Valid is its expected result, and After is the
// board once everything has fallen.
struct TSwapCase {
  const char* Name;
  std::vector<std::string> Before;
  TCell A, B;
  bool Valid;
  std::vector<std::string> After;
  std::string Outcome;
};

// First case traced: swapping the '1' at (3,1) with the '2' at (3,2) makes row 2 read 1111, which
// clears, and row 1's '3424' drops into it. A refused swap must leave the board exactly as drawn.
TEST(BotRules, SwapsClearWhatTheGameClearsAndRefuseWhatItSwapsBack) {
  // In the ice case the swap gives row 2 the run 1 1 I. The two free tokens are collected and the
  // iced one only loses a stage, while the rock and box above stay put over two empty cells. In
  // the cascade case column 1 gets 1, 1, 1 in rows 2 to 4; when they clear, the 3 lands beside row
  // 4's '33' and that line clears too.
  const std::vector<TSwapCase> cases = {
      {"a line of four, the row above falls", {"######", "#3414#", "#1121#", "######"}, {3, 1}, {3, 2}, true,
       {"######", "#....#", "#3424#", "######"}, "matches 1, kind1 4"},
      {"no line: refused, nothing moves", {"######", "#1212#", "#2121#", "######"}, {1, 1}, {2, 1}, false,
       {"######", "#1212#", "#2121#", "######"}, ""},
      {"an L of five is one match, its power-up at the corner",
       {"#######", "#14343#", "#13434#", "#21143#", "#13434#", "#######"}, {1, 3}, {1, 4}, true,
       {"#######", "#...43#", "#.4334#", "#P3443#", "#23434#", "#######"}, "matches 1, kind1 5, made 1"},
      {"a line through ice breaks a stage and hits the obstacles beside the tokens it clears",
       {"#######", "#RB343#", "#12I43#", "#21434#", "#######"}, {2, 2}, {2, 3}, true,
       {"#######", "#RB343#", "#..I43#", "#22434#", "#######"}, "matches 1, kind1 2, ice 1, rock 1, box 1"},
      {"a token that falls into a line clears it as a cascade",
       {"#####", "#345#", "#154#", "#145#", "#233#", "#152#", "#####"}, {1, 4}, {1, 5}, true,
       {"#####", "#...#", "#.45#", "#.54#", "#.45#", "#252#", "#####"}, "matches 2, cascades 1, kind1 3, kind3 3"},
      {"a swap with a power-up always counts and sets it off in a cross", {"#######", "#34P43#", "#######"}, {3, 1},
       {4, 1}, true, {"#######", "#3....#", "#######"}, "kind3 1, kind4 2, kind9 1, set off 1"},
      {"imprisoned tokens and obstacles do not swap", {"#####", "#I2R#", "#####"}, {1, 1}, {2, 1}, false,
       {"#####", "#I2R#", "#####"}, ""},
  };
  for (const TSwapCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBotBoard board = BoardFromRows(c.Before);
    TBotOutcome outcome;
    // The rules change the board in place and add into outcome, so each case builds a fresh board
    // and outcome.
    TBotRules rules(board, mmSwap, outcome);
    EXPECT_EQ(rules.Swap(c.A, c.B), c.Valid);
    EXPECT_EQ(RowsOf(board), c.After);
    EXPECT_EQ(Summary(outcome), c.Outcome);
  }
}

struct TFallCase {
  const char* Name;
  std::vector<std::string> Before;
  TCell Pop;
  std::vector<std::string> After;
  std::string Outcome;
};

// In the rock case the rock in column 1 does not fall into the cleared row 3, so the 2 on it stays
// in row 1 and that column's row 3 stays empty.
TEST(BotRules, ObjectsFallPastHolesPadlocksAndPrisonsAndKeysAndChestsLeaveAtTheBottom) {
  // Key case traced: popping (1,5) clears row 5's 333. The key falls from row 1 to row 5 past the
  // hole, padlock and ice token, which keep their places, so key rows is 4. In the chest case the
  // group is row 2's three 4s plus the 4 above them, hence kind4 4.
  const std::vector<TFallCase> cases = {
      {"a key falls through a hole, a padlock and an ice token, and is delivered",
       {"#####", "#K45#", "##54#", "#L45#", "#I54#", "#333#", "#####"}, {1, 5},
       {"#####", "#...#", "##45#", "#L54#", "#I45#", "#.54#", "#####"}, "matches 1, kind3 3, key rows 4, keys 1"},
      {"a rock holds what stands on it, and the token under it hits it", {"#####", "#245#", "#R54#", "#333#", "#####"},
       {1, 3}, {"#####", "#2..#", "#R45#", "#.54#", "#####"}, "matches 1, kind3 3, rock 1"},
      {"a chest over nothing but padlocks is collected", {"#####", "#C45#", "#444#", "#L12#", "#####"}, {2, 2},
       {"#####", "#...#", "#..5#", "#L12#", "#####"}, "matches 1, kind4 4, chest rows 1, chests 1"},
  };
  for (const TFallCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBotBoard board = BoardFromRows(c.Before);
    TBotOutcome outcome;
    TBotRules rules(board, mmPop, outcome);
    EXPECT_TRUE(rules.Pop(c.Pop));
    EXPECT_EQ(RowsOf(board), c.After);
    EXPECT_EQ(Summary(outcome), c.Outcome);
  }
}

TEST(BotRules, PopGroupsAndChainsFollowTheirModesRules) {
  const std::vector<std::string> wildcard = {"#####", "#1P1#", "#234#", "#####"};
  {
    SCOPED_TRACE("a power-up joins any group, carries it on, and goes off");
    TBotBoard board = BoardFromRows(wildcard);
    TBotOutcome outcome;
    TBotRules rules(board, mmPop, outcome);
    // The group is 1, P, 1, because the power-up links the two 1s on either side of it.
    EXPECT_EQ(rules.PopGroup({1, 1}).size(), 3u);
    EXPECT_TRUE(rules.Pop({1, 1}));
    // Setting the power-up off also collects the 3 below it, which was not in the group.
    EXPECT_EQ(Summary(outcome), "matches 1, kind1 2, kind3 1, kind9 1, set off 1");
  }
  {
    SCOPED_TRACE("a click on a power-up or on a pair clears nothing");
    TBotBoard board = BoardFromRows(wildcard);
    TBotOutcome outcome;
    TBotRules rules(board, mmPop, outcome);
    EXPECT_FALSE(rules.Pop({2, 1}));
    EXPECT_FALSE(rules.Pop({1, 2}));
    // Refused clicks leave the board untouched.
    EXPECT_EQ(RowsOf(board), wildcard);
  }
  {
    SCOPED_TRACE("pop mode has no cascades: a token falling into a line stays");
    TBotBoard board = BoardFromRows({"#####", "#3..#", "#1..#", "#1..#", "#133#", "#####"});
    TBotOutcome outcome;
    TBotRules rules(board, mmPop, outcome);
    // Column 1's three 1s clear and the 3 drops to row 4, making 333, which stays because pop mode
    // runs no cascades.
    EXPECT_TRUE(rules.Pop({1, 2}));
    EXPECT_EQ(RowsOf(board), (std::vector<std::string>{"#####", "#...#", "#...#", "#...#", "#333#", "#####"}));
    EXPECT_EQ(outcome.Cascades, 0);
  }
  const std::vector<std::string> chains = {"#######", "#11111#", "#2P233#", "#######"};
  struct TChainCase {
    const char* Name;
    std::vector<TCell> Path;
    bool Valid;
    std::vector<std::string> After;
  };
  // Every refused path must leave the board as drawn. In the last case, (4,2) and (5,2) are 3s, so
  // the step onto the 1 at (5,1) breaks the chain.
  const std::vector<TChainCase> cases = {
      {"five in a chain leave a power-up on its last cell", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, true,
       {"#######", "#....P#", "#2P233#", "#######"}},
      {"a chain must be three long", {{1, 1}, {2, 1}}, false, chains},
      {"a chain steps to neighbours only", {{1, 1}, {2, 1}, {4, 1}}, false, chains},
      {"a chain does not start on a power-up", {{2, 2}, {2, 1}, {3, 1}}, false, chains},
      {"a chain does not cross itself", {{1, 1}, {2, 1}, {1, 1}}, false, chains},
      {"a chain of another kind cannot take the first kind", {{4, 2}, {5, 2}, {5, 1}}, false, chains},
  };
  for (const TChainCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBotBoard board = BoardFromRows(chains);
    TBotOutcome outcome;
    TBotRules rules(board, mmChain, outcome);
    EXPECT_EQ(rules.Chain(c.Path), c.Valid);
    EXPECT_EQ(RowsOf(board), c.After);
  }
}

TEST(BotRules, ToolsReachTheirCellsAndKeysAndChestsStay) {
  // A 5 x 5 board with the key at (3,3), where no tool may remove it.
  const std::vector<std::string> before = {"#######", "#12345#", "#23451#", "#34K12#", "#45123#", "#51234#", "#######"};
  struct TToolCase {
    TBoardPowerUpType Tool;
    TCell Target;
    bool Valid;
    int32_t Cleared;
  };
  // Cleared counts leave out the key, which stays. An axe aimed at the key itself and a bomb on
  // the wall cell (0,0) are refused and clear nothing.
  const std::vector<TToolCase> cases = {
      {bpAxe, {2, 2}, true, 1},        {bpBomb, {2, 2}, true, 8},  {bpArrow, {1, 3}, true, 4},
      {bpBombSpikes, {4, 3}, true, 8}, {bpAxe, {3, 3}, false, 0}, {bpBomb, {0, 0}, false, 0},
  };
  for (const TToolCase& c : cases) {
    // The trace names the tool and its target as column,row.
    SCOPED_TRACE(ToolName(c.Tool) + " on " + std::to_string(c.Target.Column) + "," + std::to_string(c.Target.Row));
    TBotBoard board = BoardFromRows(before);
    TBotOutcome outcome;
    TBotRules rules(board, mmPop, outcome);  // no cascades to blur the count
    EXPECT_EQ(rules.Tool(c.Tool, c.Target), c.Valid);
    EXPECT_EQ(outcome.Cleared, c.Cleared);
    EXPECT_EQ(outcome.KeysDelivered, 0) << "the key stays, with cells below it";
  }
}

}  // namespace
}  // namespace bot_test
