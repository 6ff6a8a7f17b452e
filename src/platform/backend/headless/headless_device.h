// The headless drawing device: textures in memory and a record of every draw call.
#pragma once

#include "platform/backend/headless/headless_record.h"
#include "platform/backend/render_device.h"

#include <map>

namespace bsl {

// Keeps texture pixels in memory and records draw calls without rasterising them. Only Clear and
// texture updates change pixels.
class THeadlessDevice final : public TRenderDevice {
 public:
  std::string Name() const override { return "headless"; }
  uint32_t CreateTexture(int width, int height, const uint32_t* pixels, bool linear, bool clamp) override;
  void UpdateTexture(uint32_t id, int width, int height, const uint32_t* pixels) override;
  std::vector<uint32_t> ReadTexture(uint32_t id, int width, int height) override;
  void DeleteTexture(uint32_t id) override;
  void SetRenderTarget(uint32_t textureId, int width, int height) override;
  // Viewports are ignored, so recorded vertices stay in target pixels.
  void SetViewport(int, int, int, int) override {}
  void SetScissor(const TScissor& scissor) override { FScissor = scissor; }
  void Clear(float r, float g, float b, float a) override;
  void Draw(TPrimitive primitive, const TDrawState& state, const TVertex2D* vertices, size_t count) override;
  void Finish() override {}
  // The window holds the last clear colour; a target holds its texture's pixels.
  std::vector<uint32_t> ReadPixels(int x, int y, int width, int height) override;

  // Returned by mutable reference so headless::ClearDrawCalls can empty it.
  std::vector<headless::TDrawCall>& DrawCalls() { return FDrawCalls; }

 private:
  struct TTexture {
    int Width = 0, Height = 0;
    std::vector<uint32_t> Pixels;
  };
  // Texture pixels keyed by the id handed out by CreateTexture.
  std::map<uint32_t, TTexture> FTextures;
  // Starts at 1 so that 0 stays free to mean the window.
  uint32_t FNextId = 1;
  uint32_t FTarget = 0;
  int FTargetWidth = 0;
  int FTargetHeight = 0;
  // The last colour cleared into the window, in PackFloatColor's byte order.
  uint32_t FClearColor = 0;
  // Copied into each recorded draw call.
  TScissor FScissor;
  std::vector<headless::TDrawCall> FDrawCalls;
};

}  // namespace bsl
