// The policy's order of preference: open objectives first, then what the move clears, then depth.
#include "bot_board_text.h"

#include "bot/BotPolicy.h"

#include <gtest/gtest.h>

namespace bot_test {
namespace {

// Left, a swap that lines up three of kind 1; right, one that lines up four of kind 2.
const std::vector<std::string> kTwoOffers = {"##########", "#113#2242#", "#451#5425#", "##########"};

TEST(BotPolicy, AnOpenObjectiveOutweighsABiggerMatch) {
  const TBotBoard board = BoardFromRows(kTwoOffers);
  const TBotPolicy policy(mmSwap);
  TBotObjectives objectives;
  objectives.Collect[0] = {1, 10};
  const std::optional<TBotChoice> choice = policy.ChooseMove(board, objectives);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->Move.Describe(), "swap (3,1) down");
  EXPECT_EQ(choice->ObjectiveValue, 12);
  EXPECT_EQ(choice->Reason, "swap (3,1) down: 3 of kind 1 (10 left); 3 cleared");

  const std::optional<TBotChoice> free = policy.ChooseMove(board, TBotObjectives{});
  ASSERT_TRUE(free);
  EXPECT_EQ(free->Move.Describe(), "swap (7,1) down") << "with nothing open, the most tokens";
  EXPECT_EQ(free->Reason, "swap (7,1) down: no objective progress; 4 cleared");
}

TEST(BotPolicy, AmongEqualMovesTheDeepestWinsAndABoardWithoutMovesOffersNone) {
  const TBotPolicy policy(mmSwap);
  const std::optional<TBotChoice> choice =
      policy.ChooseMove(BoardFromRows({"#####", "#113#", "#451#", "#334#", "#523#", "#####"}), TBotObjectives{});
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->Move.Describe(), "swap (3,3) down");
  EXPECT_FALSE(policy.ChooseMove(BoardFromRows({"#####", "#123#", "#231#", "#####"}), TBotObjectives{}));
}

TEST(BotPolicy, AToolGoesWhereItDoesMostForTheObjectivesOrWaits) {
  const TBotBoard board = BoardFromRows({"#######", "#12341#", "#23412#", "#3I123#", "#41234#", "#######"});
  const TBotPolicy policy(mmPop);  // no cascades: only the aimed cell counts
  TBotObjectives objectives;
  objectives.IceLeft = 1;
  const std::optional<TBotChoice> choice = policy.ChooseTool(board, objectives, bpAxe);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->Move.Describe(), "axe on (2,3)");
  EXPECT_FALSE(policy.ChooseTool(board, TBotObjectives{}, bpAxe)) << "a tool that advances nothing is kept";
}

}  // namespace
}  // namespace bot_test
