// Video layers playing encoded clips on the offscreen window, their sound track through the game's sound
// manager on the null device, and the script functions that drive them.
#include "audio/GuiSound.h"
#include "audio/MusicSFX.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiLabel.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiLayerVideo.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "platform/bsl_log.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_sound.h"
#include "platform/bsl_video.h"
#include "platform/bsl_window.h"
#include "platform/internal/bsl_theora_decoder.h"
#include "sound/media_fixtures.h"
#include "support/render_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using bsl::test::ColorNear;
using sound_test::TRGB;

constexpr int kVideoWidth = 48;
constexpr int kVideoHeight = 32;
constexpr float kFrame = 1.0f / 30;  // a GUI frame; the clip runs at 10 frames a second

const std::vector<TRGB> kColours = {{220, 30, 30}, {30, 200, 40}, {40, 50, 210}, {240, 240, 240}, {200, 180, 40}};

class VideoLayer : public bsl::test::TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    ASSERT_TRUE(log_Init(FTemp.Path(FLogName)));
    ASSERT_TRUE(snd_Init());
    FClip = sound_test::EncodeColourVideo({.Width = kVideoWidth, .Height = kVideoHeight, .Frames = kColours});
    ASSERT_FALSE(FClip.empty());
    std::filesystem::create_directories(FTemp.Path("data/videos"));
    FTemp.Write("data/videos/clip.ogv", FClip);
    // The sound track outlasts the picture, so only the layer can stop it.
    FTemp.Write("data/videos/clip.ogg", sound_test::EncodeSineOgg({.Seconds = 5}));
    FSound = std::make_unique<TGuiSound>(FManager);
    FGame = std::make_unique<TJWLHiddenObjectGame>(&FGui, "Ardentine", FTemp.Path("data"), FTemp.Path("save"));
    FGui.SetHOGame(FGame.get());
    FGui.SetSoundEngine(FSound.get());
    FGui.SetViewport({0, 0, Width, Height});
    FGui.Script().OnPrint = [this](TJWLScript&, const std::string& text) { FPrinted.push_back(text); };
    FGui.Script().OnError = [this](TJWLScript&, const std::string& text) { FPrinted.push_back("error " + text); };
    FGui.Script().RunString("completions = 0 function Done() completions = completions + 1 end");
    FLayer = &Add<TJWLLayerVideo>("clip");
    FLayer->SetWidth(kVideoWidth);
    FLayer->SetHeight(kVideoHeight);
  }
  void TearDown() override {
    FGui.GetRoot().Clear();
    FGui.SetSoundEngine(nullptr);
    FGame.reset();
    FSound.reset();
    snd_Free();
    log_Close();
    TRenderFixture::TearDown();
  }

  template <class T>
  T& Add(const std::string& name) {
    auto& control = static_cast<T&>(FGui.GetRoot().Controls().Add(std::make_unique<T>(FGui)));
    control.SetName(name);
    return control;
  }
  // One frame of the game: update, then draw; the colour at the layer's centre.
  uint32_t Frame() {
    FGui.Update(kFrame);
    scr_Clear();
    FGui.Render();
    return Pixel(kVideoWidth / 2, kVideoHeight / 2);
  }
  int Completions() {
    FPrinted.clear();
    FGui.Script().RunString("Print(completions)");
    return FPrinted.empty() ? -1 : std::stoi(FPrinted.back());
  }
  // What the log holds since the last call.
  std::string LogText() {
    log_Close();
    const std::string text = sound_test::ReadText(FTemp.Path(FLogName));
    FLogName = "log" + std::to_string(++FLogCount) + ".txt";
    log_Init(FTemp.Path(FLogName));
    return text;
  }
  // Each frame of the clip as the decoder gives it, at the centre.
  std::vector<uint32_t> DecodedCentres() const {
    bsl::TTheoraDecoder decoder;
    EXPECT_TRUE(decoder.Open(FClip));
    std::vector<uint32_t> centres;
    bsl::TImage image;
    while (decoder.DecodeNext(&image))
      centres.push_back(image.Pixels[static_cast<size_t>(kVideoHeight / 2 * kVideoWidth + kVideoWidth / 2)]);
    return centres;
  }

  sound_test::TTempFolder FTemp;
  std::vector<uint8_t> FClip;
  TMusicSFXEngine FManager;
  std::unique_ptr<TGuiSound> FSound;
  TJWLGuiEngineEX FGui;
  std::unique_ptr<TJWLHiddenObjectGame> FGame;
  TJWLLayerVideo* FLayer = nullptr;
  std::vector<std::string> FPrinted;
  std::string FLogName = "log.txt";
  int FLogCount = 0;
};

