// A 512 x 384 Theora clip played by a video layer of the extended engine, drawn through the headless back
// end: the CPU a GUI frame costs when one new video frame is due. Back to back, the whole process's CPU
// (the decoder's worker included) per video frame; at the clip's pace, the frame's own time, with the
// worker given the gap between frames to make the next one. The clip is made on the spot by the tests'
// encoder: frames of one colour each, so the decoder's work per frame is below that of a filmed clip.
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiLayerVideo.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "platform/backend/headless/headless_record.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_video.h"
#include "sound/media_fixtures.h"

#include "support/bench_window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

constexpr int kFramesPerSecond = 25;
constexpr int kClipFrames = 50;

std::vector<uint8_t> Clip() {
  sound_test::TVideo video{.Width = 512, .Height = 384, .FramesPerSecond = kFramesPerSecond};
  for (int i = 0; i < kClipFrames; ++i)
    video.Frames.push_back({static_cast<uint8_t>(i * 5), static_cast<uint8_t>(255 - i * 5), static_cast<uint8_t>(i * 3)});
  return sound_test::EncodeColourVideo(video);
}

// Plays the clip on a layer, one video frame due per iteration; `paced` waits a video frame's time between
// iterations, untimed.
void RunVideo(benchmark::State& state, bool paced) {
  if (!OpenRecordingWindow(state, 1024, 768)) return;
  {
    sound_test::TTempFolder folder;
    std::filesystem::create_directories(folder.Path("data/videos"));
    folder.Write("data/videos/clip.ogv", Clip());
    TJWLGuiEngineEX engine;
    TJWLHiddenObjectGame game(&engine, "Ardentine", folder.Path("data"), folder.Path("save"));
    engine.SetHOGame(&game);
    auto& layer =
        static_cast<TJWLLayerVideo&>(engine.GetRoot().Controls().Add(std::make_unique<TJWLLayerVideo>(engine)));
    layer.SetWidth(512);
    layer.SetHeight(384);
    layer.SetVideo("videos/clip.ogv");
    layer.Play(false, 0);
    if (!layer.Stream()) state.SkipWithError("the clip did not open");
    const float videoFrame = 1.0f / kFramesPerSecond;
    for (auto _ : state) {
      engine.Update(videoFrame);
      engine.Render();
      batch2d_Flush();
      bsl::headless::ClearDrawCalls();
      if (paced) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kFramesPerSecond));
        state.ResumeTiming();
      }
    }
    engine.GetRoot().Clear();
  }
  CloseBenchWindow();
}

void BM_VideoFramesBackToBack(benchmark::State& state) { RunVideo(state, false); }
BENCHMARK(BM_VideoFramesBackToBack)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_VideoFrameAtItsPace(benchmark::State& state) { RunVideo(state, true); }
BENCHMARK(BM_VideoFrameAtItsPace)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
