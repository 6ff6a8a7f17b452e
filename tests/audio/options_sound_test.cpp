// What the options window's volume sliders make heard: the click of a changed effects volume, and the
// music they change or start.
#include "app/lua_events_world.h"
#include "audio/game_fixture.h"
#include "platform/bsl_sound.h"

#include <gtest/gtest.h>

#include <memory>

namespace audio_test {
namespace {

// The fixture has two idle screens, 2 and 3, with screen 2 shown. It also sets up a player,
// volumes of 70, the click effect and two tracks, plus the Lua events world whose sliders are
// under test.
class OptionsSound : public TGameFixture<sound_test::TSoundTest> {
 protected:
  void SetUp() override {
    TGameFixture::SetUp();
    FGame->FScreenManager = std::make_unique<TJWLScreenManager>();
    FGame->FScreenManager->Add<TIdleScreen>(2);
    FGame->FScreenManager->Add<TIdleScreen>(3);
    FGame->FScreenManager->ShowScreen(2);
    FGame->FPlayer->CreatePlayer("Ann");
    FGame->SetSFXVolume(70);
    FGame->SetMusicVolume(70);
    FGame->CarregaSfx("musicsfx/sfx/sfx-click.ogg", "click");
    FGame->CarregaMusica("musicsfx/music/menu.ogg", "menu");
    FGame->CarregaMusica("musicsfx/music/kingdom.ogg", "kingdom");
    FWorld = std::make_unique<TLuaEventsWorld>();
  }
  void TearDown() override {
    // The world is freed before the game it works with.
    FWorld.reset();
    TGameFixture::TearDown();
  }
  TMusicSFXEngine& Sound() { return *FGame->MusicSfxEngine; }
  bslTSound* Click() { return Sound().FSFXList.at(0)->FSound; }
  // Every one of the eight instances is checked, because the click may start on any of them.
  bool ClickPlaying() {
    for (int i = 0; i < 8; ++i)
      if (snd_Get(Click(), i, SND_INFO_PLAYING) == 1) return true;
    return false;
  }
  // Returns the first track that is active, or nullptr when none is.
  TGameMusic* Playing() {
    for (const auto& music : Sound().FMusicList)
      if (music->Active()) return music.get();
    return nullptr;
  }

  std::unique_ptr<TLuaEventsWorld> FWorld;
};

TEST_F(OptionsSound, TheEffectsSliderClicksOnlyWhenTheVolumeChanges) {
  TJWLSlider& slider = FWorld->Slider("SfxVolume");
  FWorld->Engine.SetSFXVolume(70);
  // 70.3 rounds to the saved 70, so the volume does not change and no click is played.
  slider.SetPosition(70.3f);  // rounds to the saved volume
  EXPECT_FALSE(ClickPlaying());
  EXPECT_EQ(Sound().LastSoundPlayed, "");
  EXPECT_EQ(GameSfxVolume, 70);

  slider.SetPosition(40);
  ASSERT_TRUE(ClickPlaying());
  // The click plays at the new volume, so its gain is 40 / 100 = 0.4.
  EXPECT_FLOAT_EQ(InstanceGain(Click(), 0), 0.4f) << "heard at the new volume";
  EXPECT_EQ(GameSfxVolume, 40);
  EXPECT_EQ(FWorld->Engine.SFXVolume(), 40);
  FGame->StopAllSfx();
  Advance(Sound(), 0.1f);  // past the repeat throttle, which would hide a second click
  ASSERT_FALSE(ClickPlaying());
  slider.SetPosition(40);
  EXPECT_FALSE(ClickPlaying()) << "the same volume again is no change";
}

TEST_F(OptionsSound, TheMusicSliderChangesTheMusicPlayingOrStartsTheScreensMusic) {
  int levelMusicStarts = 0;
  // The hook counts how often the level screen is asked for its music.
  TLuaEvents::Instance().TocaMusica = [&] { ++levelMusicStarts; };
  TJWLSlider& slider = FWorld->Slider("MusicVolume");

  FGame->PlayMusic("kingdom", false, 1, 1, true);
  Advance(Sound(), 0.1f);
  ASSERT_EQ(Playing(), FGame->FMusicaTocando);
  // The slider percent goes to the save and to the playing track. No other track is started, so
  // one track stays active.
  slider.SetPosition(30);
  EXPECT_EQ(FGame->GameSave.MusicVolume, 30);
  EXPECT_FLOAT_EQ(FGame->FMusicaTocando->FVolumeMusica, 0.3f);
  EXPECT_EQ(FGame->FMusicaTocando->FName, "kingdom") << "playing music only changes its volume";
  EXPECT_EQ(Sound().getTocando(), 1);

  // With nothing playing the main menu starts its own music...
  Sound().StopAll(false);
  // Stepping the engine lets the stopped tracks settle, so that no track is active before the
  // slider moves.
  Advance(Sound(), 0.1f);
  ASSERT_EQ(Playing(), nullptr);
  // With screen 2 shown, the slider is expected to start the "menu" track at the new 0.5 volume.
  slider.SetPosition(50);
  ASSERT_NE(Playing(), nullptr);
  EXPECT_EQ(Playing()->FName, "menu");
  EXPECT_FLOAT_EQ(Playing()->FVolumeMusica, 0.5f);
  EXPECT_EQ(levelMusicStarts, 0);

  // ... and any other screen asks the level screen for its music.
  Sound().StopAll(false);
  Advance(Sound(), 0.1f);
  FGame->FScreenManager->GetActive()->ExitScreen(3);
  // The screen manager is stepped in 0.1 s frames, at most 30 of them (3 s), until the transition
  // to screen 3 ends.
  for (int frame = 0; frame < 30 && !FGame->FScreenManager->IsActive(3); ++frame) FGame->FScreenManager->Update(0.1f);
  ASSERT_TRUE(FGame->FScreenManager->IsActive(3));
  // On screen 3 the slider only calls the hook, and the engine starts no track.
  slider.SetPosition(60);
  EXPECT_EQ(levelMusicStarts, 1);
  EXPECT_EQ(Playing(), nullptr);
}

}  // namespace
}  // namespace audio_test
