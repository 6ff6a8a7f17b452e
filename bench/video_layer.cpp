// A 512 x 384 Theora clip played by a video layer of the extended engine, drawn through the headless back
// end: the CPU a GUI frame costs when one new video frame is due. Back to back, the whole process's CPU
// (the decoder's worker included) per video frame; at the clip's pace, the frame's own time, with the
// worker given the gap between frames to make the next one. The clip is made on the spot: moving stripes
// over a drifting gradient.
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiLayerVideo.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "platform/backend/headless/headless_record.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_video.h"

#include "support/bench_window.h"
#include "support/theora_clip.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {

constexpr int kFramesPerSecond = 25;
constexpr int kClipFrames = 50;

// Plays the clip on a layer, one video frame due per iteration; `paced` waits a video frame's time between
// iterations, untimed.
void RunVideo(benchmark::State& state, bool paced) {
  if (!OpenRecordingWindow(state, 1024, 768)) return;
  {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ardentine_bench_video";
    std::filesystem::create_directories(folder / "data/videos");
    const std::vector<uint8_t> clip = MakeTheoraClip(512, 384, kFramesPerSecond, kClipFrames);
    std::ofstream((folder / "data/videos/clip.ogv").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(clip.data()), static_cast<std::streamsize>(clip.size()));
    TJWLGuiEngineEX engine;
    TJWLHiddenObjectGame game(&engine, "Ardentine", (folder / "data").string(), (folder / "save").string());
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
    std::filesystem::remove_all(folder);
  }
  CloseBenchWindow();
}

void BM_VideoFramesBackToBack(benchmark::State& state) { RunVideo(state, false); }
BENCHMARK(BM_VideoFramesBackToBack)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_VideoFrameAtItsPace(benchmark::State& state) { RunVideo(state, true); }
BENCHMARK(BM_VideoFrameAtItsPace)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
