// Y'CbCr pictures (4:2:0, 4:2:2, 4:4:4) to RGBA pixels.
#include "platform/internal/bsl_yuv.h"

#include <algorithm>
#include <cstddef>

namespace bsl {

namespace {

uint32_t Clamp8(int value) { return static_cast<uint32_t>(std::clamp(value, 0, 255)); }

// Widens the row to ptrdiff_t before multiplying, so row times stride is not computed in int; a
// negative stride steps backwards from Data.
const uint8_t* Row(const TYCbCrPlane& plane, int row) {
  return plane.Data + static_cast<ptrdiff_t>(row) * plane.Stride;
}

}  // namespace

void YCbCrToRGBA(const TYCbCrPlane (&planes)[3], TChromaLayout layout, int x, int y, int width, int height,
                 uint32_t* out) {
  // Chroma columns are halved except in 4:4:4, and rows only in 4:2:0, so in 4:2:0 luma pixel (7,
  // 5) reads chroma sample (3, 2).
  const int shiftX = layout == TChromaLayout::Yuv444 ? 0 : 1;
  const int shiftY = layout == TChromaLayout::Yuv420 ? 1 : 0;
  for (int row = 0; row < height; ++row) {
    const uint8_t* luma = Row(planes[0], y + row);
    const uint8_t* cb = Row(planes[1], (y + row) >> shiftY);
    const uint8_t* cr = Row(planes[2], (y + row) >> shiftY);
    for (int column = 0; column < width; ++column) {
      // Fixed point with 8 fraction bits: 298/256 stretches luma 16..235 over 0..255, and the 128
      // rounds the later shift; Y=235 with neutral chroma gives (298*219+128)>>8 = 255.
      const int c = 298 * (luma[x + column] - 16) + 128;
      const int d = cb[(x + column) >> shiftX] - 128;
      const int e = cr[(x + column) >> shiftX] - 128;
      const uint32_t r = Clamp8((c + 409 * e) >> 8);
      const uint32_t g = Clamp8((c - 100 * d - 208 * e) >> 8);
      const uint32_t b = Clamp8((c + 516 * d) >> 8);
      *out++ = r | (g << 8) | (b << 16) | 0xff000000u;
    }
  }
}

}  // namespace bsl
