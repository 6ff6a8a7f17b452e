// Submission of textured quads for modules that build their own geometry (engine-font text).
#pragma once

#include "platform/bsl_types.h"

#include <cstdint>

namespace bsl {

struct TQuad {
  bslTPoint2D Corners[4];   // design coordinates: top left, top right, bottom right, bottom left
  bslTPoint2D TexCoords[4]; // same order, fractions of the image (scaled by the texture's U and V)
  uint32_t Colors[4];       // 0xRRGGBB per corner
  uint8_t Alphas[4];
};

// Draws one quad with the current blend mode, colour mode, camera, scissor and target.
void DrawQuad(bslTTexture* texture, const TQuad& quad, uint32_t flags);

}  // namespace bsl
