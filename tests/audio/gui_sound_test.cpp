// The extended GUI engine's sounds carried out by the game's sound manager over the null device.
#include "audio/GuiSound.h"
#include "audio/game_fixture.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "platform/bsl_sound.h"

#include <gtest/gtest.h>

namespace audio_test {
namespace {

class GuiSound : public TEngineTest {
 protected:
  void SetUp() override {
    TEngineTest::SetUp();
    WriteDataTone(FTemp.Path("data"), "musicsfx/sfx/click.ogg", 0.5);
    FSound = std::make_unique<TGuiSound>(*FEngine);
    FGame = std::make_unique<TJWLHiddenObjectGame>(&FGui, "Ardentine", FTemp.Path("data"), FTemp.Path("save"));
    FGui.SetHOGame(FGame.get());
    FGui.SetSoundEngine(FSound.get());
    FGui.SetSFXVolume(100);
  }
  void TearDown() override {
    FGui.SetSoundEngine(nullptr);
    FGame.reset();
    FSound.reset();
    TEngineTest::TearDown();
  }
  bslTSound* Click() const { return FEngine->FSFXList.at(0)->FSound; }

  TJWLGuiEngineEX FGui;
  std::unique_ptr<TGuiSound> FSound;
  std::unique_ptr<TJWLHiddenObjectGame> FGame;
};

// The engine loads the effect from its data folder into the manager, and a click the engine plays is a
// source playing in the manager's effect.
TEST_F(GuiSound, AnEffectTheEngineLoadsAndPlaysPlaysInTheManager) {
  FGui.LoadSfx("click");
  ASSERT_TRUE(FEngine->SfxLoaded("click"));
  EXPECT_EQ(snd_Get(Click(), 0, SND_INFO_PLAYING), 0);

  FGui.PlaySfx("click");
  EXPECT_EQ(FEngine->LastSoundPlayed, "click");
  EXPECT_EQ(snd_Get(Click(), 0, SND_INFO_PLAYING), 1);

  FGui.StopSfx("click");
  EXPECT_EQ(snd_Get(Click(), 0, SND_INFO_PLAYING), 0);
}

// A stream the engine starts plays in one of the manager's stream slots until the engine stops it; a
// stream volume for an id that is no stream leaves the effects' volume alone.
TEST_F(GuiSound, StreamsStartAndStopThroughTheManager) {
  const int id = FGui.PlayStream("click", 0);
  ASSERT_GE(id, 1);
  EXPECT_EQ(snd_Get(nullptr, id, SND_INFO_PLAYING), 1);

  FGui.LoadSfx("click");
  FGui.PlaySfx("click");
  const float gain = InstanceGain(Click(), 0);
  FSound->SetStreamVolume(-1, 0);
  FSound->SetStreamVolume(0, 0);
  EXPECT_EQ(InstanceGain(Click(), 0), gain);

  FGui.StopStream(id);
  EXPECT_EQ(snd_Get(nullptr, id, SND_INFO_PLAYING), 0);
}

// An ambient loop the engine asks for becomes one of the manager's ambient loops at the asked share of
// the ambient volume, and asking again retargets it.
TEST_F(GuiSound, AmbientLoopsAreTheManagers) {
  const int id = FGui.PlaySomAmbiente("click", true, 50, 0);
  ASSERT_EQ(FEngine->FSonsAmbiente.size(), 1u);
  EXPECT_EQ(FEngine->FSonsAmbiente[0]->FStreamId, id);
  EXPECT_FLOAT_EQ(FEngine->FSonsAmbiente[0]->FVolumeEsperado, 0.5f * static_cast<float>(VolumeAmbiente));
  EXPECT_EQ(FGui.PlaySomAmbiente("click", true, 0, 0), id);
  EXPECT_EQ(FEngine->FSonsAmbiente.size(), 1u);
  EXPECT_FLOAT_EQ(FEngine->FSonsAmbiente[0]->FVolumeEsperado, 0);
}

}  // namespace
}  // namespace audio_test
