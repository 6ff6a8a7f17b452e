// The offscreen OpenGL window the drawing benchmarks run in.
#include "support/bench_window.h"

#include "platform/bsl_app.h"

#include <cstdlib>

// Returns false with the benchmark already marked skipped, so the caller must return without
// entering its loop.
bool OpenBenchWindow(benchmark::State& state, int width, int height) {
  if (bsl_StartOffscreen(width, height)) return true;
  state.SkipWithError("no offscreen OpenGL window");
  return false;
}

// The back end is picked through the environment for this one start only; unsetting it keeps later
// windows in the process on the default back end.
bool OpenRecordingWindow(benchmark::State& state, int width, int height) {
  setenv("BSL_BACKEND", "headless", 1);
  const bool started = bsl_StartOffscreen(width, height);
  unsetenv("BSL_BACKEND");
  if (!started) state.SkipWithError("no headless window");
  return started;
}

void CloseBenchWindow() { bsl_Stop(); }
