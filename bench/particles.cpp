// Cost of one frame of a particle manager at its quota (the game's pool of 2000 systems, each full of
// looping particles): the update alone, and the draw on the offscreen driver with tiny particles so the
// software rasteriser's fill rate stays out of the figure.
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlParticle.h"
#include "engine/graphics/jwlPng.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"

#include "support/bench_window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kSystems = 2000;
constexpr int kWindow = 256;

// Every system of the pool started and run until its particle list is full and stays full.
void FillToQuota(TJWLParticleManager& manager, int particlesPerSystem, TJWLImage* texture) {
  JWLParticleRandom().Seed(42);
  TJWLParticleEffect& effect = manager.Effects().Add();
  effect.Name = "sparkle";
  effect.Quota = particlesPerSystem;
  effect.EmissionCount = particlesPerSystem;
  effect.EmissionDelay = 0.05f;
  effect.Life = {1000, 1000};
  effect.Size = {2, 2};
  effect.Spin = {-90, 90};
  effect.Velocity = {0.001f, 0.002f};
  effect.PatternIndex = {0, 3};
  effect.Texture = texture;
  TJWLParticleSystem* system = nullptr;
  for (int i = 0; i < manager.Quota(); ++i) {
    manager.AddSystem("sparkle", system);
    system->Position = Vector3f(static_cast<float>((i * 37) % kWindow), static_cast<float>((i * 53) % kWindow), 1);
  }
  manager.Update(0.1f);
}

void BM_ManagerUpdateAtQuota(benchmark::State& state) {
  const int perSystem = static_cast<int>(state.range(0));
  TJWLParticleManager manager(kSystems);
  FillToQuota(manager, perSystem, nullptr);
  for (auto _ : state) {
    JWLParticleResetCounters();
    manager.Update(0.016f);
    benchmark::DoNotOptimize(JWLPAR_COUNTERS.ParticlesUpdated);
  }
  state.counters["particles"] = JWLPAR_COUNTERS.ParticlesUpdated;
  state.SetItemsProcessed(state.iterations() * JWLPAR_COUNTERS.ParticlesUpdated);
}
BENCHMARK(BM_ManagerUpdateAtQuota)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ManagerRenderAtQuota(benchmark::State& state) {
  if (!OpenBenchWindow(state, kWindow, kWindow)) return;
  {
    // Four 2 x 2 patterns in one small texture.
    TJWLImageList images;
    TJWLImage& image = images.Add("particles");
    const std::vector<uint32_t> pixels(8 * 2, 0xFFFFFFFFu);
    const std::vector<uint8_t> png = JWLEncodePng(8, 2, pixels);
    image.SetTexture(tex_LoadFromMemory(png.data(), png.size(), "png"));
    for (int p = 0; p < 4; ++p) image.Patterns.Add("p" + std::to_string(p), p * 2, 0, 2, 2, 1, 1);
    TJWLParticleManager manager(kSystems);
    FillToQuota(manager, static_cast<int>(state.range(0)), &image);
    int drawn = 0;
    for (auto _ : state) {
      drawn = manager.Render();
      state.PauseTiming();
      int width = 0, height = 0;
      benchmark::DoNotOptimize(scr_ReadPixels(width, height));
      scr_Clear();
      state.ResumeTiming();
    }
    state.counters["particles"] = drawn;
    state.SetItemsProcessed(state.iterations() * drawn);
  }
  CloseBenchWindow();
}
BENCHMARK(BM_ManagerRenderAtQuota)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
