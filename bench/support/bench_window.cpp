// The offscreen OpenGL window the drawing benchmarks run in.
#include "support/bench_window.h"

#include "platform/bsl_app.h"

bool OpenBenchWindow(benchmark::State& state, int width, int height) {
  if (bsl_StartOffscreen(width, height)) return true;
  state.SkipWithError("no offscreen OpenGL window");
  return false;
}

void CloseBenchWindow() { bsl_Stop(); }
