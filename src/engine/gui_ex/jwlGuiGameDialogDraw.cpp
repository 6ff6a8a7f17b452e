// Game dialogs drawn: the darkened snapshot behind them once a frame, and their own render target while
// they turn or grow.
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiGameDialog.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"

#include <algorithm>
#include <cmath>

namespace {

// Maps alpha from 0..1 to a byte, clamping first so that out-of-range values cannot wrap. For
// example, 1.3 gives 255 and 0.5 gives 128.
uint8_t AlphaByte(float alpha) { return static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)); }

// Fills the whole project area with black at the given alpha, blended over what is already drawn.
void Veil(const TJWLGuiEngine& engine, uint8_t alpha) {
  TJWLGuiProject& project = const_cast<TJWLGuiEngine&>(engine).Project();
  pr2d_Rect(0, 0, static_cast<float>(project.Width()), static_cast<float>(project.Height()), 0x000000, alpha,
            PR2D_FILL | FX_BLEND);
}

}  // namespace

// Checks every ancestor, not just the parent, so a dialog nested in panels inside the scene
// container still counts.
bool TGameDialog::InsideScene() const {
  for (const TJWLControl* parent = Parent(); parent; parent = parent->Parent())
    if (parent->InheritsFrom("TJWLGameContainer")) return true;
  return false;
}

// OverlayDrawn lives on the engine, so only the first dialog to claim it draws the overlay; with
// stacked dialogs the others skip it.
bool TGameDialog::ClaimOverlay() const {
  TJWLGuiEngineEX* engine = EngineEX();
  if (!engine || engine->OverlayDrawn) return false;
  engine->OverlayDrawn = true;
  return true;
}

// Does nothing while the snapshot itself is being rendered, when the overlay does not apply, or
// when the overlay is already claimed. Without a snapshot texture it draws a fixed veil at
// PlainOverlayAlpha. With one, the snapshot appears at FOverlayAlpha and is shaded by up to
// SnapshotShadeAlpha; for example, 0.5 draws the snapshot at 128 and the shade at 35.
void TGameDialog::RenderOverlay() {
  TJWLGuiEngineEX* engine = EngineEX();
  if (!engine || engine->RenderingOverlayTexture() || !OverlayApplies() || !ClaimOverlay()) return;
  if (!engine->OverlayTexture()) {
    Veil(Engine(), PlainOverlayAlpha);
    return;
  }
  engine->DrawOverlayTexture(AlphaByte(FOverlayAlpha));
  Veil(Engine(), static_cast<uint8_t>(std::lround(std::clamp(FOverlayAlpha, 0.0f, 1.0f) * SnapshotShadeAlpha)));
}

void TGameDialog::RenderContent() { TJWLDialogEX::Render(); }

// The overlay is drawn before the content so that it lies behind the dialog. Without a render
// target, the content is drawn straight to the screen.
void TGameDialog::Render() {
  TJWLGuiEngineEX* engine = EngineEX();
  // The snapshot shows what lies behind the dialog being opened.
  if (engine && engine->RenderingOverlayTexture() && !Engine().GamesDialog().empty() &&
      Engine().GamesDialog().back() == this)
    return;
  RenderOverlay();
  if (!FTarget) {
    RenderContent();
    return;
  }
  // Drawn unturned into the target with the client rectangle at its origin, then the target turned and
  // scaled about the dialog's centre.
  const TRectf client = GetClientRect();
  // The current camera is copied so it can be restored after drawing into the target; a null
  // camera is restored as null.
  const bslTCamera2D* previousCamera = cam2d_Get();
  const bslTCamera2D restore = previousCamera ? *previousCamera : bslTCamera2D{};
  bslTCamera2D camera;
  cam2d_Init(camera);
  // The camera sits at the client corner, so content drawn at client coordinates lands at the
  // target's origin.
  camera.X = client.Left;
  camera.Y = client.Top;
  rtarget_Set(FTarget);
  cam2d_Set(&camera);
  // Cleared so that pixels from the previous frame do not show through.
  scr_Clear();
  RenderContent();
  cam2d_Set(previousCamera ? &restore : nullptr);
  rtarget_Set(nullptr);
  // Draws the target at the scaled size, centred on the unscaled box. For example, a 400x200
  // dialog at scale 0.5 is drawn 200x100, offset 100 and 50 from its client corner.
  const float w = Width() * Scale(), h = Height() * Scale();
  ssprite2d_Draw(FTargetTexture, client.Left + (Width() - w) / 2, client.Top + (Height() - h) / 2, w, h,
                 GetClientAngle());
}

// A target exists only while the dialog is turned or scaled; back at rotation 0 and scale 1 it is
// released. The size is rounded up, so 300.2 wide becomes 301. The target is remade only when that
// size changes, and a hidden or empty dialog keeps whatever target it has.
void TGameDialog::UpdateRenderTarget() {
  const bool transformed = Rotation() != 0 || Scale() != 1;
  if (!transformed) {
    ReleaseRenderTarget();
    return;
  }
  const int w = static_cast<int>(std::ceil(Width())), h = static_cast<int>(std::ceil(Height()));
  if (!Visible() || w <= 0 || h <= 0) return;
  if (FTargetTexture && FTargetTexture->Width == w && FTargetTexture->Height == h) return;
  ReleaseRenderTarget();
  FTargetTexture = tex_CreateZero(w, h, 0, TEX_CLAMP | TEX_FILTER_LINEAR);
  if (FTargetTexture) FTarget = rtarget_Add(FTargetTexture);
}

void TGameDialog::ReleaseRenderTarget() {
  rtarget_Del(FTarget);
  tex_Del(FTargetTexture);
}

// Replaces the snapshot overlay with a plain veil. It depends only on UseOverlay and the shared
// claim, not on OverlayApplies.
void TGameDialogNewStretch::RenderOverlay() {
  if (UseOverlay() && ClaimOverlay()) Veil(Engine(), PlainOverlayAlpha);
}
