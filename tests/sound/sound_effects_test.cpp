// Effects: instances, stop selections, volume ids and defaults, and what the mix makes of them.
#include "platform/bsl_sound.h"
#include "platform/internal/bsl_sound_effect.h"
#include "sound/sound_test_support.h"

#include <gtest/gtest.h>

namespace sound_test {
namespace {

// The gain starts at -1, so a failed query stays recognisable. Sources.at throws for an instance
// index past the sound's sources.
float Gain(const bslTSound* sound, int instance) {
  float gain = -1;
  alGetSourcef(sound->Sources.at(static_cast<size_t>(instance)).Name(), AL_GAIN, &gain);
  return gain;
}

bool Playing(bslTSound* sound, int instance) { return snd_Get(sound, instance, SND_INFO_PLAYING) == 1; }

class SoundEffects : public TSoundTest {
 protected:
  void SetUp() override {
    TSoundTest::SetUp();
    // A quarter-second tone is loaded with 8 instances, and the tests below count on exactly 8.
    FPath = WriteSine("effect.ogg", TSine{.Seconds = 0.25});
    FSound = snd_LoadFromFile(FPath, 8);
    ASSERT_NE(FSound, nullptr);
  }
  std::string FPath;
  bslTSound* FSound = nullptr;
};

TEST_F(SoundEffects, NinthOverlappingPlayIsDroppedAndAStoppedInstanceIsReused) {
  // Looped plays take instances 0 to 7 in order. The ninth finds none free and returns -1.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(snd_Play(FSound, true), i);
  EXPECT_EQ(snd_Play(FSound, true), -1);

  // Stopping instance 3 frees only that instance. The next play reuses it with its own looped
  // flag, while instance 2 keeps looping.
  snd_Stop(FSound, 3);
  EXPECT_FALSE(Playing(FSound, 3));
  EXPECT_TRUE(Playing(FSound, 2));
  EXPECT_EQ(snd_Play(FSound, false), 3);
  EXPECT_EQ(snd_Get(FSound, 3, SND_INFO_LOOPED), 0);
  EXPECT_EQ(snd_Get(FSound, 2, SND_INFO_LOOPED), 1);

  // Both selections stop all eight instances here, because all eight are playing. After each stop,
  // numbering restarts at instance 0.
  for (int id : {SND_PLAYING_INSTANCES, SND_ALL_INSTANCES}) {
    snd_Stop(FSound, id);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Playing(FSound, i)) << "stop " << id << ", instance " << i;
    EXPECT_EQ(snd_Play(FSound, true), 0);
    EXPECT_EQ(snd_Play(FSound, true), 1);
  }
}

TEST_F(SoundEffects, GetReportsDurationAndZeroForAnythingElse) {
  // The length is in milliseconds: 0.25 × 22050 rounds to 5513 frames, which is about 250.02 ms.
  EXPECT_NEAR(snd_Get(FSound, 0, SND_INFO_LENGTH), 250, 1);
  // Instance 8 lies past the last of 8 and instance -1 is outside the range. Percent is not
  // reported for effects, and 99 is no known query, so all four give 0.
  EXPECT_EQ(snd_Get(FSound, 8, SND_INFO_PLAYING), 0);
  EXPECT_EQ(snd_Get(FSound, -1, SND_INFO_LENGTH), 0);
  EXPECT_EQ(snd_Get(FSound, 0, SND_INFO_PERCENT), 0);
  EXPECT_EQ(snd_Get(FSound, 0, 99), 0);
}

TEST_F(SoundEffects, AOneShotInstanceStopsByItselfAtItsEnd) {
  ASSERT_EQ(snd_Play(FSound), 0);
  EXPECT_TRUE(Playing(FSound, 0));
  // The 0.25 s tone should end well inside the 5 s limit.
  EXPECT_TRUE(WaitFor([&] { return !Playing(FSound, 0); }, 5));
}

TEST_F(SoundEffects, VolumeIdsReachTheRightInstancesAndSetTheDefault) {
  // Instances 0 and 1 play at volume 1; instance 1 is then stopped, so only instance 0 is playing.
  ASSERT_EQ(snd_Play(FSound, true, 0, 0, 0, 1), 0);
  ASSERT_EQ(snd_Play(FSound, true, 0, 0, 0, 1), 1);
  snd_Stop(FSound, 1);

  // With a null sound, SND_PLAYING_SOURCES changes only the instances that are playing, and the
  // default volume stays as it was.
  snd_SetVolume(nullptr, SND_PLAYING_SOURCES, 0.5f);
  EXPECT_FLOAT_EQ(Gain(FSound, 0), 0.5f);
  EXPECT_FLOAT_EQ(Gain(FSound, 1), 1.0f) << "only playing instances change";
  ASSERT_EQ(snd_Play(FSound, true), 1);
  EXPECT_FLOAT_EQ(Gain(FSound, 1), 1.0f) << "-2 leaves the default alone";

  // SND_ALL_SOURCES sets stopped instances such as 7 too, and it also becomes the default for
  // later plays.
  snd_SetVolume(nullptr, SND_ALL_SOURCES, 0.25f);
  for (int i : {0, 1, 7}) EXPECT_FLOAT_EQ(Gain(FSound, i), 0.25f) << i;
  ASSERT_EQ(snd_Play(FSound, true), 2);
  EXPECT_FLOAT_EQ(Gain(FSound, 2), 0.25f) << "volume -1 plays at the new default";
  ASSERT_EQ(snd_Play(FSound, true, 0, 0, 0, 0.8f), 3);
  EXPECT_FLOAT_EQ(Gain(FSound, 3), 0.8f);

  // Setting a volume on a sound with an instance number changes only that instance.
  snd_SetVolume(FSound, 2, 0.1f);
  EXPECT_FLOAT_EQ(Gain(FSound, 2), 0.1f);
  EXPECT_FLOAT_EQ(Gain(FSound, 3), 0.8f);
  // A volume of -1 puts instances back to the default, which is 0.25 at this point.
  snd_SetVolume(FSound, SND_PLAYING_INSTANCES, -1);
  for (int i : {0, 1, 2, 3}) EXPECT_FLOAT_EQ(Gain(FSound, i), 0.25f) << i;
  // SND_ALL_INSTANCES on one sound reaches its stopped instances as well.
  snd_SetVolume(FSound, SND_ALL_INSTANCES, 0.6f);
  EXPECT_FLOAT_EQ(Gain(FSound, 7), 0.6f);
  ASSERT_EQ(snd_Play(FSound, true), 4);
  EXPECT_FLOAT_EQ(Gain(FSound, 4), 0.25f) << "a volume on one sound is not the default";
}

TEST_F(SoundEffects, SoundsThatCannotLoadAreLoggedAndPlayNothing) {
  const std::string missing = FTemp.Path("missing.ogg");
  // A file of 300 bytes of 0x5a exists but is not a valid Ogg file, so it logs a different message
  // from the missing file.
  const std::string noise = FTemp.Write("noise.ogg", std::vector<uint8_t>(300, 0x5a));
  EXPECT_EQ(snd_LoadFromFile(missing), nullptr);
  EXPECT_EQ(snd_LoadFromFile(noise), nullptr);
  EXPECT_EQ(snd_Play(nullptr), -1);
  EXPECT_NE(LogText().find("Cannot read \"" + missing + "\""), std::string::npos);
  EXPECT_NE(LogText().find("Unable to load sound: \"" + noise + "\""), std::string::npos);
}

TEST_F(SoundEffects, DeletingASoundClearsTheCallersReference) {
  ASSERT_EQ(snd_Play(FSound, true), 0);
  // snd_Del sets the caller's pointer to null, so the second call receives a null pointer and must
  // do nothing.
  snd_Del(FSound);
  EXPECT_EQ(FSound, nullptr);
  snd_Del(FSound);
}

// What is heard: rendered through the loopback device.
class SoundEffectsHeard : public TLoopbackTest {
 protected:
  void SetUp() override {
    TLoopbackTest::SetUp();
    // The tone is written at the loopback device's rate.
    FSound = snd_LoadFromFile(WriteSine("tone.ogg", TSine{.Seconds = 0.5, .Rate = kRate}));
    ASSERT_NE(FSound, nullptr);
  }
  // The sound plays looped at position x, then 0.2 s of the mix is measured and every instance is
  // stopped before the next call.
  TPeaks PlayAndRender(float x, float volume) {
    EXPECT_GE(snd_Play(FSound, true, x, 0, 0, volume), 0);
    const TPeaks peaks = RenderPeaks(0.2, kRate);
    snd_Stop(FSound, SND_ALL_INSTANCES);
    RenderPeaks(0.04, kRate);  // lets the stop reach the mixer
    return peaks;
  }
  bslTSound* FSound = nullptr;
};

TEST_F(SoundEffectsHeard, PositionPlacesTheSoundLeftOrRight) {
  const TPeaks left = PlayAndRender(-1, 1);
  const TPeaks right = PlayAndRender(1, 1);
  const TPeaks centre = PlayAndRender(0, 1);
  // A sound placed fully left must peak at more than three times its right channel, and the same
  // holds mirrored for the right.
  EXPECT_GT(left.Left, 3 * left.Right);
  EXPECT_GT(right.Right, 3 * right.Left);
  // A centred sound has channels within 5 % of each other and must also be clearly audible.
  EXPECT_NEAR(centre.Left, centre.Right, 0.05f * centre.Left);
  EXPECT_GT(centre.Left, 0.1f);
}

TEST_F(SoundEffectsHeard, VolumeScalesTheSignal) {
  const TPeaks full = PlayAndRender(0, 1);
  const TPeaks half = PlayAndRender(0, 0.5f);
  // The default is set to 0.25 before the play with volume -1, which then uses it.
  snd_SetVolume(nullptr, SND_ALL_SOURCES, 0.25f);
  const TPeaks byDefault = PlayAndRender(0, -1);
  ASSERT_GT(full.Left, 0.1f);
  // Peak ratios are compared with ±0.05 to allow for mixing and rendering steps.
  EXPECT_NEAR(half.Left / full.Left, 0.5f, 0.05f);
  EXPECT_NEAR(byDefault.Left / full.Left, 0.25f, 0.05f);
}

}  // namespace
}  // namespace sound_test
