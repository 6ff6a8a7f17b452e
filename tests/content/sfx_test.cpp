// The synthesised effects: every one the game registers loads through the platform's sound loader with a sane
// length, synthesises to the same bytes again, and sounds right: unclipped, centred, starting at once, as loud
// as the others, and with the body of an impact where small speakers play it.
#include "content_paths.h"
#include "sound_measures.h"
#include "tool_run.h"

#include "platform/bsl_sound.h"
#include "platform/formats/bsl_sound_decoder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {

// Every effect file the game loads at start, with the longest it may reasonably last.
struct TEffect {
  std::string Name;
  double MaxMilliseconds;
};

const std::vector<TEffect> kEffects = {
    {"sfx-click", 300},
    {"sfx-token-move", 600},
    {"sfx-wrong-move", 800},
    {"sfx-token-click", 300},
    {"sfx-frame-show", 800},
    {"sfx-match-token1", 1200},
    {"sfx-bonus-powerup-create", 1200},
    {"sfx-bonus-powerup-used", 1000},
    {"sfx-collect-gold-tile", 800},
    {"sfx-breaking-metal-tile", 1200},
    {"sfx-level-start-jingle", 2500},
    {"sfx-level-finished-jingle", 3000},
    {"sfx-key-unlock-padlock", 1200},
    {"sfx-shuffle-ready", 1000},
    {"sfx-shuffle-used", 1200},
    {"sfx-powerup-ready", 1000},
    {"sfx-powerup-axe", 1200},
    {"sfx-powerup-bomb", 1500},
    {"sfx-powerup-bow-and_arrow", 1200},
    {"sfx-powerup-mega-bomb", 2500},
    {"sfx-task-complete", 1200},
    {"sfx-breaking-box-tile", 1000},
    {"sfx-breaking-rock-tile", 1200},
    {"sfx-breaking-chain-tile", 1000},
    {"sfx-breaking-ice-tile", 1000},
    {"sfx-fuse-bomb", 2000},
    {"sfx-bomb-explode", 2000},
    {"sfx-construction-animation", 2000},
    {"sfx-building-icon-buy", 1200},
    {"sfx-building-icon-no-gold", 800},
    {"sfx-collect-gold-chest", 1500},
    {"sfx-mouse-hover", 200},
    {"sfx-results-coin-falling", 1200},
    {"sfx-unlocked-awards", 2000},
};

std::string EffectPath(const std::string& name) { return kDataFolder + "musicsfx/sfx/" + name + ".ogg"; }
std::string SourcePath(const std::string& name) { return std::string(ARDENTINE_SFX_CONTENT) + "/" + name + ".sfx"; }

class GameEffects : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(snd_Init()) << "the null sound device opens under ctest"; }
  void TearDown() override { snd_Free(); }
};

TEST_F(GameEffects, EachLoadsThroughThePlatformWithASaneLength) {
  for (const TEffect& effect : kEffects) {
    bslTSound* sound = snd_LoadFromFile(EffectPath(effect.Name), 8);
    ASSERT_NE(sound, nullptr) << effect.Name;
    const double milliseconds = snd_Get(sound, 0, SND_INFO_LENGTH);
    EXPECT_GE(milliseconds, 20) << effect.Name;
    EXPECT_LE(milliseconds, effect.MaxMilliseconds) << effect.Name;
    snd_Del(sound);
  }
}

// A mean above this (0.3 % of full scale) is an offset a speaker turns into a thump at the start and the end.
constexpr double kMaxDcOffset = 0.003;
// The ear hears 20 ms between a click and its sound as a lag; the start is where the effect first reaches
// -40 dB below full scale.
constexpr double kMaxLeadingSilence = 0.020;
constexpr double kStartLevel = 0.01;
// Every effect's loudest 400 ms, K-weighted, lies in this window: 4 dB wide, so that no effect stands out from
// the others by more than a small step, and low enough that the densest effects reach it without clipping.
constexpr double kQuietestLufs = -20;
constexpr double kLoudestLufs = -16;
// The pointer crossing a button is a soft tick under everything else: it comes many times a minute, and at the
// common level it would nag. It keeps to the same window this many decibels lower.
const std::map<std::string, double> kQuieterByDesign = {{"sfx-mouse-hover", 8}};
// Laptop and phone speakers play little below 200 Hz: an impact keeps most of its energy above it, so that it
// is heard there as well as on headphones.
constexpr double kBassFrequency = 200;
constexpr double kMaxBassShare = 0.5;
const std::vector<std::string> kImpacts = {"sfx-bomb-explode",       "sfx-powerup-bomb",
                                           "sfx-powerup-mega-bomb",  "sfx-powerup-axe",
                                           "sfx-breaking-rock-tile", "sfx-breaking-box-tile"};

