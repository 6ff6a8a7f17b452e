// Keys and chests: delivery over locked cells, the opening of one region only, and late chests waiting
// for room on the board.
#include "rules_fixture.h"

namespace match3_test {
namespace {

class TRulesKeyChestTest : public TRulesTest {};

TEST_F(TRulesKeyChestTest, AKeyOverLockedCellsIsDeliveredAtOnceAndOpensOnlyItsRegion) {
  TLevelSpec level = LevelFromRows({"######", "#1231#", "#2312#", "#3123#", "#1231#", "######"});
  level.At(1, 1).ClassName = "TBoardKey";
  level.At(1, 1).Key = 2;
  for (int32_t r = 2; r <= 4; ++r) {
    level.At(1, r).KeyIndex = 2;
    level.At(4, r).KeyIndex = 1;
  }
  for (const auto& [c, padlock] : {std::pair{2, 2}, std::pair{3, 1}}) {
    level.At(c, 1).Tipo = btPadLock;
    level.At(c, 1).PadLockIndex = padlock;
    level.At(c, 1).ClassName = "NoToken";
  }
  Start(level, mmSwap);
  // Play has just begun: the key is already on its way into padlock 2.
  EXPECT_EQ(Driver.Board().GetBoardStatistics().KeyPadLock, 0);
  EXPECT_FALSE(Driver.Board().FKey2);
  Driver.Wait(4.1f);
  ASSERT_TRUE(Driver.RunUntilRest());
  TBoard& board = Driver.Board();
  EXPECT_TRUE(board.FKey2);
  EXPECT_FALSE(board.FKey1);
  EXPECT_EQ(TabAt({2, 1})->FTipo, btNormal);
  EXPECT_EQ(TabAt({2, 1})->FPadLockIndex, 0);
  EXPECT_EQ(TabAt({3, 1})->FTipo, btPadLock);
  for (int32_t r = 2; r <= 4; ++r) {
    EXPECT_TRUE(TabAt({1, r})->LiberadoKey());
    EXPECT_FALSE(TabAt({4, r})->LiberadoKey());
  }
  // The opened padlock cell now tops its column and refills.
  EXPECT_TRUE(TabAt({2, 1})->FSpawn);
  EXPECT_NE(Driver.Object({2, 1}), "");
}

TEST_F(TRulesKeyChestTest, ChestFourWaitsWhileThreeChestsStandOnTheBoard) {
  TLevelSpec level = LevelFromRows({"######", "#1231#", "#2312#", "#3123#", "#1231#", "######"});
  for (int32_t c = 1; c <= 3; ++c) {
    level.At(c, 3).ClassName = "NoToken";
    level.At(c, 3).Chests[static_cast<size_t>(c - 1)] = true;  // chests 1..3 stand on rocks
    level.At(c, 4).ClassName = "TBoardRock";
  }
  level.At(1, 1).ClassName = "NoToken";
  level.At(1, 1).Chests[3] = true;  // chest 4 waits on the spawn cell of column 1
  Start(level, mmSwap);
  ASSERT_TRUE(Driver.RunUntilRest());
  TBoard& board = Driver.Board();
  EXPECT_EQ(board.ChestsNoBoard(), 3);
  EXPECT_EQ(Driver.Object({1, 1}), "TBoardToken");
  EXPECT_TRUE(TabAt({1, 1})->GetChest(4));

  // The rock under chest 1 goes: the chest reaches the bottom and is collected, and the column refills.
  for (int i = 0; i < 3; ++i) dynamic_cast<TBoardRock*>(ObjectAt({1, 4}))->Quebra();
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_TRUE(Driver.Played("sfx-collect-gold-chest"));
  EXPECT_EQ(Driver.Objective().FChests, 1);
  // Chest 1 left room for chest 4: it entered at the top of the refilled column.
  EXPECT_FALSE(TabAt({1, 1})->GetChest(4));
  EXPECT_EQ(board.FChestPodeCriar, 5);
  EXPECT_EQ(board.ChestsNoBoard(), 3);
  const auto* chest = dynamic_cast<const TBoardChest*>(ObjectAt({1, 1}));
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->FNumber, 4);
}

}  // namespace
}  // namespace match3_test
