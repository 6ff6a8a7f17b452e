// The application object without a window: folders, settings, music rotation.
#include "game/app/Game.h"

#include "game/app/Game_Global.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class GameTest : public ::testing::Test {
 protected:
  TTempDir home;
  void SetUp() override { setenv("XDG_DATA_HOME", (home.Root() + "share").c_str(), 1); }
};

TEST_F(GameTest, InitCreatesTheSaveFolderAndSaveWritesTheSettings) {
  TGame game;
  EXPECT_EQ(Game, &game);
  game.Init();
  EXPECT_EQ(SaveGameFolder, home.Root() + "share/Kestrune/Ardentine - Corvessa/");
  EXPECT_TRUE(std::filesystem::is_directory(SaveGameFolder));
  EXPECT_TRUE(game.FPrecisaLoading);
  EXPECT_TRUE(game.GameSave.FullScreen);
  EXPECT_EQ(game.GameSave.MusicaTocando, 0);

  game.GameSave.SfxVolume = 40;
  game.Save();
  TGame again;
  again.Init();
  EXPECT_EQ(again.GameSave.SfxVolume, 40);
  EXPECT_EQ(again.GameSave.MusicaTocando, 0);
}

TEST_F(GameTest, MusicTrackCyclesOneToSix) {
  TGame game;
  game.GameSave.MusicaTocando = 5;
  game.ChangeMusicaTocando();
  EXPECT_EQ(game.GameSave.MusicaTocando, 6);
  game.ChangeMusicaTocando();
  EXPECT_EQ(game.GameSave.MusicaTocando, 1);
}

}  // namespace
