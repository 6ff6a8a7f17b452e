// tutorial_recorder: plays a tutorial scene on its small level through the headless match-3 driver, draws
// every frame with the game's renderer in an offscreen window, and writes an Ogg video (Theora pictures and a
// quiet Vorbis track of the effects the board played). With --sheet it draws each scene's still instead and
// lays them out on one picture. Fixed frame time, seeds and encoder settings: the same scene gives the same
// bytes.
#include "scene.h"
#include "scene_player.h"
#include "sound_track.h"

#include "common/board_art.h"
#include "common/ogg_media_writer.h"
#include "common/tool_args.h"
#include "common/viewer_window.h"
#include "level_compiler/level_board.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlParticleRandom.h"
#include "engine/graphics/jwlPng.h"
#include "engine/graphics/jwlStream.h"
#include "game/globals/Game_Global.h"
#include "game/match3/Board.h"
#include "game/match3/PowerUpArming.h"
#include "platform/bsl_app.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_window.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: tutorial_recorder --data DATA SCENE OUTPUT.ogv\n"
    "       tutorial_recorder --data DATA --sheet OUTPUT.png SCENE...\n"
    "  DATA is the built data folder (the board's atlases, particle effects and sound effects); the second\n"
    "  form draws each scene at its still and lays the stills out, half size, four to a row\n"
    "  --at T1,T2,.. the sheet shows every scene at these times (seconds) instead of its still, one row each\n"
    "  --sounds      lists the sound effects the board played, with their times, on standard output\n";

constexpr int kWidth = 512, kHeight = 384, kFramesPerSecond = 25;
constexpr TVideoFormat kVideo{.Width = kWidth, .Height = kHeight, .FramesPerSecond = kFramesPerSecond,
                              .Quality = 24, .KeyframeShift = 7, .SpeedLevel = 2};
constexpr TAudioFormat kAudio{.Rate = 22050, .Channels = 1, .Quality = 0.0f};
constexpr uint32_t kBackground = 0x1E2A36;
// The same colour as a pixel read back: bytes R, G, B, A in memory.
constexpr uint32_t kSheetBackground = 0xFF362A1E;
// Where the pointer waits before the first move: the lower right of the picture, off a centred board.
constexpr TMatch3Driver::TPoint kPointerRest{kWidth - 40, kHeight - 30};
constexpr int kSheetColumns = 4, kSheetScale = 2;
// The power-up meter, at the picture's lower left, as big as the game's button.
constexpr TRectf kMeter{6, 6 + TPowerUpArming::kBotaoLargura, kHeight - 6 - TPowerUpArming::kBotaoAltura, kHeight - 6};

struct TOptions {
  std::string Data;
  std::string Sheet;
  std::string Output;  // the video
  std::vector<TScene> Scenes;
  std::vector<double> Times;  // the sheet's times for every scene; empty for each scene's still
  bool Sounds = false;
};

class TRecorder {
 public:
  explicit TRecorder(TOptions options) : FOptions(std::move(options)) {}

  void Load() {
    bsl_Enable(CORRECT_RESOLUTION);
    scr_CorrectResolution(kWidth, kHeight);
    LoadBoardImages(FImages, FOptions.Data);
    FCursor = &FImages.LoadImage(FOptions.Data + "images/game_objects.jwlimg", "game_objects");
  }

  void Update(double) {}

  // The whole work happens in the first frame the platform draws: every picture is drawn, read back and
  // handed on before the next one, so the window never shows anything.
  void Draw() {
    if (FDone) return;
    FDone = true;
    if (FOptions.Sheet.empty())
      MakeVideo(FOptions.Scenes.front(), FOptions.Output);
    else
      MakeSheet();
    bsl_Exit();
  }

  void Exit() {}

 private:
  using TFrameSink = std::function<void(const TScenePlayer&, TMatch3Driver&)>;

  std::vector<TSoundCue> Play(const TScene& scene, const TFrameSink& sink) {
    TLevelText level = scene.Level;
    if (!level.Offset)
      level.Offset = std::pair{kWidth / 2 - (level.Columns + 2) * level.CellWidth / 2,
                               kHeight / 2 - (level.Rows + 2) * level.CellHeight / 2};
    const std::vector<uint8_t> bytes = CompileLevel(level, FImages);
    // The particles draw from their own source, seeded from the clock unless told otherwise.
    JWLParticleRandom().Seed(static_cast<uint32_t>(scene.Seed));
    TMatch3Driver driver(FImages, scene.Seed);
    AttachParticleEffects(driver.Engine(), FImages, FOptions.Data);
    driver.LoadLevel(bytes, scene.Mode);
    driver.Board().FPlayLevelStatistics.SetMatchsAcumulados(scene.Charge, nullptr);
    const TMatch3Driver::TPoint meter{static_cast<int32_t>((kMeter.Left + kMeter.Right) / 2),
                                      static_cast<int32_t>((kMeter.Top + kMeter.Bottom) / 2)};
    TScenePlayer player(driver, scene, kFramesPerSecond, kPointerRest, meter);
    player.Play([&] { sink(player, driver); });
    if (FOptions.Sounds)
      for (const TSoundCue& cue : player.Cues()) std::printf("%6.2f %s\n", cue.At, cue.Name.c_str());
    return player.Cues();
  }

