// The game's sound front-ends: user volumes, the screen-to-stereo mapping, data-folder paths, and the
// engine's place in start-up, the frame and shut-down.
#include "audio/game_fixture.h"
#include "platform/bsl_sound.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace audio_test {
namespace {

class GameSound : public TGameFixture<sound_test::TSoundTest> {
 protected:
  void SetUp() override {
    TGameFixture::SetUp();
    FGame->SetSFXVolume(100);
    // The effect path uses backslashes and the name "Boom" is mixed case, while the tone files
    // were written with forward slashes; the size check below shows that this form still loads.
    FGame->CarregaSfx("musicsfx\\sfx\\boom.ogg", "Boom");
    FGame->CarregaSfx("musicsfx/sfx/sfx-click.ogg", "sfx-click");
    FGame->CarregaMusica("musicsfx\\music\\kingdom.ogg", "kingdom");
    // Only effects go into FSFXList, so the track is not counted. Because boom is registered
    // first, it sits at index 0.
    ASSERT_EQ(Engine().FSFXList.size(), 2u);
    FBoom = Engine().FSFXList[0]->FSound;
    ASSERT_NE(FBoom, nullptr);
  }
  TMusicSFXEngine& Engine() { return *FGame->MusicSfxEngine; }
  // Looks a track up by its exact FName in a linear search and returns nullptr when no track has
  // that name.
  TGameMusic* Track(const std::string& name) {
    for (const auto& music : Engine().FMusicList)
      if (music->FName == name) return music.get();
    return nullptr;
  }

