// Where drawing lands: the design-to-pixel transform, the 2D camera, scissor rectangles and render targets.
#include "platform/bsl_render2d.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_render2d_state.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace bsl {

namespace {

// The targets live here; unique_ptr keeps each target's address fixed when the vector grows, so
// pointers handed out stay usable until rtarget_Del.
std::vector<std::unique_ptr<bslTRenderTarget>>& Targets() {
  static std::vector<std::unique_ptr<bslTRenderTarget>> targets;
  return targets;
}

void ApplyScissor() {
  TRenderDevice* device = ActiveDevice();
  if (!device) return;
  const auto& stack = R2D().ScissorStack;
  // The innermost scissor is the top of the stack; with the stack empty the device gets a default
  // TScissor.
  device->SetScissor(stack.empty() ? TScissor{} : stack.back());
}

}  // namespace

// Moves the point by the camera position, then zooms and rotates it about Center: with CamX 10 and
// CenterX 400, design x 410 lands exactly on the centre.
bslTPoint2D TTransform::Camera(float x, float y) const {
  const float qx = (x - CamX - CenterX) * ZoomX;
  const float qy = (y - CamY - CenterY) * ZoomY;
  return {CenterX + qx * Cos - qy * Sin, CenterY + qx * Sin + qy * Cos};
}

void UpdateTransform() {
  TRender2D& r = R2D();
  TTransform& t = r.Transform;
  const bslTCamera2D& cam = r.CameraValue;
  // HasCamera stays false for an identity camera as well as for none.
  t.HasCamera = r.CameraSet && (cam.X != 0 || cam.Y != 0 || cam.Angle != 0 || cam.Zoom.X != 1 || cam.Zoom.Y != 1);
  const float radians = cam.Angle * std::numbers::pi_v<float> / 180.0f;
  t.Cos = std::cos(radians);
  t.Sin = std::sin(radians);
  t.ZoomX = cam.Zoom.X;
  t.ZoomY = cam.Zoom.Y;
  t.CenterX = cam.Center.X;
  t.CenterY = cam.Center.Y;
  t.CamX = cam.X;
  t.CamY = cam.Y;
  // Drawing into a target maps design units one to one onto its pixels; only the window gets the
  // view's scale and letterbox offset.
  if (r.Target) {
    t.ScaleX = t.ScaleY = 1;
    t.OffsetX = t.OffsetY = 0;
  } else {
    const TView& view = CurrentView();
    t.ScaleX = view.ScaleX;
    t.ScaleY = view.ScaleY;
    t.OffsetX = static_cast<float>(view.OffsetX);
    t.OffsetY = static_cast<float>(view.OffsetY);
  }
}

// Points the device at the current target (the window when none) with its full viewport.
void BindTarget() {
  TRender2D& r = R2D();
  TRenderDevice* device = ActiveDevice();
  if (r.Target && r.Target->Surface) {
    r.TargetWidth = static_cast<int>(r.Target->Surface->StoredWidth);
    r.TargetHeight = static_cast<int>(r.Target->Surface->StoredHeight);
    if (device) device->SetRenderTarget(r.Target->Surface->ID, r.TargetWidth, r.TargetHeight);
  } else {
    // A target whose surface was deleted falls back to the window, so Target is cleared to match.
    r.Target = nullptr;
    r.TargetWidth = CurrentView().WindowWidth;
    r.TargetHeight = CurrentView().WindowHeight;
    if (device) device->SetRenderTarget(0, r.TargetWidth, r.TargetHeight);
  }
  if (device) device->SetViewport(0, 0, r.TargetWidth, r.TargetHeight);
  // The scissor and the transform both depend on the target just bound, so they are set again
  // after it.
  ApplyScissor();
  UpdateTransform();
}

void SurfaceDeleted(const bslTTexture* texture) {
  for (auto& target : Targets())
    if (target->Surface == texture) target->Surface = nullptr;
  // If the current target lost its surface, its queued geometry is dropped rather than flushed.
  if (R2D().Target && !R2D().Target->Surface) {
    R2D().Batch.clear();  // its geometry would land in a texture that no longer exists
    R2D().Target = nullptr;
    BindTarget();
  }
}

}  // namespace bsl

