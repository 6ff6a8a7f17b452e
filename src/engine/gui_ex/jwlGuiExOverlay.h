// The blurred snapshot of the screen that game dialogs draw behind themselves: a render target the size
// of the project, drawn into once per dialog opening and blurred on the graphics device.
#pragma once

#include "platform/bsl_types.h"

class TJWLGuiOverlay {
 public:
  // Radius in pixels of the half-size image; two passes of a box blur come close to a Gaussian.
  static constexpr int kBlurRadius = 4;
  static constexpr int kBlurPasses = 2;

  TJWLGuiOverlay() = default;
  ~TJWLGuiOverlay();
  TJWLGuiOverlay(const TJWLGuiOverlay&) = delete;
  TJWLGuiOverlay& operator=(const TJWLGuiOverlay&) = delete;

  // A new, empty target of that size, bound for drawing; false (nothing bound) when none can be made.
  bool Begin(int width, int height);
  // Back to the screen, then the blur.
  void End();
  bslTTexture* Texture() const { return FTexture; }
  // The snapshot over the design area from (0, 0).
  void Draw(float width, float height, uint8_t alpha = 255) const;

 private:
  void Release();

  bslTTexture* FTexture = nullptr;
  bslTRenderTarget* FTarget = nullptr;
};
