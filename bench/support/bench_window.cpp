// The offscreen OpenGL window the drawing benchmarks run in.
#include "support/bench_window.h"

#include "platform/internal/bsl_core.h"

#include <cstdlib>

bool OpenBenchWindow(benchmark::State& state, int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  bsl::TWindowMode mode;
  mode.Width = width;
  mode.Height = height;
  if (bsl::OpenWindow("sdl", mode, "bench", false)) return true;
  state.SkipWithError("no offscreen OpenGL window");
  return false;
}
