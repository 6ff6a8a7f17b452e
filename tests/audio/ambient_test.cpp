// Ambient loops: they start silent, glide to their target at 100 percent per second, and leave the
// engine once silenced.
#include "audio/audio_fixture.h"
#include "platform/bsl_sound.h"

#include <gtest/gtest.h>

namespace audio_test {
namespace {

// A stream counts as playing only when the info query returns exactly 1.
bool StreamPlaying(int id) { return snd_Get(nullptr, id, SND_INFO_PLAYING) == 1; }

using Ambient = TEngineTest;

TEST_F(Ambient, VolumeGlidesToTheTargetAndAFileIsStartedOnce) {
  const std::string rain = Tone("rain.ogg");
  // The loop is added silent, and its target is the factor times the ambient volume.
  const int id = FEngine->PlaySomAmbiente(rain, true, 1.0f);
  ASSERT_GE(id, 1);
  EXPECT_TRUE(StreamPlaying(id));
  ASSERT_EQ(FEngine->FSonsAmbiente.size(), 1u);
  TSomAmbiente& entry = *FEngine->FSonsAmbiente[0];
  EXPECT_FLOAT_EQ(entry.FVolume, 0);
  EXPECT_FLOAT_EQ(entry.FVolumeEsperado, 75) << "the ambient volume, 75 percent";

  // The volume glides at 100 percent per second. So 0.25 s lifts 0 to 25, and the next 0.6 s stops
  // at 75 instead of 85.
  Advance(*FEngine, 0.25f);
  EXPECT_NEAR(entry.FVolume, 25, 1e-3);
  Advance(*FEngine, 0.6f);
  EXPECT_FLOAT_EQ(entry.FVolume, 75) << "not above the target";

  // The same file is not started again: its id comes back and only the target changes, to 0.2 of
  // 75, which is 15.
  EXPECT_EQ(FEngine->PlaySomAmbiente(rain, true, 0.2f), id);
  EXPECT_EQ(FEngine->FSonsAmbiente.size(), 1u);
  EXPECT_FLOAT_EQ(entry.FVolumeEsperado, 15);
  // The fall runs at the same rate: 75 minus 30 is 45.
  Advance(*FEngine, 0.3f);
  EXPECT_NEAR(entry.FVolume, 45, 1e-3);
  Advance(*FEngine, 0.4f);
  EXPECT_FLOAT_EQ(entry.FVolume, 15) << "not below the target";

  // A new ambient volume moves the target, and the glide continues at 100 per second, from 15 up
  // to 25 in 0.1 s.
  FEngine->SetAmbienceVolume(50);
  Advance(*FEngine, 0.1f);
  EXPECT_NEAR(entry.FVolume, 25, 1e-3);
}

TEST_F(Ambient, ASilencedLoopFadesWithinASecondAndIsRemoved) {
  const std::string rain = Tone("rain.ogg");
  const int id = FEngine->PlaySomAmbiente(rain, true, 1.0f);
  const int wind = FEngine->PlaySomAmbiente(Tone("wind.ogg"), true, 0.5f);
  Advance(*FEngine, 1);
  FEngine->PlaySomAmbiente(rain, true, 0);
  // The silenced loop falls from 75 at 100 per second and reaches 0 after 0.75 s. So it is still
  // listed at 0.7 s and gone by 0.8 s.
  Advance(*FEngine, 0.7f);
  EXPECT_EQ(FEngine->FSonsAmbiente.size(), 2u);
  Advance(*FEngine, 0.1f);
  ASSERT_EQ(FEngine->FSonsAmbiente.size(), 1u);
  EXPECT_FALSE(StreamPlaying(id)) << "its stream stops with it";
  EXPECT_TRUE(StreamPlaying(wind));
  EXPECT_EQ(FEngine->FSonsAmbiente[0]->FStreamId, wind);
}

// Volume id -1 addresses every effect instance: a loop whose file could not start must not send it.
TEST_F(Ambient, ALoopWithoutAStreamLeavesTheEffectVolumeAlone) {
  bslTSound* effect = snd_LoadFromFile(Tone("effect.ogg", 0.1), 8);
  ASSERT_NE(effect, nullptr);
  // A file that fails to start returns -1, yet it still gets an entry whose volume glides,
  // reaching 50 after half a second.
  EXPECT_EQ(FEngine->PlaySomAmbiente(FTemp.Path("missing.ogg"), true, 1.0f), -1);
  Advance(*FEngine, 0.5f);
  EXPECT_FLOAT_EQ(FEngine->FSonsAmbiente.at(0)->FVolume, 50);
  EXPECT_FLOAT_EQ(InstanceGain(effect, 0), 1.0f);
}

TEST_F(Ambient, NothingStartsWhileTheAmbientVolumeIsZero) {
  // VolumeAmbiente is a global, so the test restores it for the tests that follow.
  const int32_t saved = VolumeAmbiente;
  VolumeAmbiente = 0;
  EXPECT_EQ(FEngine->PlaySomAmbiente(Tone("rain.ogg"), true, 1.0f), -1);
  EXPECT_TRUE(FEngine->FSonsAmbiente.empty());
  VolumeAmbiente = saved;
}

TEST_F(Ambient, StreamsPlayOnlyAtAVolumeAboveZero) {
  const std::string voice = Tone("voice.ogg");
  // A volume of 0 returns -1 without starting the stream.
  EXPECT_EQ(FEngine->PlayStream(voice, false, 0), -1);
  const int id = FEngine->PlayStream(voice, true, 0.5f);
  ASSERT_GE(id, 1);
  EXPECT_TRUE(StreamPlaying(id));
  FEngine->StopStream(id);
  EXPECT_FALSE(StreamPlaying(id));

  const int first = FEngine->PlayStream(voice, true, 2.0f);
  const int second = FEngine->PlayStream(voice, true, 1.0f);
  FEngine->StopAllStream();
  EXPECT_FALSE(StreamPlaying(first));
  EXPECT_FALSE(StreamPlaying(second));
}

}  // namespace
}  // namespace audio_test