// The whole clip plays once: every decoded frame reaches the screen in order, the layer completes at the
// last one, the script hears it once, and the sound track stops with the picture.
TEST_F(VideoLayer, PlaysToItsEndOnceWithItsSoundTrack) {
  FLayer->SetOnVideoCompleted("Done");
  FLayer->SetVideo("videos/clip.ogv");
  ASSERT_NE(FLayer->Stream(), nullptr);
  EXPECT_EQ(FLayer->GetVideoWidth(), kVideoWidth);
  EXPECT_EQ(FLayer->GetVideoHeight(), kVideoHeight);
  FLayer->SetLooped(false);
  FLayer->Play(true, 0);
  const int sound = FLayer->SoundStream();
  ASSERT_GE(sound, 1);
  EXPECT_EQ(snd_Get(nullptr, sound, SND_INFO_PLAYING), 1);

  const std::vector<uint32_t> decoded = DecodedCentres();
  ASSERT_EQ(decoded.size(), kColours.size());
  std::vector<uint32_t> shown;
  int framesToEnd = 0;
  while (!FLayer->Completed() && framesToEnd < 100) {
    const uint32_t centre = Frame();
    if (shown.empty() || !ColorNear(centre, shown.back(), 4)) shown.push_back(centre);
    ++framesToEnd;
  }
  ASSERT_TRUE(FLayer->Completed());
  ASSERT_EQ(shown.size(), decoded.size());
  for (size_t i = 0; i < decoded.size(); ++i) EXPECT_TRUE(ColorNear(shown[i], decoded[i], 3)) << "frame " << i;
  // 0.4 s into a 0.5 s clip the last frame is due.
  EXPECT_NEAR(framesToEnd * kFrame, 0.4, kFrame * 1.5);
  EXPECT_FALSE(FLayer->Active());
  EXPECT_EQ(FLayer->SoundStream(), -1);
  EXPECT_EQ(snd_Get(nullptr, sound, SND_INFO_PLAYING), 0);

  // It stays on its last frame and completes no more.
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(ColorNear(Frame(), decoded.back(), 3));
  EXPECT_EQ(Completions(), 1);
}

// A looped clip wraps to its start and never completes; Jump ends it at once, with its sound.
TEST_F(VideoLayer, LoopsUntilJumpedOver) {
  FLayer->SetOnVideoCompleted("Done");
  FLayer->SetVideo("videos/clip.ogv");
  FLayer->Play(true, 0);
  const int sound = FLayer->SoundStream();
  const std::vector<uint32_t> decoded = DecodedCentres();
  for (int i = 0; i < 18; ++i) Frame();  // with the next, 0.63 s: 0.13 s into the second pass
  EXPECT_TRUE(ColorNear(Frame(), decoded[1], 3));
  EXPECT_FALSE(FLayer->Completed());

  FLayer->Jump();
  EXPECT_TRUE(FLayer->Completed());
  EXPECT_EQ(snd_Get(nullptr, sound, SND_INFO_PLAYING), 0);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FALSE(FLayer->Visible()) << "faded out";
  EXPECT_EQ(Completions(), 1);
}

// A delayed start keeps the layer hidden and the clip on its first frame until the delay has run out.
TEST_F(VideoLayer, ADelayedPlayStartsWhenTheDelayRunsOut) {
  FLayer->SetVideo("videos/clip.ogv");
  FLayer->SetVisible(false);
  FLayer->Play(true, 0.2f);
  EXPECT_EQ(FLayer->SoundStream(), -1);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(FLayer->Visible());
  EXPECT_EQ(FLayer->Stream()->Frame, 1);
  for (int i = 0; i < 2; ++i) Frame();
  EXPECT_TRUE(FLayer->Visible());
  EXPECT_GE(FLayer->SoundStream(), 1);
}

