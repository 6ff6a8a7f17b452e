// What is heard, rendered through the loopback device: music volumes, a cross-fade, and effects
// placed in stereo by their screen position.
#include "audio/game_fixture.h"
#include "platform/bsl_sound.h"

#include <gtest/gtest.h>

#include <vector>

namespace audio_test {
namespace {

using sound_test::RenderPeaks;
using sound_test::TPeaks;

float Loudest(const TPeaks& peaks) { return std::max(peaks.Left, peaks.Right); }

using HeardMusic = TEngineLoopbackTest;

TEST_F(HeardMusic, PercentVolumesMapToGains) {
  FEngine->LoadMusic("menu", Tone("menu.ogg", 2.0));
  FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f);
  RenderPeaks(0.2, kRate);
  const float full = Loudest(RenderPeaks(0.3, kRate));
  ASSERT_GT(full, 0.2f);
  for (const int percent : {50, 25}) {
    FEngine->SetMusicVolume(percent);
    RenderPeaks(0.1, kRate);  // past the mixer's gain ramp
    EXPECT_NEAR(Loudest(RenderPeaks(0.3, kRate)) / full, percent / 100.0f, 0.03f) << percent;
  }
}

// The old track fades out to silence before the new one rises; the new one is quieter (a quarter
// against a half of full scale), so each is known by its level.
TEST_F(HeardMusic, CrossFadeFromOneTrackToAnother) {
  FEngine->LoadMusic("menu", Tone("menu.ogg", 2.0, 0.5f));
  FEngine->LoadMusic("kingdom", Tone("kingdom.ogg", 2.0, 0.25f));
  FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f);
  RenderPeaks(0.2, kRate);
  const float menu = Loudest(RenderPeaks(0.2, kRate));
  ASSERT_GT(menu, 0.2f);

  FEngine->PlayMusic("kingdom", true, 2.0f, 1.0f, true, 1.0f);
  std::vector<float> levels;  // one per 0.1 s
  for (int window = 0; window < 40; ++window) {
    Advance(*FEngine, 0.1f);
    levels.push_back(Loudest(RenderPeaks(0.1, kRate)) / menu);
  }
  // At speed 2 the menu loses 0.05 per 0.1 s and stops at 0.1, after 1.8 s.
  EXPECT_NEAR(levels[3], 0.8f, 0.05f);
  EXPECT_NEAR(levels[11], 0.4f, 0.05f);
  // Then the kingdom starts silent and rises by 0.05 per 0.1 s to full volume.
  EXPECT_LT(levels[18], 0.05f);
  EXPECT_LT(levels[24], levels[29]);
  EXPECT_LT(levels[29], levels[34]);
  EXPECT_NEAR(levels[39], 0.5f, 0.05f) << "the kingdom at full volume";
}

using HeardEffects = TGameFixture<sound_test::TLoopbackTest>;

TEST_F(HeardEffects, PlaySfxPlacesTheScreenEdgesLeftAndRight) {
  FGame->SetSFXVolume(100);
  FGame->CarregaSfx("musicsfx/sfx/boom.ogg", "boom");
  struct TCase {
    float X;
    bool LeftLouder, RightLouder;
  } const cases[] = {{0, true, false}, {512, false, false}, {1024, false, true}};
  for (const TCase& each : cases) {
    SCOPED_TRACE(each.X);
    ASSERT_GE(FGame->PlaySfx("boom", each.X, 384), 0);
    const TPeaks peaks = RenderPeaks(0.1, kRate);
    ASSERT_GT(Loudest(peaks), 0.1f);
    if (each.LeftLouder) EXPECT_GT(peaks.Left, 4 * peaks.Right);
    if (each.RightLouder) EXPECT_GT(peaks.Right, 4 * peaks.Left);
    if (!each.LeftLouder && !each.RightLouder) EXPECT_NEAR(peaks.Left / peaks.Right, 1.0f, 0.05f);
    FGame->StopAllSfx();
    FGame->MusicSfxEngine->Update(0.06f);
  }
}

}  // namespace
}  // namespace audio_test
