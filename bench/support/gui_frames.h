// A GUI engine's frame as the benchmarks measure it: update and draw submission, recorded by the headless
// back end, so the figure is the CPU's part of a frame without the GL fill.
#pragma once

#include "engine/graphics/jwlFontList.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiSkin.h"
#include "platform/backend/headless/headless_record.h"
#include "platform/bsl_render2d.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// The pictures, fonts and skin of the data folder, given to an engine as the game gives them. Declared
// before the engine, so they outlive it.
struct TBenchGuiAssets {
  explicit TBenchGuiAssets(const std::string& data) : Skin(JWLLoadGameSkin(data)) {}
  void Attach(TJWLGuiEngine& engine) {
    engine.SetImages(&Images);
    engine.SetFonts(&Fonts);
    engine.SetSkin(Skin.get());
  }

  TJWLImageList Images;
  TJWLFontList Fonts;
  std::unique_ptr<TJWLSkin> Skin;
};

// Starts the engine and lets it past its first frames (pictures resolved, scripts settled) before measuring.
inline void MeasureGuiFrames(benchmark::State& state, TJWLGuiEngine& engine) {
  engine.Init(true);
  for (int i = 0; i < TJWLGuiEngine::kWaitFrames + 2; ++i) {
    engine.Update(0.016f);
    engine.Render();
  }
  for (auto _ : state) {
    engine.Update(0.016f);
    engine.Render();
    batch2d_Flush();
    bsl::headless::ClearDrawCalls();
  }
}