  std::vector<uint32_t> DrawFrame(const TScenePlayer& player, TMatch3Driver& driver, bool meter) {
    pr2d_Rect(0, 0, kWidth, kHeight, kBackground, 255, PR2D_FILL);
    driver.Engine().DoDraw();
    driver.Engine().DoDrawFrente();
    const TMatch3Driver::TPoint pointer = player.Pointer();
    if (meter)
      DrawMeterStandIn(FImages, driver.Board(), kMeter,
                       Vector2f(static_cast<float>(pointer.X), static_cast<float>(pointer.Y)));
    // A pressed button shows as a slightly smaller pointer.
    FCursor->Draw(static_cast<float>(pointer.X), static_cast<float>(pointer.Y), "MouseCursor",
                  player.Pressed() ? 0.85f : 1.0f);
    int width = 0, height = 0;
    std::vector<uint32_t> pixels = scr_ReadPixels(width, height);
    if (width != kWidth || height != kHeight)
      throw std::runtime_error("the window is " + std::to_string(width) + " x " + std::to_string(height) +
                               ", not " + std::to_string(kWidth) + " x " + std::to_string(kHeight));
    return pixels;
  }

  void MakeVideo(const TScene& scene, const std::string& output) {
    TOggMediaWriter writer(kVideo, kAudio);
    const std::vector<TSoundCue> cues =
        Play(scene, [&](const TScenePlayer& player, TMatch3Driver& driver) { writer.AddFrame(DrawFrame(player, driver, scene.UsesTools())); });
    writer.AddAudio(MixSoundTrack(cues, scene.Seconds, FOptions.Data, {.Rate = kAudio.Rate}));
    JWLSaveFile(output, writer.Finish());
  }

  // One tile per scene and time, a scene's tiles one after the other.
  void MakeSheet() {
    const int tileWidth = kWidth / kSheetScale, tileHeight = kHeight / kSheetScale;
    const size_t perScene = std::max<size_t>(FOptions.Times.size(), 1);
    const auto count = static_cast<int>(FOptions.Scenes.size() * perScene);
    const int columns = FOptions.Times.empty() ? kSheetColumns : static_cast<int>(perScene);
    const int width = tileWidth * std::min(count, columns);
    const int height = tileHeight * ((count + columns - 1) / columns);
    std::vector<uint32_t> sheet(static_cast<size_t>(width) * static_cast<size_t>(height), kSheetBackground);
    int tile = 0;
    for (const TScene& scene : FOptions.Scenes) {
      const std::vector<double> times = FOptions.Times.empty() ? std::vector<double>{scene.Still} : FOptions.Times;
      Play(scene, [&](const TScenePlayer& player, TMatch3Driver& driver) {
        for (const double time : times)
          if (player.Frame() == std::max(1, static_cast<int>(std::lround(time * kFramesPerSecond)))) {
            Shrink(DrawFrame(player, driver, scene.UsesTools()), sheet, width, (tile % columns) * tileWidth, (tile / columns) * tileHeight);
            ++tile;
          }
      });
    }
    JWLSaveFile(FOptions.Sheet, JWLEncodePng(width, height, sheet));
  }

  // The frame at half size (each pixel the mean of four) into the sheet at (left, top).
  static void Shrink(const std::vector<uint32_t>& frame, std::vector<uint32_t>& sheet, int sheetWidth, int left,
                     int top) {
    for (int y = 0; y < kHeight / kSheetScale; ++y)
      for (int x = 0; x < kWidth / kSheetScale; ++x) {
        uint32_t result = 0xFF000000u;
        for (int channel = 0; channel < 3; ++channel) {
          uint32_t sum = 0;
          for (int dy = 0; dy < kSheetScale; ++dy)
            for (int dx = 0; dx < kSheetScale; ++dx)
              sum += (frame[static_cast<size_t>((y * kSheetScale + dy) * kWidth + x * kSheetScale + dx)] >>
                      (8 * channel)) & 0xFF;
          result |= (sum / (kSheetScale * kSheetScale)) << (8 * channel);
        }
        sheet[static_cast<size_t>((top + y) * sheetWidth + left + x)] = result;
      }
  }

  TOptions FOptions;
  TJWLImageList FImages;
  TJWLImage* FCursor = nullptr;
  bool FDone = false;
};

}  // namespace

int main(int argc, char** argv) {
  TToolArgs args("tutorial_recorder", kUsage, {{"--data", 1}, {"--sheet", 1}, {"--at", 1}, {"--sounds", 0}}, 1, 64);
  if (const auto status = args.Parse(argc, argv)) return *status;
  if (!args.Has("--data")) return args.Refuse("--data is required");
  TOptions options{args.Value("--data"), args.Value("--sheet"), "", {}, {}, args.Has("--sounds")};
  std::istringstream times(args.Value("--at"));
  for (std::string time; std::getline(times, time, ',');) {
    char* end = nullptr;
    options.Times.push_back(std::strtod(time.c_str(), &end));
    if (time.empty() || *end != 0 || !(options.Times.back() >= 0)) return args.Refuse("bad time " + time);
  }
  if (options.Data.back() != '/') options.Data += '/';
  std::vector<std::string> sources = args.Plain();
  if (options.Sheet.empty()) {
    if (sources.size() != 2) return args.Refuse("a video needs one scene and one output");
    options.Output = sources.back();
    sources.pop_back();
  }
  // The scenes are read before any window opens: a fault in one is reported with its line at once.
  for (const std::string& source : sources)
    if (const int status = RunCompiler("tutorial_recorder", source, [&] {
          options.Scenes.push_back(ParseScene(ReadSourceFile(source), source));
        }))
      return status;
  // Never a window on the desktop: the frames are only read back.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  bsl_SetLogFileName(ViewerLogFileName("tutorial_recorder"));
  DataFolder = options.Data;
  TRecorder recorder(std::move(options));
  return RunViewerWindow("tutorial_recorder", "Tutorial recorder", kWidth, kHeight, recorder);
}
