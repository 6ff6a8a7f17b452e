// Sprites: textured quads with mirroring, flips, corner colours and offsets, scale and rotation.
#include "platform/bsl_app.h"
#include "platform/bsl_render2d.h"
#include "platform/internal/bsl_render2d_internal.h"
#include "platform/internal/bsl_render2d_state.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace bsl {

namespace {

// Texture coordinates of the quad's top-left (U0, V0) and bottom-right (U1, V1) corners.
struct TTexRect {
  float U0, V0, U1, V1;
};

// All four corners (target pixels) beyond one edge of the target.
bool OutsideTarget(const bslTPoint2D (&p)[4]) {
  // Culling is only done when all four corners lie past the same edge; a quad whose corners fall
  // past different edges still counts as visible.
  const TRender2D& r = R2D();
  const auto all = [&](auto test) { return test(p[0]) && test(p[1]) && test(p[2]) && test(p[3]); };
  return all([](const bslTPoint2D& q) { return q.X < 0; }) || all([](const bslTPoint2D& q) { return q.Y < 0; }) ||
         all([&](const bslTPoint2D& q) { return q.X > static_cast<float>(r.TargetWidth); }) ||
         all([&](const bslTPoint2D& q) { return q.Y > static_cast<float>(r.TargetHeight); });
}

void EmitSprite(const bslTTexture* texture, float x, float y, float w, float h, float angle, uint8_t alpha,
                uint32_t flags, TTexRect tex) {
  // A negative size mirrors: the quad runs from x back to x + w, so the picture's left edge lands at x
  // (the game's right side bar relies on this to start exactly at the game area's edge).
  if (flags & FX2D_FLIPX) std::swap(tex.U0, tex.U1);
  if (flags & FX2D_FLIPY) std::swap(tex.V0, tex.V1);

  TRender2D& r = R2D();
  const TEffects& fx = r.Fx;
  // Corners run top-left, top-right, bottom-right, bottom-left, matching the vertex offsets and
  // corner colours.
  bslTPoint2D p[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  // The whole block is skipped for a plain unrotated sprite.
  if (flags & (FX2D_VCHANGE | FX2D_SCALE | FX2D_RPIVOT) || angle != 0) {
    const float cx = x + w / 2, cy = y + h / 2;
    if (flags & FX2D_VCHANGE)
      for (int i = 0; i < 4; ++i) {
        p[i].X += fx.Vertexes[i].X;
        p[i].Y += fx.Vertexes[i].Y;
      }
    // Scaling is about the centre of the unmoved quad: x 0, w 10 gives a centre of 5, so with
    // scale 2 the left corner goes to 5 + (0 − 5) × 2 = −5.
    if (flags & FX2D_SCALE)
      for (auto& point : p) point = {cx + (point.X - cx) * fx.Scale.X, cy + (point.Y - cy) * fx.Scale.Y};
    if (angle != 0) {
      // The pivot is relative to x, y, not to the centre.
      const float px = (flags & FX2D_RPIVOT) ? x + fx.Pivot.X : cx;
      const float py = (flags & FX2D_RPIVOT) ? y + fx.Pivot.Y : cy;
      const float radians = angle * std::numbers::pi_v<float> / 180.0f;
      const float c = std::cos(radians), s = std::sin(radians);
      for (auto& point : p) {
        const float dx = point.X - px, dy = point.Y - py;
        point = {px + dx * c - dy * s, py + dx * s + dy * c};
      }
    }
  }

  // Corners are now taken from design coordinates to target pixels, camera included, which
  // OutsideTarget needs.
  for (auto& point : p) point = r.Transform.Apply(point.X, point.Y);
  // Culling only happens with CLIP_INVISIBLE enabled; otherwise off-target quads are still queued.
  if (OutsideTarget(p) && bsl_IsEnabled(CLIP_INVISIBLE)) return;

  TVertex2D* v = BatchReserve(TPrimitive::Quads, StateFor(texture, flags), 4);
  const float us[4] = {tex.U0, tex.U1, tex.U1, tex.U0};
  const float vs[4] = {tex.V0, tex.V0, tex.V1, tex.V1};
  const uint32_t color = PackColor((flags & FX_COLOR) ? fx.Color : 0xFFFFFF, alpha);
  for (int i = 0; i < 4; ++i) {
    // A corner alpha is scaled by the sprite alpha: 128 and 128 give 128 × 128 / 255 = 64.
    v[i] = {p[i].X, p[i].Y, us[i], vs[i],
            (flags & FX2D_VCA) ? PackColor(fx.VcaColors[i], static_cast<uint8_t>(fx.VcaAlphas[i] * alpha / 255))
                               : color};
  }
}

}  // namespace

// Takes caller-given corners in design coordinates, texture coordinates as fractions of the image
// and a colour and alpha per corner; it applies no flags other than those StateFor reads.
void DrawQuad(bslTTexture* texture, const TQuad& quad, uint32_t flags) {
  if (!texture) return;
  TVertex2D* v = BatchReserve(TPrimitive::Quads, StateFor(texture, flags), 4);
  const TTransform& t = R2D().Transform;
  for (int i = 0; i < 4; ++i) {
    const bslTPoint2D q = t.Apply(quad.Corners[i].X, quad.Corners[i].Y);
    v[i] = {q.X, q.Y, quad.TexCoords[i].X * texture->U, quad.TexCoords[i].Y * texture->V,
            PackColor(quad.Colors[i], quad.Alphas[i])};
  }
}

}  // namespace bsl

void ssprite2d_Draw(bslTTexture* texture, float x, float y, float w, float h, float angle, uint8_t alpha,
                    uint32_t flags) {
  if (!texture) return;
  bsl::EmitSprite(texture, x, y, w, h, angle, alpha, flags, {0, 0, texture->U, texture->V});
}

void asprite2d_Draw(bslTTexture* texture, float x, float y, float w, float h, float angle, uint16_t frame,
                    uint8_t alpha, uint32_t flags) {
  if (!texture) return;
  // FramesCoord holds four points per frame, and the first block of four is never used for a
  // frame, so 8 points give one frame; with none, the whole texture is drawn.
  const int count = static_cast<int>(texture->FramesCoord.size() / 4) - 1;
  if (count < 1) return ssprite2d_Draw(texture, x, y, w, h, angle, alpha, flags);
  // Frame numbers outside 1 .. count wrap around.
  const int index = ((static_cast<int>(frame) - 1) % count + count) % count + 1;
  // Frame 5 of 4 wraps to 1 and frame 0 to 4. Only the block's first and third points are used, as
  // top-left and bottom-right.
  const bslTPoint2D* corners = &texture->FramesCoord[static_cast<size_t>(index) * 4];
  bsl::EmitSprite(texture, x, y, w, h, angle, alpha, flags, {corners[0].X, corners[0].Y, corners[2].X, corners[2].Y});
}

void csprite2d_Draw(bslTTexture* texture, float x, float y, float w, float h, float angle, const bslTRect& cutRect,
                    uint8_t alpha, uint32_t flags) {
  // The cut rectangle is in stored pixels, so a zero stored size would divide by zero.
  if (!texture || texture->StoredWidth == 0 || texture->StoredHeight == 0) return;
  const float sw = static_cast<float>(texture->StoredWidth), sh = static_cast<float>(texture->StoredHeight);
  bsl::EmitSprite(texture, x, y, w, h, angle, alpha, flags,
                  {cutRect.X / sw, cutRect.Y / sh, (cutRect.X + cutRect.W) / sw, (cutRect.Y + cutRect.H) / sh});
}
