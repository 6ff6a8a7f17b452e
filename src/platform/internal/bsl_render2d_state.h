// State shared by the 2D renderer's files: effects, camera, scissor stack, target and the open batch.
#pragma once

#include "platform/backend/render_device.h"
#include "platform/bsl_types.h"

#include <cstdint>
#include <vector>

namespace bsl {

struct TEffects {
  int BlendMode = 0;
  bool SeparateAlpha = true;
  int ColorMode = 0;
  uint8_t ColorMask = 0xF;
  uint32_t Color = 0xFFFFFF;
  uint32_t VcaColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  uint8_t VcaAlphas[4] = {255, 255, 255, 255};
  bslTPoint2D Vertexes[4];
  bslTPoint2D Scale{1, 1};
  bslTPoint2D Pivot;
};

// Design coordinates to target pixels: camera first, then the view (the screen only).
struct TTransform {
  bool HasCamera = false;
  float Cos = 1, Sin = 0;
  float ZoomX = 1, ZoomY = 1;
  float CenterX = 0, CenterY = 0;
  float CamX = 0, CamY = 0;
  float ScaleX = 1, ScaleY = 1;
  float OffsetX = 0, OffsetY = 0;

  bslTPoint2D Camera(float x, float y) const;
  bslTPoint2D Apply(float x, float y) const {
    if (HasCamera) {
      const bslTPoint2D p = Camera(x, y);
      x = p.X;
      y = p.Y;
    }
    return {x * ScaleX + OffsetX, y * ScaleY + OffsetY};
  }
};

struct TRender2D {
  TEffects Fx;
  TTransform Transform;
  bslTCamera2D CameraValue;
  bool CameraSet = false;
  std::vector<TScissor> ScissorStack;  // pixels, already intersected
  bslTRenderTarget* Target = nullptr;
  int TargetWidth = 0;  // pixel size of the current target
  int TargetHeight = 0;

  // The open batch.
  TPrimitive BatchPrimitive = TPrimitive::Quads;
  TDrawState BatchState;
  std::vector<TVertex2D> Batch;
};

TRender2D& R2D();

// Rebuilds the transform from the camera, the target and the view.
void UpdateTransform();
// Submits the open batch to the device.
void FlushBatch();
// Appends vertices, flushing first when the primitive or state differs from the batch.
TVertex2D* BatchReserve(TPrimitive primitive, const TDrawState& state, size_t count);

// Draw state for a drawing call's flags and texture.
TDrawState StateFor(const bslTTexture* texture, uint32_t flags);
// Packs 0xRRGGBB and an alpha into a vertex colour.
inline uint32_t PackColor(uint32_t rgb, uint8_t alpha) {
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16) | (static_cast<uint32_t>(alpha) << 24);
}

// Flushes pending geometry that uses a texture about to change or vanish.
void TextureChanging(const bslTTexture* texture);
// Points the device at the current target (the window when none) and restores viewport and scissor.
void BindTarget();
// A surface is being deleted: targets drawing into it fall back to the window.
void SurfaceDeleted(const bslTTexture* texture);

}  // namespace bsl
