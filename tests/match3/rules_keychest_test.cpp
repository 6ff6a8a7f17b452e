// Keys and chests: delivery over locked cells, the opening of one region only and its appearing, and late
// chests waiting for room on the board.
#include "rules_fixture.h"

namespace match3_test {
namespace {

class TRulesKeyChestTest : public TRulesTest {};

// Key 2 lies over region 2 (column 1 below it); padlocks 2 and 1 top columns 2 and 3; region 1 is column 4.
TLevelSpec TwoRegions() {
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
  return level;
}

TEST_F(TRulesKeyChestTest, AKeyOverLockedCellsIsDeliveredAtOnceAndOpensOnlyItsRegion) {
  Start(TwoRegions(), mmSwap);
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

TEST_F(TRulesKeyChestTest, TheOpenedRegionAppearsInAWaveFromItsPadlock) {
  Start(TwoRegions(), mmSwap);
  TBoard& board = Driver.Board();
  for (int32_t frame = 0; frame < 600 && !board.FKey2; ++frame) Driver.Step();
  ASSERT_TRUE(board.FKey2);
  for (int32_t r = 2; r <= 4; ++r) {
    EXPECT_TRUE(TabAt({1, r})->FAparecendo) << "row " << r;
    EXPECT_EQ(TabAt({1, r})->FAlpha, 0) << "row " << r;
    EXPECT_FALSE(TabAt({4, r})->FAparecendo) << "row " << r;  // region 1 stays as it was
  }
  // The opened cells needed a frame piece on their left: it comes in with them.
  EXPECT_EQ(TabAt({0, 3})->FBorda1, "b3");
  EXPECT_TRUE(TabAt({0, 3})->FAparecendo);
  // Cell (1, 2) is 1.4 cells from the padlock at (2, 1), (1, 4) 3.2 cells: 0.14 s and 0.32 s of delay.
  Driver.Wait(0.3f);
  EXPECT_GT(TabAt({1, 2})->FAlpha, 0);
  EXPECT_GT(TabAt({1, 2})->FScale, 1.0f);
  EXPECT_EQ(TabAt({1, 4})->FAlpha, 0);
  Driver.Wait(0.6f);
  for (int32_t r = 2; r <= 4; ++r) {
    EXPECT_FALSE(TabAt({1, r})->FAparecendo) << "row " << r;
    EXPECT_EQ(TabAt({1, r})->FAlpha, 255) << "row " << r;
    EXPECT_EQ(TabAt({1, r})->FScale, 1.0f) << "row " << r;
  }
  EXPECT_FALSE(TabAt({0, 3})->FAparecendo);
  EXPECT_EQ(TabAt({0, 3})->FAlpha, 255);
  // A frame piece that did not change did not appear again.
  EXPECT_FALSE(TabAt({0, 1})->FAparecendo);
  EXPECT_EQ(TabAt({0, 1})->FAlpha, 255);
}

TEST_F(TRulesKeyChestTest, ACollectedChestKeepsTheBoardBusyWhileItOpens) {
  // Chest 1 stands on the bottom of an otherwise empty board: nothing else moves once it is collected.
  TLevelSpec level = SemRefill({"#####", "#...#", "#...#", "#####"});
  level.At(2, 2).Chests[0] = true;
  Start(level, mmSwap);
  TBoard& board = Driver.Board();
  EXPECT_EQ(Driver.Objective().FChests, 1);  // as play began
  ASSERT_EQ(board.FFoguetesAtivos.size(), 1u);
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(board.TaTudoParado()) << i << " s";
    Driver.Wait(0.9f);
  }
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_TRUE(board.FFoguetesAtivos.empty());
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