using bsl::R2D;

// The batch is flushed first so geometry already queued is clipped by the old rectangle.
void scissor_Begin(int x, int y, int w, int h, bool followCamera) {
  bsl::FlushBatch();
  const bsl::TTransform& t = R2D().Transform;
  const float xs[4] = {float(x), float(x + w), float(x + w), float(x)};
  const float ys[4] = {float(y), float(y), float(y + h), float(y + h)};
  float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
  for (int i = 0; i < 4; ++i) {
    bslTPoint2D p{xs[i], ys[i]};
    // The corners go through the camera only on request, then through the design-to-pixel scale
    // and offset; a rotated rectangle is clipped to its bounding box.
    if (followCamera && t.HasCamera) p = t.Camera(p.X, p.Y);
    p = {p.X * t.ScaleX + t.OffsetX, p.Y * t.ScaleY + t.OffsetY};
    left = std::min(left, p.X);
    right = std::max(right, p.X);
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  // Example: design 10, 10, 100 × 50 with scale 2 and offset 20 gives pixels 40 to 220 across and
  // 40 to 140 down.
  int l = static_cast<int>(std::lround(left)), tp = static_cast<int>(std::lround(top));
  int rt = static_cast<int>(std::lround(right)), bt = static_cast<int>(std::lround(bottom));
  auto& stack = R2D().ScissorStack;
  // A nested scissor is cut to the one around it; when they do not overlap, the width or height is
  // clamped to 0 and nothing is drawn.
  if (!stack.empty()) {
    const bsl::TScissor& outer = stack.back();
    l = std::max(l, outer.X);
    tp = std::max(tp, outer.Y);
    rt = std::min(rt, outer.X + outer.W);
    bt = std::min(bt, outer.Y + outer.H);
  }
  stack.push_back({true, l, tp, std::max(0, rt - l), std::max(0, bt - tp)});
  bsl::ApplyScissor();
}

void scissor_End() {
  auto& stack = R2D().ScissorStack;
  // Unmatched calls are ignored.
  if (stack.empty()) return;
  bsl::FlushBatch();
  stack.pop_back();
  bsl::ApplyScissor();
}

void cam2d_Init(bslTCamera2D& camera) {
  const bsl::TView& view = bsl::CurrentView();
  camera = bslTCamera2D{};
  camera.Center = {view.DesignWidth / 2.0f, view.DesignHeight / 2.0f};
}

// Passing null removes the camera; cam2d_Get then returns null too.
void cam2d_Set(const bslTCamera2D* camera) {
  bsl::FlushBatch();
  R2D().CameraSet = camera != nullptr;
  R2D().CameraValue = camera ? *camera : bslTCamera2D{};
  bsl::UpdateTransform();
}

const bslTCamera2D* cam2d_Get() { return R2D().CameraSet ? &R2D().CameraValue : nullptr; }

// Returns null for a null surface; the target is owned here until rtarget_Del.
bslTRenderTarget* rtarget_Add(bslTTexture* surface, uint8_t flags) {
  if (!surface) return nullptr;
  auto target = std::make_unique<bslTRenderTarget>();
  target->Surface = surface;
  target->Flags = flags;
  return bsl::Targets().emplace_back(std::move(target)).get();
}

void rtarget_Set(bslTRenderTarget* target) {
  // Queued vertices must reach the target they were drawn for before the device is switched.
  bsl::FlushBatch();
  R2D().Target = target;
  bsl::BindTarget();
}

// The window is bound first if this target is current; the caller's pointer is cleared so it
// cannot be used again.
void rtarget_Del(bslTRenderTarget*& target) {
  if (!target) return;
  if (R2D().Target == target) rtarget_Set(nullptr);
  auto& targets = bsl::Targets();
  std::erase_if(targets, [&](const auto& owned) { return owned.get() == target; });
  target = nullptr;
}
