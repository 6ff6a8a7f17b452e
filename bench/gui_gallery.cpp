// The gallery of standard controls (data/gui/gallery.jwlgui beside the program) with the game's skin and
// fonts: one frame's update and draw submission, recorded by the headless back end, so the figure is the
// CPU's part of a frame without the GL fill.
#include "engine/gui/jwlGuiEngine.h"
#include "platform/bsl_app.h"

#include "support/bench_window.h"
#include "support/gui_frames.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_FrameOfTheGallery(benchmark::State& state) {
  if (!OpenRecordingWindow(state, 1024, 768)) return;
  {
    const std::string data = bsl_GetStr(DIRECTORY_APPLICATION) + "data/";
    TBenchGuiAssets assets(data);
    TJWLGuiEngine engine;
    assets.Attach(engine);
    if (!engine.LoadFromFile(data + "gui/gallery.jwlgui")) {
      state.SkipWithError("the gallery did not load");
    } else {
      MeasureGuiFrames(state, engine);
    }
  }
  CloseBenchWindow();
}
BENCHMARK(BM_FrameOfTheGallery)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
