// The snapshot target and the extended engine's operations that make and draw it.
#include "engine/gui_ex/jwlGuiExOverlay.h"

#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"

TJWLGuiOverlay::~TJWLGuiOverlay() { Release(); }

void TJWLGuiOverlay::Release() {
  rtarget_Del(FTarget);
  tex_Del(FTexture);
}

bool TJWLGuiOverlay::Begin(int width, int height) {
  Release();
  FTexture = tex_CreateZero(width, height, 0, TEX_CLAMP | TEX_FILTER_LINEAR);
  if (!FTexture) return false;
  FTarget = rtarget_Add(FTexture);
  rtarget_Set(FTarget);
  return true;
}

void TJWLGuiOverlay::End() {
  rtarget_Set(nullptr);
  tex_Blur(FTexture, kBlurRadius, kBlurPasses);
}

void TJWLGuiOverlay::Draw(float width, float height, uint8_t alpha) const {
  if (FTexture) ssprite2d_Draw(FTexture, 0, 0, width, height, 0, alpha);
}

void TJWLGuiEngineEX::GenerateOverlayTexture() {
  FRenderingOverlayTexture = true;
  if (FOverlay->Begin(Project().Width(), Project().Height())) {
    Render();
    FOverlay->End();
  }
  FRenderingOverlayTexture = false;
  TimerPrecisaReset = true;
}

bslTTexture* TJWLGuiEngineEX::OverlayTexture() const { return FOverlay->Texture(); }

void TJWLGuiEngineEX::DrawOverlayTexture(uint8_t alpha) {
  FOverlay->Draw(static_cast<float>(Project().Width()), static_cast<float>(Project().Height()), alpha);
}
