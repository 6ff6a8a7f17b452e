// The records of a font: glyphs, kerning pairs, text metric, precomputed glyph data, and the font kind
// and text alignments its drawing operations take.
#pragma once

#include "engine/graphics/jwlClasses.h"
#include "engine/graphics/jwlTypes.h"

#include <cstdint>

enum TJWLFontType : uint8_t { ftJewel = 0, ftBasalt = 1 };

// Alignment of text in a rectangle: three rows of left, centre and right.
enum TJWLTextAlign : uint8_t {
  taTopLeft = 0,
  taTop = 1,
  taTopRight = 2,
  taLeft = 3,
  taCenter = 4,
  taRight = 5,
  taBottomLeft = 6,
  taBottom = 7,
  taBottomRight = 8
};

// Horizontal alignment of wrapped lines.
enum TJWLAlign : uint8_t { alLeft = 0, alCenter = 1, alRight = 2 };

struct TJWLCharacter {
  uint32_t ID = 0;  // character code
  int32_t X = 0;    // rectangle in the texture
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t XOffset = 0;  // glyph box from the pen position
  int32_t YOffset = 0;
  int32_t XAdvance = 0;
};

struct TJWLKerning {
  uint16_t First = 0;
  uint16_t Second = 0;
  int8_t Amount = 0;
};

struct TJWLTextMetric {
  int32_t Height = 0;
  int32_t Ascent = 0;
  int32_t Descent = 0;
};

// Drawing data of one glyph, made once when the font is loaded.
struct TJWLCharacterBuffer {
  TRectf TexCoord;  // pixels of the texture
  TRectf Vertices;  // the glyph box relative to the pen
  float X = 0;
  float Y = 0;
  float w = 0;
  float h = 0;
};

using TJWLCharacterList = TJWLArray<TJWLCharacter>;
using TJWLKerningList = TJWLArray<TJWLKerning>;
