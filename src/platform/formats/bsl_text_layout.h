// Placement of engine-font text: glyph quads for a position or a wrapped rectangle, and measuring.
// Pure functions of the font description, so they run without a device.
#pragma once

#include "platform/bsl_types.h"
#include "platform/formats/bsl_font_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bsl {

struct TTextStyle {
  float Scale = 1;
  float Step = 0;      // extra advance per character, scaled like the advance
  uint32_t Flags = 0;  // TEXT_* alignment and clip flags
  int MaxChars = -1;   // characters placed, counted in the source text; negative: all
};

struct TPlacedGlyph {
  const TFontGlyph* Glyph = nullptr;
  bslTPoint2D Corners[4];  // top left, top right, bottom right, bottom left
};

struct TTextLayout {
  std::vector<TPlacedGlyph> Glyphs;
  // Where the next character would go: the pen's x and the y its line was laid out at.
  bslTPoint2D End;
};

// The widest line at scale 1: the sum of (advance + step) over the line's glyphs.
float TextWidth(const TFontInfo& font, const std::string& text, float step);
// Height of the text wrapped to the width: lines x line height x scale; 0 for no text.
float TextHeight(const TFontInfo& font, float width, const std::string& text, float scale, float step);

// Text at a point; line feeds return to the starting x one line height lower.
TTextLayout LayoutText(const TFontInfo& font, float x, float y, const TTextStyle& style, const std::string& text);
// Text wrapped at spaces to the rectangle's width and aligned in it.
TTextLayout LayoutTextInRect(const TFontInfo& font, const bslTRect& rect, const TTextStyle& style,
                             const std::string& text);

}  // namespace bsl
