// Y'CbCr pictures (4:2:0, 4:2:2, 4:4:4) to RGBA pixels.
#pragma once

#include <cstdint>

namespace bsl {

struct TYCbCrPlane {
  const uint8_t* Data = nullptr;  // top row
  int Stride = 0;                 // bytes from one row to the next, negative for bottom-up storage
};

enum class TChromaLayout : uint8_t { Yuv420, Yuv422, Yuv444 };

// Converts the luma rectangle x, y, width, height (chroma planes subsampled as the layout says) to
// RGBA pixels (bytes R, G, B, A in memory, opaque), width * height of them, top row first.
// Video-range BT.601 coefficients, as Theora encodes by default.
void YCbCrToRGBA(const TYCbCrPlane (&planes)[3], TChromaLayout layout, int x, int y, int width, int height,
                 uint32_t* out);

}  // namespace bsl
