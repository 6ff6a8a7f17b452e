// Drawing effects: blend mode, colour mode and mask, and the per-sprite colour, corner, scale and pivot values.
#include "platform/bsl_render2d.h"
#include "platform/internal/bsl_render2d_state.h"

#include <algorithm>

using bsl::R2D;

// Out-of-range modes snap to the nearest end, so 9 becomes FX_BLEND_MASK and -1 becomes
// FX_BLEND_NORMAL. Nothing is flushed here: StateFor reads these values as each draw is queued, so
// draws already batched keep the old mode.
void fx_SetBlendMode(int mode, bool separateAlpha) {
  R2D().Fx.BlendMode = std::clamp(mode, FX_BLEND_NORMAL, FX_BLEND_MASK);
  R2D().Fx.SeparateAlpha = separateAlpha;
}

void fx_SetColorMode(int mode) { R2D().Fx.ColorMode = mode == FX_COLOR_SET ? FX_COLOR_SET : FX_COLOR_MIX; }

void fx_SetColorMask(bool red, bool green, bool blue, bool alpha) {
  // Red, green, blue and alpha are bits 1, 2, 4 and 8, so red with alpha alone gives 9.
  R2D().Fx.ColorMask = static_cast<uint8_t>((red ? 1 : 0) | (green ? 2 : 0) | (blue ? 4 : 0) | (alpha ? 8 : 0));
}

void fx2d_SetColor(uint32_t color) { R2D().Fx.Color = color & 0xFFFFFF; }

void fx2d_SetVCA(uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4) {
  bsl::TEffects& fx = R2D().Fx;
  const uint32_t colors[4] = {c1, c2, c3, c4};
  const uint8_t alphas[4] = {a1, a2, a3, a4};
  for (int i = 0; i < 4; ++i) {
    fx.VcaColors[i] = colors[i] & 0xFFFFFF;
    fx.VcaAlphas[i] = alphas[i];
  }
}

// These are offsets added to the sprite corners in the order top-left, top-right, bottom-right,
// bottom-left, and only draws passing FX2D_VCHANGE use them.
void fx2d_SetVertexes(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
  bsl::TEffects& fx = R2D().Fx;
  fx.Vertexes[0] = {x1, y1};
  fx.Vertexes[1] = {x2, y2};
  fx.Vertexes[2] = {x3, y3};
  fx.Vertexes[3] = {x4, y4};
}

void fx2d_SetScale(float scaleX, float scaleY) { R2D().Fx.Scale = {scaleX, scaleY}; }

void fx2d_SetRotatingPivot(float x, float y) { R2D().Fx.Pivot = {x, y}; }
