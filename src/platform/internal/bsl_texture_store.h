// The texture list: records made from decoded pixels, padded and uploaded to the device.
#pragma once

#include "platform/bsl_types.h"

#include <cstdint>
#include <vector>

namespace bsl {

// A decoded picture: RGBA pixels (bytes R, G, B, A in memory), top row first.
struct TImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
};

// An empty record registered in the texture list (filled later by a queued load).
bslTTexture* NewTexture();
// Pads (TEX_CONVERT_TO_POT), uploads and fills the record; the record keeps the image size.
void FillTexture(bslTTexture* texture, const TImage& image, uint32_t flags);
// Frees every texture still in the list (platform shutdown).
void FreeAllTextures();

}  // namespace bsl
