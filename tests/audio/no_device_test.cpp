// Without a sound device the engine and the game's front-ends run silent: nothing plays, nothing
// breaks, and tracks settle back to stopped.
#include "audio/game_fixture.h"

#include <gtest/gtest.h>

namespace audio_test {
namespace {

// A temp folder and no device at all: snd_Init is never called.
class TNoDevice : public ::testing::Test {
 protected:
  sound_test::TTempFolder FTemp;
};

using NoDevice = TGameFixture<TNoDevice>;

TEST_F(NoDevice, EverythingIsSilentAndTracksSettleToStopped) {
  TMusicSFXEngine& engine = *FGame->MusicSfxEngine;
  FGame->CarregaSfx("musicsfx/sfx/boom.ogg", "boom");
  EXPECT_TRUE(engine.SfxLoaded("boom")) << "the file exists, so the name is registered";
  EXPECT_EQ(FGame->PlaySfx("boom", 100, 100), -1);
  EXPECT_EQ(FGame->PlayStream("musicsfx/music/menu.ogg", true), -1);

  FGame->CarregaMusica("musicsfx/music/menu.ogg", "menu");
  FGame->CarregaMusica("musicsfx/music/kingdom.ogg", "kingdom");
  FGame->PlayMusic("menu", false, 1, 1, true);
  TGameMusic* menu = FGame->FMusicaTocando;
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->FStatus, msPlay);
  engine.Update(kStep);
  EXPECT_EQ(menu->FStatus, msStop) << "a track that is not heard stops on its first update";

  FGame->PlayMusic("kingdom", true, 1, 1, true);
  TGameMusic* kingdom = FGame->FMusicaTocando;
  Advance(engine, 2.5f);
  EXPECT_TRUE(kingdom->JaCarregou);
  EXPECT_EQ(kingdom->MusicIndex, -1);
  EXPECT_EQ(kingdom->FStatus, msStop);

  const int ambient = engine.PlaySomAmbiente(DataFolder + "musicsfx/music/menu.ogg", true, 1.0f);
  EXPECT_EQ(ambient, -1);
  Advance(engine, 1);
  engine.SetAmbienceVolume(0);
  Advance(engine, 1);
  EXPECT_TRUE(engine.FSonsAmbiente.empty());

  FGame->SetSFXVolume(50);
  FGame->SetMusicVolume(50);
  FGame->StopSfx("boom");
  FGame->StopAllSfx();
  FGame->StopStream(1);
  FGame->StopMusic();
  engine.StopAll(false);
  engine.StopAllStream();
  engine.FadeOutMusicas(2);
  EXPECT_FALSE(engine.PlayingMusic());
}

}  // namespace
}  // namespace audio_test
