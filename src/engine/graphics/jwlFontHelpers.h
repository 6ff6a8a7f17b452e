// What the font's operations share: text as UTF-16 code units, the lines word wrapping cuts, rounding
// that saturates instead of overflowing on absurd metrics from a file, and colour and rectangle forms
// for the platform's calls.
#pragma once

#include "engine/graphics/jwlFont.h"
#include "platform/bsl_types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::u16string JWLCodeUnits(std::string_view utf8);

// Nearest integer, halves away from zero, clamped to the Integer range (NaN gives 0).
int32_t JWLRoundToInt(double value);
// round(alpha x 255) as a byte.
uint8_t JWLAlphaByte(float alpha);
// Corner colours and alphas for the platform: top corners top, bottom corners bottom.
void JWLSetCornerColors(const TColor4f& top, const TColor4f& bottom);
// (X, Y, W, H) of the rectangle.
bslTRect JWLPlatformRect(const TRectf& rect);
// Column (0 left, 1 centre, 2 right) and row (0 top, 1 middle, 2 bottom); unknown values are top left.
int JWLAlignColumn(TJWLTextAlign align);
int JWLAlignRow(TJWLTextAlign align);

// Code units [Begin, End) of the text; the break space or carriage return after End is dropped.
struct TJWLTextLine {
  size_t Begin = 0;
  size_t End = 0;
};

// Lines of at most width (scaled advances), broken at spaces after a line's first character and at
// carriage returns; only characters with a glyph count. A word wider than width stays whole.
std::vector<TJWLTextLine> JWLCutLines(const TJWLFont& font, std::u16string_view text, float width, float scale);