  bslTSound* FBoom = nullptr;
};

struct TStereoCase {
  float X, Y;            // design coordinates
  float StereoX, StereoY;
};

// The expected values follow X' = (X - 512) / 2048 and Y' = (Y - 384) / 1536 on a 1024 by 768
// design screen. For example, (256, 576) gives (-256 / 2048, 192 / 1536) = (-0.125, 0.125).
TEST_F(GameSound, ScreenPositionsMapToStereoPositions) {
  const TStereoCase cases[] = {
      {0, 384, -0.25f, 0},       // left edge
      {512, 384, 0, 0},          // centre
      {1024, 384, 0.25f, 0},     // right edge
      {0, 0, 0, 0},              // exactly 0, 0 stands for the centre
      {512, 0, 0, -0.25f},       // top
      {1024, 768, 0.25f, 0.25f}, // bottom right
      {256, 576, -0.125f, 0.125f},
  };
  for (const TStereoCase& each : cases) {
    SCOPED_TRACE(testing::Message() << each.X << ", " << each.Y);
    const int instance = FGame->PlaySfx("boom", each.X, each.Y);
    ASSERT_GE(instance, 0);
    const TPosition position = InstancePosition(FBoom, instance);
    EXPECT_FLOAT_EQ(position.X, each.StereoX);
    EXPECT_FLOAT_EQ(position.Y, each.StereoY);
    EXPECT_FLOAT_EQ(position.Z, 0);
    EXPECT_EQ(snd_Get(FBoom, instance, SND_INFO_LOOPED), 0);
    // This step passes the 50 ms repeat throttle, so the next PlaySfx of the same name in the loop
    // is not refused with -1.
    Engine().Update(0.06f);
  }
}

TEST_F(GameSound, EffectsFollowTheEffectVolumeAndNothingPlaysAtZero) {
  // One call is expected to store the percent in both the save and the global GameSfxVolume. An
  // effect played afterwards then has a gain of 40 / 100 = 0.4.
  FGame->SetSFXVolume(40);
  EXPECT_EQ(FGame->GameSave.SfxVolume, 40);
  EXPECT_EQ(GameSfxVolume, 40);
  const int instance = FGame->PlaySfx("BOOM");
  ASSERT_EQ(instance, 0);
  EXPECT_FLOAT_EQ(InstanceGain(FBoom, instance), 0.4f);

  FGame->StopAllSfx();
  // Stopping and stepping past the throttle first makes the -1 below come from the zero volume and
  // not from the repeat throttle.
  Engine().Update(0.06f);
  FGame->SetSFXVolume(0);
  EXPECT_EQ(FGame->PlaySfx("boom"), -1);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(snd_Get(FBoom, i, SND_INFO_PLAYING), 0) << i;
}

TEST_F(GameSound, ClickPlaysTheClickEffect) {
  bslTSound* click = Engine().FSFXList[1]->FSound;
  // "Click" reaches the effect registered as "sfx-click", and StopSfx finds the same effect as
  // "SFX-Click".
  EXPECT_EQ(FGame->PlaySfx("Click"), 0);
  EXPECT_EQ(snd_Get(click, 0, SND_INFO_PLAYING), 1);
  FGame->StopSfx("SFX-Click");
  EXPECT_EQ(snd_Get(click, 0, SND_INFO_PLAYING), 0);
}

TEST_F(GameSound, EffectsAreRegisteredFromTheDataFolderAndCounted) {
  // LoadingPos is expected to rise once per CarregaSfx call, including the call for a file that
  // does not exist. That effect's name is not registered.
  const int32_t before = LoadingPos;
  FGame->CarregaSfx("musicsfx\\sfx\\boom.ogg", "again");
  FGame->CarregaSfx("musicsfx\\sfx\\missing.ogg", "missing");
  EXPECT_EQ(LoadingPos, before + 2);
  EXPECT_TRUE(Engine().SfxLoaded("again"));
  EXPECT_FALSE(Engine().SfxLoaded("missing"));
  ASSERT_NE(Track("kingdom"), nullptr);
  // The stored file name is DataFolder followed by the relative path exactly as it was passed,
  // backslashes included.
  EXPECT_EQ(Track("kingdom")->FFileName, DataFolder + "musicsfx\\music\\kingdom.ogg");
}

TEST_F(GameSound, MusicPlaysAtTheMusicVolumeAndNotAtZero) {
  // The music volume is set in the save directly, and PlayMusic reads it from there: 70 becomes a
  // final volume of 0.7.
  FGame->GameSave.MusicVolume = 70;
  FGame->PlayMusic("kingdom", false, 1, 1, true);
  TGameMusic* kingdom = Track("kingdom");
  EXPECT_EQ(FGame->FMusicaTocando, kingdom);
  EXPECT_EQ(kingdom->FStatus, msPlay);
  EXPECT_FLOAT_EQ(kingdom->FVolumeFinal, 0.7f);

  FGame->CarregaMusica("musicsfx\\music\\menu.ogg", "menu");
  // With the music volume at zero, PlayMusic leaves the requested track stopped and keeps the
  // current track.
  FGame->SetMusicVolume(0);
  EXPECT_FLOAT_EQ(kingdom->FVolumeMusica, 0);
  FGame->PlayMusic("menu", true, 1, 1, true);
  EXPECT_EQ(FGame->FMusicaTocando, kingdom);
  EXPECT_EQ(kingdom->FStatus, msPlay) << "the current music is left as it is";
  EXPECT_EQ(Track("menu")->FStatus, msStop);

  FGame->SetMusicVolume(55);
  EXPECT_FLOAT_EQ(kingdom->FVolumeMusica, 0.55f);
  FGame->StopMusic();
  // StopMusic starts a fade-out instead of stopping the track at once.
  EXPECT_EQ(kingdom->FStatus, msFadingOut);
}

TEST_F(GameSound, StreamsPlayFromTheDataFolderAtTheEffectVolume) {
  // Streams are looked up with a null sound and their id, and ids start at 1.
  const int id = FGame->PlayStream("musicsfx\\music\\menu.ogg", true);
  ASSERT_GE(id, 1);
  EXPECT_EQ(snd_Get(nullptr, id, SND_INFO_PLAYING), 1);
  FGame->StopStream(id);
  EXPECT_EQ(snd_Get(nullptr, id, SND_INFO_PLAYING), 0);
  FGame->SetSFXVolume(0);
  EXPECT_EQ(FGame->PlayStream("musicsfx\\music\\menu.ogg", true), -1);
}

TEST_F(GameSound, StartOfPlayStartsTheMenuMusicAndTheFrameDrivesTheEngine) {
  FGame->GameSave.MusicVolume = 60;
  FGame->Comeca();
  TGameMusic* menu = Track("menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(FGame->FMusicaTocando, menu);
  EXPECT_EQ(menu->FStatus, msPlay);
  EXPECT_TRUE(menu->FLooped);
  EXPECT_FLOAT_EQ(menu->FVolumeMusica, 0.6f);
  EXPECT_EQ(snd_Get(nullptr, menu->MusicIndex, SND_INFO_PLAYING), 1);

  FGame->StopMusic();
  // With FPrecisaLoading cleared, one frame Update(1.0f) is expected to fade the menu from 0.6 to
  // 0.35, because a fade-out at speed 1 loses 0.25 per second.
  FGame->FPrecisaLoading = false;
  FGame->Update(1.0f);
  EXPECT_NEAR(menu->FVolumeMusica, 0.35f, 1e-4) << "a second of fading at speed 1";
}

TEST_F(GameSound, ShutdownFreesTheEngineBeforeSaving) {
  FGame->GameSave.MusicVolume = 60;
  FGame->PlayMusic("kingdom", false, 1, 1, true);
  const int stream = FGame->FMusicaTocando->MusicIndex;
  // Shutdown is expected to free the engine, clear the current track, stop its stream and still
  // write config.dat.
  FGame->Shutdown();
  EXPECT_EQ(FGame->MusicSfxEngine, nullptr);
  EXPECT_EQ(FGame->FMusicaTocando, nullptr);
  EXPECT_EQ(snd_Get(nullptr, stream, SND_INFO_PLAYING), 0);
  EXPECT_TRUE(std::filesystem::exists(SaveGameFolder + "config.dat"));

  // The front-ends stay harmless once the engine is gone.
  EXPECT_EQ(FGame->PlaySfx("boom"), -1);
  // These calls run with MusicSfxEngine null, and the test only requires that they return.
  FGame->PlayMusic("kingdom", false, 1, 1, true);
  FGame->SetMusicVolume(20);
  FGame->StopMusic();
}

}  // namespace
}  // namespace audio_test
