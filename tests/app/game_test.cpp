// The application object without a window: folders, settings, music rotation.
#include "game/app/Game.h"

#include "game/globals/Game_Global.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class GameTest : public ::testing::Test {
 protected:
  // Gtest builds a new fixture for each test, so each test gets its own temporary root.
  TTempDir home;
  // A fresh account: not even the data folder's parent exists.
  void SetUp() override { setenv("XDG_DATA_HOME", (home.Root() + "account/.local/share").c_str(), 1); }
};

TEST_F(GameTest, InitCreatesTheSaveFolderAndSaveWritesTheSettings) {
  TGame game;
  // Constructing a TGame points the global Game at it before Init runs.
  EXPECT_EQ(Game, &game);
  game.Init();
  // The save folder lies under XDG_DATA_HOME and ends with a slash, so file names are appended
  // directly, as in SaveGameFolder + fileName below.
  EXPECT_EQ(SaveGameFolder, home.Root() + "account/.local/share/Kestrune/Ardentine - Corvessa/");
  EXPECT_TRUE(std::filesystem::is_directory(SaveGameFolder));
  EXPECT_TRUE(game.FPrecisaLoading);
  EXPECT_TRUE(game.GameSave.FullScreen);
  EXPECT_EQ(game.GameSave.MusicaTocando, 0);

  game.GameSave.SfxVolume = 40;
  game.Save();
  // A second game on the same folder reads the saved settings back, so the volume of 40 survives.
  TGame again;
  again.Init();
  EXPECT_EQ(again.GameSave.SfxVolume, 40);
  EXPECT_EQ(again.GameSave.MusicaTocando, 0);
}

TEST_F(GameTest, TheActivePlayerIsRememberedAcrossRuns) {
  std::string fileName;
  {
    TGame game;
    game.Init();
    game.FPlayer->CreatePlayer("Ann");
    fileName = game.FPlayer->ActivePlayer()->FileName();
    game.Save();  // the settings name the player, and the player's own file is written
  }
  EXPECT_TRUE(std::filesystem::exists(SaveGameFolder + fileName));
  TGame again;
  again.Init();
  ASSERT_NE(again.FPlayer->ActivePlayer(), nullptr);
  EXPECT_EQ(again.FPlayer->Name(), "Ann");
  EXPECT_EQ(again.FPlayer->ActivePlayer()->FileName(), fileName);
}

// A player named with a path must not make the game read or move a file outside its save folder.
TEST_F(GameTest, APlayerOutsideTheSaveFolderIsNotTouched) {
  TGame game;
  game.Init();
  const std::string outside = home.Root() + "account/.local/outside.sav";
  std::ofstream(outside, std::ios::binary) << "JUNK, not a profile";
  // config.dat names a player file three folders up; the exists check proves that this path really
  // reaches the junk file, so the test cannot pass for the wrong reason.
  std::ofstream(SaveGameFolder + "config.dat", std::ios::binary)
      << "[ Config ]\r\nPlayer = ../../../outside.sav\r\n";
  ASSERT_TRUE(std::filesystem::exists(SaveGameFolder + "../../../outside.sav"));
  TGame again;
  again.Init();
  // The player is not loaded, the outside file keeps its name with no .corrupt copy beside it, and
  // the corruption flag stays clear.
  EXPECT_EQ(again.FPlayer->ActivePlayer(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(outside));
  EXPECT_FALSE(std::filesystem::exists(outside + ".corrupt"));
  EXPECT_FALSE(SaveGameCorrupted);
}

TEST_F(GameTest, AnHourOfPlayUnlocksTheTimeAwardOnce) {
  TGame game;
  game.Init();
  game.FScreenManager = std::make_unique<TJWLScreenManager>();
  game.FPlayer->CreatePlayer("Ann");
  // Half a second short of an hour: the first 0.25 s update leaves 3599.75 and no award, the
  // second reaches 3600 and queues award9.
  TimePlaying = 3599.5f;
  game.Update(0.25f);
  EXPECT_TRUE(game.FAwards.empty());
  game.Update(0.25f);
  ASSERT_EQ(game.FAwards.size(), 1u);
  EXPECT_EQ(game.FAwards[0].Award, "award9");
  EXPECT_EQ(game.FAwards[0].Pattern, "clock");
  EXPECT_EQ(game.FAwards[0].Delay, 10.0f);
  EXPECT_TRUE(game.FPlayer->ActivePlayer()->TimelessFun());
  // A third update queues no second award.
  game.Update(0.25f);
  EXPECT_EQ(game.FAwards.size(), 1u);
  // TimePlaying is a global, so it is reset for the tests that follow.
  TimePlaying = 0;
}

TEST_F(GameTest, MusicTrackCyclesOneToSix) {
  TGame game;
  game.GameSave.MusicaTocando = 5;
  // Tracks run 1 to 6 and wrap: 5 becomes 6, then 6 becomes 1.
  game.ChangeMusicaTocando();
  EXPECT_EQ(game.GameSave.MusicaTocando, 6);
  game.ChangeMusicaTocando();
  EXPECT_EQ(game.GameSave.MusicaTocando, 1);
}

TEST_F(GameTest, ABackgroundLoadHoldsTheGameUntilASecondAfterItCompletes) {
  TGame game;
  game.Init();
  game.FScreenManager = std::make_unique<TJWLScreenManager>();
  LoadingThread = true;  // nothing queued: the queue reports complete
  game.PauseLoading = 1.0f;
  const float timeBefore = TimePlaying;
  // 0.6 s is still within PauseLoading's one second, so the game stays held and TimePlaying does
  // not advance.
  game.Update(0.6f);
  EXPECT_TRUE(LoadingThread);
  EXPECT_EQ(TimePlaying, timeBefore);  // nothing else advanced
  NeedResetTimer = false;
  // At 1.2 s the second has passed: LoadingThread clears and NeedResetTimer is set.
  game.Update(0.6f);
  EXPECT_FALSE(LoadingThread);
  EXPECT_TRUE(NeedResetTimer);
  // NeedResetTimer is a global, so it is cleared for the tests that follow.
  NeedResetTimer = false;
}

}  // namespace
