// The headless drawing device.
#include "platform/backend/headless/headless_device.h"
#include "platform/internal/bsl_core.h"

#include <algorithm>
#include <cmath>

namespace bsl {

namespace {

// Each channel is clamped to 0..1, scaled to 255 and rounded; red goes in the low byte. For
// example, r = 1, g = 0.5, b = 0, a = 1 gives 0xFF0080FF, since lround(127.5) is 128.
uint32_t PackFloatColor(float r, float g, float b, float a) {
  const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
}

}  // namespace

// Ids come from FNextId starting at 1 and are never reused. The filtering and wrap flags are
// ignored. pixels must hold width * height values, which are copied.
uint32_t THeadlessDevice::CreateTexture(int width, int height, const uint32_t* pixels, bool, bool) {
  TTexture& texture = FTextures[FNextId];
  texture.Width = width;
  texture.Height = height;
  texture.Pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height));
  return FNextId++;
}

void THeadlessDevice::UpdateTexture(uint32_t id, int width, int height, const uint32_t* pixels) {
  auto it = FTextures.find(id);
  // An unknown id or a size that differs from the one the texture was created with makes the
  // update a no-op.
  if (it == FTextures.end() || it->second.Width != width || it->second.Height != height) return;
  std::copy_n(pixels, it->second.Pixels.size(), it->second.Pixels.begin());
}

std::vector<uint32_t> THeadlessDevice::ReadTexture(uint32_t id, int width, int height) {
  auto it = FTextures.find(id);
  // An unknown id or a size mismatch yields a zero-filled buffer of the requested size rather than
  // an error.
  if (it == FTextures.end() || it->second.Width != width || it->second.Height != height)
    return std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height));
  return it->second.Pixels;
}

void THeadlessDevice::DeleteTexture(uint32_t id) { FTextures.erase(id); }

void THeadlessDevice::SetRenderTarget(uint32_t textureId, int width, int height) {
  FTarget = textureId;
  FTargetWidth = width;
  FTargetHeight = height;
}

void THeadlessDevice::Clear(float r, float g, float b, float a) {
  const uint32_t color = PackFloatColor(r, g, b, a);
  // Target 0 or an id that no longer exists stores the colour as the window's content, which is
  // what ReadPixels returns for the window.
  if (auto it = FTextures.find(FTarget); FTarget != 0 && it != FTextures.end())
    std::fill(it->second.Pixels.begin(), it->second.Pixels.end(), color);
  else
    FClearColor = color;
}

void THeadlessDevice::Draw(TPrimitive primitive, const TDrawState& state, const TVertex2D* vertices, size_t count) {
  // Copies the vertices together with the current scissor and target, so tests can inspect each
  // call after the caller's buffer is reused.
  FDrawCalls.push_back({primitive, state, FScissor, FTarget, std::vector<TVertex2D>(vertices, vertices + count)});
}

std::vector<uint32_t> THeadlessDevice::ReadPixels(int x, int y, int width, int height) {
  // Every pixel starts as the window clear colour, and negative sizes are treated as 0. For a
  // texture target, pixels outside the texture keep that colour: reading x = 2, width = 4 from a
  // 4-wide texture fills columns 0 and 1 from texture columns 2 and 3.
  std::vector<uint32_t> pixels(static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height)),
                               FClearColor);
  auto it = FTextures.find(FTarget);
  if (FTarget == 0 || it == FTextures.end()) return pixels;
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      const int tx = x + col, ty = y + row;
      if (tx >= 0 && ty >= 0 && tx < it->second.Width && ty < it->second.Height)
        pixels[static_cast<size_t>(row) * width + col] = it->second.Pixels[static_cast<size_t>(ty) * it->second.Width + tx];
    }
  return pixels;
}

namespace headless {

const std::vector<TDrawCall>& DrawCalls() {
  static const std::vector<TDrawCall> none;
  // When the active device is not headless, the shared empty vector is returned instead.
  auto* device = dynamic_cast<THeadlessDevice*>(ActiveDevice());
  return device ? device->DrawCalls() : none;
}

void ClearDrawCalls() {
  // Does nothing when the active device is not headless.
  if (auto* device = dynamic_cast<THeadlessDevice*>(ActiveDevice())) device->DrawCalls().clear();
}

}  // namespace headless

}  // namespace bsl
