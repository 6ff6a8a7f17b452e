// Pattern drawing for the controls drawn from image pieces.
#include "engine/gui_ex/jwlGuiExDraw.h"

#include "engine/graphics/jwlImage.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Without an image the index is -1, which every caller treats as a missing pattern.
int PatternIndex(TJWLImage* image, std::string_view pattern) {
  return image ? image->Patterns.IndexOf(pattern) : -1;
}

// Clamps to 0..1 before scaling, so out-of-range alphas saturate; for example 0.5 gives
// lround(127.5) = 128.
uint8_t AlphaByte(float alpha) { return static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)); }

}  // namespace

TVector2f JWLPatternSize(TJWLImage* image, std::string_view pattern) {
  const int index = PatternIndex(image, pattern);
  if (index < 0) return {0, 0};
  const bslTRect r = image->PatternRect(index);
  return {r.W, r.H};
}

bool JWLDrawPattern(TJWLImage* image, std::string_view pattern, const TRectf& rect, float alpha) {
  return JWLDrawPattern(image, PatternIndex(image, pattern), rect, alpha);
}

bool JWLDrawPattern(TJWLImage* image, int index, const TRectf& rect, float alpha) {
  // The bound uses max(count, 1), so index 0 still passes for an image with no patterns.
  if (!image || index < 0 || index >= std::max(image->Patterns.Count(), 1) || !image->Texture()) return false;
  const bslTRect source = image->PatternRect(index);
  if (source.W <= 0 || source.H <= 0) return false;
  // The platform scales a quad about its centre: the unscaled quad goes where its centre is the rectangle's.
  fx2d_SetScale((rect.Right - rect.Left) / source.W, (rect.Bottom - rect.Top) / source.H);
  // Example: a rect 0..200 wide over a source 100 wide gives scale 2 and x = (0 + 200 - 100) / 2 =
  // 50, so the quad's centre sits at 100 and scaling it by 2 spans 0..200.
  csprite2d_Draw(image->Texture(), (rect.Left + rect.Right - source.W) / 2, (rect.Top + rect.Bottom - source.H) / 2,
                 source.W, source.H, 0, source, AlphaByte(alpha), FX_BLEND | FX2D_SCALE);
  return true;
}