// A file that cannot be played leaves the layer empty and completed, once, with a line in the log, and the
// frame goes on being drawn.
TEST_F(VideoLayer, AFileThatCannotBePlayedCompletesTheLayerEmpty) {
  std::vector<uint8_t> cut = FClip;
  cut.resize(cut.size() / 8);
  FTemp.Write("data/videos/cut.ogv", cut);
  FTemp.Write("data/videos/tone.ogv", sound_test::EncodeSineOgg({.Seconds = 0.2}));
  FTemp.Write("outside.ogv", FClip);
  const struct {
    const char* Name;
    const char* Logged;
  } cases[] = {
      {"videos/missing.ogv", "Cannot read"},
      {"videos/cut.ogv", "Unable to open video"},
      {"videos/tone.ogv", "Unable to open video"},
      {"../outside.ogv", "Video outside the data folder refused"},
      {"videos\\..\\..\\outside.ogv", "Video outside the data folder refused"},
      {"/etc/passwd", "Video outside the data folder refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    FGui.Script().RunString("completions = 0");
    FLayer->SetOnVideoCompleted("Done");
    FLayer->SetVideo(c.Name);
    FLayer->Play(true, 0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ColorNear(Frame(), 0xFF000000));
    EXPECT_EQ(FLayer->Stream(), nullptr);
    EXPECT_TRUE(FLayer->Completed());
    EXPECT_EQ(FLayer->SoundStream(), -1);
    EXPECT_EQ(FLayer->GetVideoWidth(), 0);
    EXPECT_EQ(Completions(), 1);
    const std::string log = LogText();
    EXPECT_NE(log.find(c.Logged), std::string::npos) << log;
    EXPECT_EQ(log.find("Video layer clip has nothing to play"), log.rfind("Video layer clip has nothing to play"))
        << "tried once: " << log;
  }
}

// The layer runs only while it and its two parents are visible; hiding the grandparent closes the clip,
// showing it again reopens it.
TEST_F(VideoLayer, RunsOnlyWhileItsParentsAreVisible) {
  auto& outer = Add<TJWLContainer>("outer");
  auto& inner = static_cast<TJWLContainer&>(outer.Controls().Add(std::make_unique<TJWLContainer>(FGui)));
  FLayer->SetParent(inner);
  FLayer->SetVideo("videos/clip.ogv");
  Frame();
  Frame();
  ASSERT_NE(FLayer->Stream(), nullptr);
  const double time = FLayer->Stream()->Time;
  inner.SetVisible(false);
  Frame();
  ASSERT_NE(FLayer->Stream(), nullptr);
  EXPECT_EQ(FLayer->Stream()->Time, time) << "paused while the parent is hidden";
  inner.SetVisible(true);
  outer.SetVisible(false);
  Frame();
  EXPECT_EQ(FLayer->Stream(), nullptr);
  outer.SetVisible(true);
  Frame();
  ASSERT_NE(FLayer->Stream(), nullptr);
  EXPECT_EQ(FLayer->Stream()->Frame, 1);
}

// The script functions and the layer's script properties; arguments of the wrong type are ignored or refused.
TEST_F(VideoLayer, ScriptFunctionsAndProperties) {
  FLayer->SetVideo("videos/clip.ogv");
  FLayer->SetActive(false);
  Add<TJWLLabel>("label");
  FGui.Init(false);
  const struct {
    const char* Script;
    const char* Printed;  // the error's start, else the printed values joined by commas
  } cases[] = {
      {"PlayVideo()", "error "},
      {"PlayVideo({})", "error "},
      {"JumpVideo()", "error "},
      {"PlayVideo('nothing') JumpVideo('nothing') Print('quiet')", "quiet"},
      {"PlayVideo('label') JumpVideo('label') Print('quiet')", "quiet"},
      {"PlayVideo('clip', 'soon', 3) Print(clip.Active, clip.Visible)", "true,true"},
      {"Print(clip.VideoWidth, clip.VideoHeight)", "48,32"},
      {"clip.Active = false Print(clip.Active)", "false"},
      {"clip.VideoWidth = 3", "error "},
  };
  for (const auto& c : cases) {
    FPrinted.clear();
    FGui.Script().RunString(c.Script);
    std::string printed;
    for (const std::string& text : FPrinted) printed += (printed.empty() ? "" : ",") + text;
    EXPECT_EQ(printed.rfind(c.Printed, 0), 0u) << c.Script << " gave " << printed;
  }
  EXPECT_TRUE(FLayer->Looped()) << "a looped flag that is no boolean is ignored";

  FGui.Script().RunString("PlayVideo('clip', 0.5, false)");
  EXPECT_FALSE(FLayer->Looped());
  EXPECT_EQ(FLayer->SoundStream(), -1) << "waits for its delay";
  FGui.Script().RunString("JumpVideo('clip')");
  EXPECT_TRUE(FLayer->Completed());
}

}  // namespace
