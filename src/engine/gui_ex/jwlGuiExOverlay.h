// The blurred snapshot of the screen that game dialogs draw behind themselves: the GUI drawn into a render
// target the size of the project once per dialog opening, shrunk to a quarter of each side and blurred
// there on the graphics device; drawn back stretched, which smooths it further. Blurring the small copy
// costs a fraction of blurring the full one and looks the same behind a dialog.
#pragma once

#include "platform/bsl_types.h"

class TJWLGuiOverlay {
 public:
  // The snapshot keeps one pixel for Shrink x Shrink of the screen.
  static constexpr int kShrink = 4;
  // Radius in pixels of half the shrunk image (an eighth of the screen's side: 8 screen pixels); two
  // passes of a box blur come close to a Gaussian.
  static constexpr int kBlurRadius = 1;
  static constexpr int kBlurPasses = 2;

  TJWLGuiOverlay() = default;
  ~TJWLGuiOverlay();
  TJWLGuiOverlay(const TJWLGuiOverlay&) = delete;
  TJWLGuiOverlay& operator=(const TJWLGuiOverlay&) = delete;

  // An empty target of that size (the last one when its size matches), bound for drawing; false (nothing
  // bound) when none can be made.
  bool Begin(int width, int height);
  // Back to the screen, then the shrinking and the blur.
  void End();
  // The blurred, shrunk snapshot.
  bslTTexture* Texture() const { return FSmall.Texture; }
  // The snapshot over the design area from (0, 0).
  void Draw(float width, float height, uint8_t alpha = 255) const;

 private:
  struct TTarget {
    bslTTexture* Texture = nullptr;
    bslTRenderTarget* Target = nullptr;
    // Made again only when the size changes; false when none can be made.
    bool Ensure(int width, int height);
    void Release();
  };

  TTarget FFull;
  TTarget FSmall;
};
