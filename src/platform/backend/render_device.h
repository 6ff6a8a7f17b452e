// The drawing device behind the 2D renderer: textures, targets, state and vertex submission.
// The OpenGL device draws; the headless device records what it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bsl {

struct TVertex2D {
  float X, Y;       // pixels of the current target
  float U, V;       // texture coordinates
  uint32_t Color;   // R, G, B, A bytes in memory order
};

// Quads: four vertices each (top left, top right, bottom right, bottom left), drawn as two triangles.
enum class TPrimitive : uint8_t { Triangles, Lines, Points, Quads };

struct TBlendState {
  bool Enabled = false;
  int Mode = 0;              // FX_BLEND_*
  bool SeparateAlpha = true;
  bool operator==(const TBlendState&) const = default;
};

struct TDrawState {
  uint32_t Texture = 0;      // device handle; 0 draws untextured (white)
  TBlendState Blend;
  int ColorMode = 0;         // FX_COLOR_MIX modulates, FX_COLOR_SET replaces keeping the texture alpha
  uint8_t ColorMask = 0xF;   // bit 0 red .. bit 3 alpha
  bool operator==(const TDrawState&) const = default;
};

struct TScissor {
  bool Enabled = false;
  int X = 0, Y = 0, W = 0, H = 0;  // pixels of the current target, top-left origin
  bool operator==(const TScissor&) const = default;
};

class TRenderDevice {
 public:
  virtual ~TRenderDevice() = default;

  virtual std::string Name() const = 0;

  // Textures hold RGBA pixels, top row first.
  virtual uint32_t CreateTexture(int width, int height, const uint32_t* pixels, bool linear, bool clamp) = 0;
  virtual void UpdateTexture(uint32_t id, int width, int height, const uint32_t* pixels) = 0;
  virtual std::vector<uint32_t> ReadTexture(uint32_t id, int width, int height) = 0;
  virtual void DeleteTexture(uint32_t id) = 0;

  // Redirects drawing into a texture (0: the window). Returns the target's pixel size.
  virtual void SetRenderTarget(uint32_t textureId, int width, int height) = 0;
  // Viewport of the current target in pixels, top-left origin; vertices are in target pixels.
  virtual void SetViewport(int x, int y, int width, int height) = 0;
  virtual void SetScissor(const TScissor& scissor) = 0;

  virtual void Clear(float r, float g, float b, float a) = 0;
  virtual void Draw(TPrimitive primitive, const TDrawState& state, const TVertex2D* vertices, size_t count) = 0;
  // Blurs the texture in place: passes box blurs of the given radius along rows and columns. Devices that
  // do not draw leave it as it is.
  virtual void BlurTexture(uint32_t /*id*/, int /*width*/, int /*height*/, int /*radius*/, int /*passes*/) {}
  virtual void Finish() = 0;  // waits until everything submitted is drawn (before reading pixels back)
  // Pixels of the current target, RGBA, top row first.
  virtual std::vector<uint32_t> ReadPixels(int x, int y, int width, int height) = 0;
};

}  // namespace bsl
