// Sound effects through the engine: registration by lower-case name, eight instances, the repeat
// throttle and the volume effects play at.
#include "audio/audio_fixture.h"
#include "platform/bsl_sound.h"

#include <gtest/gtest.h>

namespace audio_test {
namespace {

// The tests change the global GameSfxVolume, so the fixture saves it and restores it in TearDown.
class Effects : public TEngineTest {
 protected:
  void SetUp() override {
    TEngineTest::SetUp();
    FSavedVolume = GameSfxVolume;
    // The mixed-case name "Boom" is stored as "boom", as the first test checks.
    FEngine->LoadSfx("Boom", Tone("boom.ogg", 0.3));
    FEngine->LoadSfx("click", Tone("click.ogg", 0.3));
    ASSERT_EQ(FEngine->FSFXList.size(), 2u);
    FBoom = FEngine->FSFXList[0]->FSound;
    ASSERT_NE(FBoom, nullptr);
  }
  void TearDown() override {
    GameSfxVolume = FSavedVolume;
    TEngineTest::TearDown();
  }
  // Past the repeat throttle.
  void Later() { FEngine->Update(0.06f); }

  int32_t FSavedVolume = 0;
  bslTSound* FBoom = nullptr;
};

TEST_F(Effects, NamesAreStoredAndFoundInLowerCase) {
  EXPECT_EQ(FEngine->FSFXList[0]->FName, "boom");
  for (const char* name : {"boom", "BOOM", "bOoM"}) EXPECT_TRUE(FEngine->SfxLoaded(name)) << name;

  // The second load fails for two reasons: "BOOM" matches "boom" once case is ignored, and
  // "missing.ogg" was never written. Neither load adds an entry.
  FEngine->LoadSfx("BOOM", Tone("other.ogg", 0.1));
  FEngine->LoadSfx("missing", FTemp.Path("missing.ogg"));
  EXPECT_EQ(FEngine->FSFXList.size(), 2u) << "a known name and a missing file are skipped";
  EXPECT_FALSE(FEngine->SfxLoaded("missing"));

  // The arguments are the name, the looped flag, a volume and an x, y position. The call returns
  // the instance index.
  EXPECT_EQ(FEngine->PlaySfx("BoOm", false, 1, 0, 0), 0);
  EXPECT_EQ(snd_Get(FBoom, 0, SND_INFO_PLAYING), 1);
  Later();
  EXPECT_EQ(FEngine->PlaySfx("nothing", false, 1, 0, 0), -1);
}

TEST_F(Effects, TheNinthOverlappingPlayIsDropped) {
  // Each play is looped so that it stays playing, and each is spaced past the throttle. Instances
  // are handed out in order from 0 to 7.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(FEngine->PlaySfx("boom", true, 1, 0, 0), i);
    Later();
  }
  EXPECT_EQ(FEngine->PlaySfx("boom", true, 1, 0, 0), -1);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(snd_Get(FBoom, i, SND_INFO_PLAYING), 1) << i;

  Later();
  FEngine->StopSfx("BOOM");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(snd_Get(FBoom, i, SND_INFO_PLAYING), 0) << i;
  // Once every instance has stopped, the next play gets instance 0 again.
  EXPECT_EQ(FEngine->PlaySfx("boom", true, 1, 0, 0), 0);
}

// After 0.01 s and then 0.04 s, boom is still held back. At 0.06 s it plays again, on instance 1,
// because instance 0 is still busy.
TEST_F(Effects, OneNameIsNotRestartedWithin50Milliseconds) {
  EXPECT_EQ(FEngine->PlaySfx("boom", false, 1, 0, 0), 0);
  FEngine->Update(0.01f);
  EXPECT_EQ(FEngine->PlaySfx("boom", false, 1, 0, 0), -1);
  FEngine->Update(0.03f);
  EXPECT_EQ(FEngine->PlaySfx("boom", false, 1, 0, 0), -1);
  EXPECT_EQ(snd_Get(FBoom, 1, SND_INFO_PLAYING), 0);
  FEngine->Update(0.02f);
  EXPECT_EQ(FEngine->PlaySfx("boom", false, 1, 0, 0), 1);

  EXPECT_EQ(FEngine->PlaySfx("click", false, 1, 0, 0), 0) << "another effect is not held back";
  // After the click, boom is no longer the last effect started, so it plays at once on the next
  // free instance, 2.
  EXPECT_EQ(FEngine->PlaySfx("boom", false, 1, 0, 0), 2) << "only the last effect started is held back";
}

TEST_F(Effects, EffectsPlayAtTheGameEffectVolumeAndPosition) {
  GameSfxVolume = 40;
  // The gain comes from GameSfxVolume, 40 / 100 = 0.4, and ignores the 0.9 passed in. The x and y
  // arguments become the source position, with z set to 0.
  const int instance = FEngine->PlaySfx("boom", false, 0.9f, -0.25f, 0.1f);
  ASSERT_EQ(instance, 0);
  EXPECT_FLOAT_EQ(InstanceGain(FBoom, instance), 0.4f) << "the volume argument is not used";
  const TPosition position = InstancePosition(FBoom, instance);
  EXPECT_FLOAT_EQ(position.X, -0.25f);
  EXPECT_FLOAT_EQ(position.Y, 0.1f);
  EXPECT_FLOAT_EQ(position.Z, 0);
}

TEST_F(Effects, StopAllSfxStopsEveryEffect) {
  FEngine->PlaySfx("boom", true, 1, 0, 0);
  FEngine->PlaySfx("click", true, 1, 0, 0);
  FEngine->StopAllSfx();
  // Only instance 0 of each effect is checked, since each effect was played once.
  for (const auto& sfx : FEngine->FSFXList) EXPECT_EQ(snd_Get(sfx->FSound, 0, SND_INFO_PLAYING), 0) << sfx->FName;
}

}  // namespace
}  // namespace audio_test
