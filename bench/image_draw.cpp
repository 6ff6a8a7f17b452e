// CPU cost of drawing atlas patterns by name through TJWLImage against the platform's raw sprite call for
// the same quads, interleaved frame by frame on the offscreen driver.
#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlPng.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"

#include "support/bench_window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kSprites = 5000;
constexpr int kPatterns = 16;
constexpr int kCell = 2;  // tiny quads: the fill rate of the software rasteriser stays out of the figure
constexpr int kWindow = 256;

using TClock = std::chrono::steady_clock;

float X(int i) { return static_cast<float>((i * 37) % (kWindow - kCell)); }
float Y(int i) { return static_cast<float>((i * 53) % (kWindow - kCell)); }

// A 4 x 4 grid of 2 x 2 patterns named "token0" .. "token15".
void MakeAtlas(TJWLImage& image) {
  std::vector<uint32_t> pixels(kPatterns * kCell * kCell);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u);
  const int side = 4 * kCell;
  const std::vector<uint8_t> png = JWLEncodePng(side, side, pixels);
  image.SetTexture(tex_LoadFromMemory(png.data(), png.size(), "png"));
  for (int p = 0; p < kPatterns; ++p)
    image.Patterns.Add("token" + std::to_string(p), (p % 4) * kCell, (p / 4) * kCell, kCell, kCell, 1, 1);
}

// Waits for the frame to be drawn and starts the next one, outside the timed part.
void FinishFrame() {
  int width = 0, height = 0;
  benchmark::DoNotOptimize(scr_ReadPixels(width, height));
  scr_Clear();
}

void BM_ImageDrawByName(benchmark::State& state) {
  if (!OpenBenchWindow(state, kWindow, kWindow)) return;
  {
    TJWLImage image;
    MakeAtlas(image);
    // The game passes names it keeps as strings; the raw loop gets its rectangles ready-made.
    std::vector<std::string> names;
    std::vector<bslTRect> cuts;
    for (int p = 0; p < kPatterns; ++p) {
      names.push_back("Token" + std::to_string(p));
      cuts.push_back(image.PatternRect(p));
    }
    const auto drawRaw = [&] {
      for (int i = 0; i < kSprites; ++i)
        csprite2d_Draw(image.Texture(), X(i), Y(i), kCell, kCell, 0, cuts[i % kPatterns], 255, FX_BLEND | FX_COLOR);
    };
    const auto drawImage = [&] {
      for (int i = 0; i < kSprites; ++i) image.Draw(X(i), Y(i), names[i % kPatterns]);
    };
    // Seconds of one frame's drawing and submission.
    const auto timeFrame = [](const auto& draw) {
      const auto start = TClock::now();
      draw();
      batch2d_Flush();
      const double seconds = std::chrono::duration<double>(TClock::now() - start).count();
      FinishFrame();
      return seconds;
    };
    double rawSeconds = 0, imageSeconds = 0;
    bool rawFirst = true;
    for (auto _ : state) {
      // Alternating which goes first keeps the cost of the frame boundary off either side.
      if (rawFirst) {
        rawSeconds += timeFrame(drawRaw);
        imageSeconds += timeFrame(drawImage);
      } else {
        imageSeconds += timeFrame(drawImage);
        rawSeconds += timeFrame(drawRaw);
      }
      rawFirst = !rawFirst;
    }
    const double sprites = static_cast<double>(state.iterations()) * kSprites;
    state.counters["platform_us_per_sprite"] = rawSeconds / sprites * 1e6;
    state.counters["image_us_per_sprite"] = imageSeconds / sprites * 1e6;
    state.counters["overhead_us_per_sprite"] = (imageSeconds - rawSeconds) / sprites * 1e6;
  }
  CloseBenchWindow();
}
BENCHMARK(BM_ImageDrawByName)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
