// The snapshot target and the extended engine's operations that make and draw it.
#include "engine/gui_ex/jwlGuiExOverlay.h"

#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"

#include <algorithm>

// Both targets are let go, the shrunk one first; each Release deletes the render target before the
// texture it was made over.
TJWLGuiOverlay::~TJWLGuiOverlay() {
  FSmall.Release();
  FFull.Release();
}

bool TJWLGuiOverlay::TTarget::Ensure(int width, int height) {
  // A target of the same size is used again: making one costs more than the snapshot itself.
  if (Texture && Texture->Width == width && Texture->Height == height) return true;
  // The old target and texture are freed before a new pair of the new size is made.
  Release();
  Texture = tex_CreateZero(width, height, 0, TEX_CLAMP | TEX_FILTER_LINEAR);
  if (Texture) Target = rtarget_Add(Texture);
  return Target != nullptr;
}

void TJWLGuiOverlay::TTarget::Release() {
  rtarget_Del(Target);
  tex_Del(Texture);
}

// Both targets must exist before anything is bound. The small one is each side divided by kShrink,
// at least 1: 1024x768 gives 256x192, and 2x3 gives 1x1.
bool TJWLGuiOverlay::Begin(int width, int height) {
  if (!FFull.Ensure(width, height) ||
      !FSmall.Ensure(std::max(1, width / kShrink), std::max(1, height / kShrink)))
    return false;
  rtarget_Set(FFull.Target);
  scr_Clear();
  return true;
}

void TJWLGuiOverlay::End() {
  rtarget_Set(FSmall.Target);
  scr_Clear();
  // The full snapshot is drawn scaled down into the whole small target.
  ssprite2d_Draw(FFull.Texture, 0, 0, static_cast<float>(FSmall.Texture->Width),
                 static_cast<float>(FSmall.Texture->Height), 0);
  // Drawing goes back to the screen before the blur works on the small texture.
  rtarget_Set(nullptr);
  tex_Blur(FSmall.Texture, kBlurRadius, kBlurPasses);
}

void TJWLGuiOverlay::Draw(float width, float height, uint8_t alpha) const {
  // Nothing is drawn until a snapshot has been made.
  if (FSmall.Texture) ssprite2d_Draw(FSmall.Texture, 0, 0, width, height, 0, alpha);
}

void TJWLGuiEngineEX::GenerateOverlayTexture() {
  // The flag stays up for the whole Render, so code that reads it can tell a snapshot is being
  // drawn.
  FRenderingOverlayTexture = true;
  if (FOverlay->Begin(Project().Width(), Project().Height())) {
    Render();
    FOverlay->End();
  }
  FRenderingOverlayTexture = false;
  // Raised after every attempt, even when Begin failed and nothing was drawn.
  TimerPrecisaReset = true;
}

bslTTexture* TJWLGuiEngineEX::OverlayTexture() const { return FOverlay->Texture(); }

void TJWLGuiEngineEX::DrawOverlayTexture(uint8_t alpha) {
  FOverlay->Draw(static_cast<float>(Project().Width()), static_cast<float>(Project().Height()), alpha);
}
