// The offscreen OpenGL window the drawing benchmarks run in.
#pragma once

#include <benchmark/benchmark.h>

// Opens a width x height window on SDL's offscreen driver; marks the benchmark skipped when it can't.
bool OpenBenchWindow(benchmark::State& state, int width, int height);
// The same on the headless back end, which records draw calls instead of filling them: what a frame costs
// the CPU.
bool OpenRecordingWindow(benchmark::State& state, int width, int height);
// Closes it with every texture left.
void CloseBenchWindow();