struct TDecoded {
  std::vector<double> Samples;
  int Rate = 0;
};

TDecoded Decode(const std::string& name) {
  auto decoder = bsl::OpenSoundDecoder(".ogg", ReadBytes(EffectPath(name)));
  if (decoder == nullptr) return {};
  EXPECT_EQ(decoder->Channels(), 1) << name;
  EXPECT_EQ(decoder->SampleRate(), 44100) << name;
  const int rate = decoder->SampleRate();
  return {Normalised(bsl::DecodeAll(*decoder)), rate};
}

TEST(GameEffectFiles, AreMonoUnclippedCentredAndStartAtOnce) {
  for (const TEffect& effect : kEffects) {
    SCOPED_TRACE(effect.Name);
    const TDecoded sound = Decode(effect.Name);
    ASSERT_FALSE(sound.Samples.empty());
    double peak = 0;
    for (const double sample : sound.Samples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.1) << "audible";
    EXPECT_LT(peak, 32767.0 / 32768) << "not clipped";
    EXPECT_LE(std::abs(DcOffset(sound.Samples)), kMaxDcOffset) << "DC offset";
    EXPECT_LE(LeadingSilence(sound.Samples, sound.Rate, kStartLevel), kMaxLeadingSilence) << "silent start";
  }
}

TEST(GameEffectFiles, AreEquallyLoud) {
  for (const TEffect& effect : kEffects) {
    const TDecoded sound = Decode(effect.Name);
    ASSERT_FALSE(sound.Samples.empty()) << effect.Name;
    const double loudness = MomentaryLoudnessMax(sound.Samples, sound.Rate);
    std::printf("%-28s %6.1f LUFS, %4.0f %% below %.0f Hz\n", effect.Name.c_str(), loudness,
                100 * EnergyShareBelow(sound.Samples, sound.Rate, kBassFrequency), kBassFrequency);
    const auto quieter = kQuieterByDesign.find(effect.Name);
    const double lower = quieter == kQuieterByDesign.end() ? 0 : quieter->second;
    EXPECT_GE(loudness, kQuietestLufs - lower) << effect.Name << " is too quiet beside the others";
    EXPECT_LE(loudness, kLoudestLufs - lower) << effect.Name << " is too loud beside the others";
  }
}

TEST(GameEffectFiles, ImpactsHaveTheirBodyAboveTheBass) {
  for (const std::string& name : kImpacts) {
    const TDecoded sound = Decode(name);
    ASSERT_FALSE(sound.Samples.empty()) << name;
    EXPECT_LE(EnergyShareBelow(sound.Samples, sound.Rate, kBassFrequency), kMaxBassShare)
        << name << " is mostly bass, which small speakers do not play";
  }
}

TEST(SfxSynth, MakesTheBuiltBytesAgainFromEverySource) {
  TTempDir dir;
  for (const TEffect& effect : kEffects) {
    const std::string output = dir.Path(effect.Name + ".ogg");
    const TToolResult run = RunTool(ARDENTINE_SFX_SYNTH, {SourcePath(effect.Name), output});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(ReadBytes(output), ReadBytes(EffectPath(effect.Name))) << effect.Name;
  }
}

// A parameter file with one fault is refused with the line and column it is on, and nothing is written.
TEST(SfxSynth, RefusesFaultyParameterFilesNamingTheLine) {
  struct TCase {
    std::string Text;
    std::string Message;
  };
  const std::vector<TCase> cases = {
      {"voice\n  wave sine\n  colour red\nend\n", "bad.sfx:3:3: unknown voice setting \"colour\""},
      {"voice\n  notes C5 H5\nend\n", "bad.sfx:2:12: \"H5\" is not a note"},
      {"voice\n  freq 440 -> \nend\n", "bad.sfx:2:8: expects a value or \"from -> to\""},
      {"voice\n  wave sine\n", "the last voice has no \"end\""},
      {"peak 1.5\nvoice\nend\n", "bad.sfx:1:6: peak must lie in (0, 0.95]"},
      {"voice\n  volume 0\nend\n", "the effect is silent"},
      {"# nothing but a comment\n", "no voice"},
  };
  TTempDir dir;
  for (const TCase& test : cases) {
    std::ofstream(dir.Path("bad.sfx")) << test.Text;
    const TToolResult run = RunTool(ARDENTINE_SFX_SYNTH, {dir.Path("bad.sfx"), dir.Path("bad.ogg")});
    EXPECT_NE(run.ExitCode, 0) << test.Text;
    EXPECT_NE(run.Output.find(test.Message), std::string::npos) << run.Output;
    EXPECT_TRUE(ReadBytes(dir.Path("bad.ogg")).empty()) << test.Text;
  }
}

}  // namespace
