// The extended GUI engine: the blurred snapshot behind game dialogs at 1024 x 768 against a plain copy of
// the same picture into a target of that size, both on the offscreen OpenGL window and finished on the
// device; and one frame of the extended-controls gallery (data/gui/gallery_ex.jwlgui beside the program),
// update and draw submission recorded by the headless back end.
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "platform/bsl_app.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"

#include "support/bench_window.h"
#include "support/gui_frames.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1024, kHeight = 768;

// A picture with detail for the blur to work on: stripes of changing colour.
bslTTexture* StripedTexture() {
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      pixels[static_cast<size_t>(y) * kWidth + x] =
          0xFF000000u | static_cast<uint32_t>(((x / 8) % 2) * 0xC0 + y / 4) | static_cast<uint32_t>(x / 4) << 8;
  bslTTexture* texture = tex_CreateZero(kWidth, kHeight, 0, TEX_CLAMP);
  tex_SetData(texture, pixels);
  return texture;
}

// A control that draws the picture over the screen, as the copy below does.
class TFullScreenPicture : public TJWLControl {
 public:
  TFullScreenPicture(TJWLGuiEngine& engine, bslTTexture* picture) : TJWLControl(engine), FPicture(picture) {}
  void Render() override { ssprite2d_Draw(FPicture, 0, 0, kWidth, kHeight, 0); }

 private:
  bslTTexture* FPicture;
};

// What the snapshot is measured against: the same full-screen picture drawn into a target of the
// project's size.
void BM_FullScreenCopy(benchmark::State& state) {
  if (!OpenBenchWindow(state, kWidth, kHeight)) return;
  bslTTexture* picture = StripedTexture();
  bslTTexture* surface = tex_CreateZero(kWidth, kHeight, 0, TEX_CLAMP | TEX_FILTER_LINEAR);
  bslTRenderTarget* target = rtarget_Add(surface);
  for (auto _ : state) {
    rtarget_Set(target);
    ssprite2d_Draw(picture, 0, 0, kWidth, kHeight, 0);
    rtarget_Set(nullptr);
    glFinish();
  }
  rtarget_Del(target);
  CloseBenchWindow();
}
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The engine's snapshot of a GUI holding that picture: a new target, the GUI drawn into it, two blur
// passes.
void BM_BlurredSnapshot(benchmark::State& state) {
  if (!OpenBenchWindow(state, kWidth, kHeight)) return;
  {
    TJWLGuiEngineEX engine;
    engine.Project().SetWidth(kWidth);
    engine.Project().SetHeight(kHeight);
    engine.GetRoot().Controls().Add(std::make_unique<TFullScreenPicture>(engine, StripedTexture()));
    engine.Init(false);
    for (auto _ : state) {
      engine.GenerateOverlayTexture();
      glFinish();
    }
    engine.GetRoot().Clear();
  }
  CloseBenchWindow();
}
BENCHMARK(BM_BlurredSnapshot)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FrameOfTheExtendedGallery(benchmark::State& state) {
  if (!OpenRecordingWindow(state, kWidth, kHeight)) return;
  {
    const std::string data = bsl_GetStr(DIRECTORY_APPLICATION) + "data/";
    TBenchGuiAssets assets(data);
    TJWLGuiEngineEX engine;
    assets.Attach(engine);
    engine.SetDataFolder(data);
    if (!engine.LoadFromFile(data + "gui/gallery_ex.jwlgui")) {
      state.SkipWithError("the extended gallery did not load");
    } else {
      // Pictures and fonts come from the data folder, as the GUI viewer has them.
      engine.Project().DiretorioBase = data;
      MeasureGuiFrames(state, engine);
    }
    engine.GetRoot().Clear();
  }
  CloseBenchWindow();
}
BENCHMARK(BM_FrameOfTheExtendedGallery)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
