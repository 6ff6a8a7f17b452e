// Word-wrapping text into a rectangle, with an optional letter limit for typing effects, and the
// height of wrapped text.
#include "engine/graphics/jwlFont.h"

#include "engine/graphics/jwlFontHelpers.h"

#include <cmath>

namespace {

// The line starts at the left edge plus half the spare width when centred; for a rectangle from 0
// to 200 and an 80-wide line that is 60, and right alignment gives 200 - 80 = 120.
float LineX(const TRectf& rect, TJWLAlign align, float lineWidth) {
  if (align == alCenter) return rect.Left + (rect.Right - rect.Left - lineWidth) / 2;
  return align == alRight ? rect.Right - lineWidth : rect.Left;
}

// Any alignment other than centre or right maps to the platform's left flag.
uint32_t HorizontalFlag(TJWLAlign align) {
  if (align == alCenter) return TEXT_HALIGN_CENTER;
  return align == alRight ? TEXT_HALIGN_RIGHT : TEXT_HALIGN_LEFT;
}

// Code units of a line still within the letter limit when `numbered` letters came before it:
// letter k (from 1) is drawn while k + 1 <= letterPos.
size_t LettersWithin(float letterPos, size_t numbered, size_t lineLength) {
  // For letterPos 7.5 with 3 letters on earlier lines and a 10-unit line, floor(6.5) - 3 = 3, so 3
  // code units are drawn; the negated test also returns 0 when the value is negative or NaN.
  const double available = std::floor(double{letterPos} - 1) - static_cast<double>(numbered);
  if (!(available >= 1)) return 0;
  return available >= static_cast<double>(lineLength) ? lineLength : static_cast<size_t>(available);
}

}  // namespace

// Basalt fonts get the UTF-8 text and are wrapped by the platform; every other font type is
// converted to code units and drawn line by line here, and center only reaches the platform
// branch.
TVector2f TJWLFont::WrapText(const TRectf& rect, const std::string& text, TJWLAlign align, const TColor4f& colorTop,
                             const TColor4f& colorBottom, float letterPos, float scale, bool center) {
  if (FontType == ftBasalt) return EngineWrapText(rect, text, align, colorTop, colorBottom, letterPos, scale, center);
  return JewelWrapText(rect, JWLCodeUnits(text), align, colorTop, colorBottom, letterPos, scale);
}

// White in both colours, no letter limit (-1), scale 1, not vertically centred.
TVector2f TJWLFont::WrapText(const TRectf& rect, const std::string& text, TJWLAlign align) {
  return WrapText(rect, text, align, clrWhite, clrWhite, -1, 1, false);
}

TVector2f TJWLFont::WrapText(const TRectf& rect, const std::string& text, const TColor4f& color, TJWLAlign align) {
  // Only Jewel fonts wrap with the given alignment; any other font type is drawn by the platform
  // centred both ways whatever align is, and returns the rectangle's top-left corner instead of an
  // end point.
  if (FontType == ftJewel) return WrapText(rect, text, align, color, color, -1, 1, false);
  text_DrawInRectEx(FFnt, JWLPlatformRect(rect), 1, 0, text, 255, ColorToRGB(color),
                    TEXT_HALIGN_CENTER | TEXT_VALIGN_CENTER);
  return {rect.Left, rect.Top};
}

TVector2f TJWLFont::WrapTextCenter(const TRectf& rect, const std::string& text, TJWLAlign align,
                                   const TColor4f& colorTop, const TColor4f& colorBottom, float letterPos,
                                   float scale) {
  // Basalt fonts are centred by the platform itself, so the rectangle is not shifted for them.
  if (FontType == ftBasalt) return EngineWrapText(rect, text, align, colorTop, colorBottom, letterPos, scale, true);
  // Measured at scale 1 whatever the drawing scale.
  const int height = WrapTextHeight(rect, text, align, 1.0f);
  // Half the unused height, rounded: a 100-high rectangle with 40 high text gives a shift of 30,
  // so the rectangle becomes 30..70 below its top; taller text gives a negative shift that
  // enlarges it.
  const float shift = static_cast<float>(JWLRoundToInt((double{rect.Bottom} - rect.Top - height) / 2));
  TRectf centred = rect;
  centred.Top += shift;
  centred.Bottom -= shift;
  return WrapText(centred, text, align, colorTop, colorBottom, letterPos, scale, true);
}

// The alignment does not change the height; only the width decides where lines break.
int TJWLFont::WrapTextHeight(const TRectf& rect, const std::string& text, TJWLAlign /*align*/, float scale) const {
  const float width = rect.Right - rect.Left;
  if (FontType == ftBasalt) return JWLRoundToInt(text_GetHeight(FFnt, width, text, scale, 0));
  const std::u16string units = JWLCodeUnits(text);
  if (units.empty()) return 0;
  const double lines = static_cast<double>(JWLCutLines(*this, units, width, scale).size());
  // Lines times scaled line height: 3 lines at scale 1.5 with a metric height of 20 give 90.
  return JWLRoundToInt(lines * scale * Metric.Height);
}

TVector2f TJWLFont::EngineWrapText(const TRectf& rect, const std::string& text, TJWLAlign align,
                                   const TColor4f& colorTop, const TColor4f& colorBottom, float letterPos,
                                   float scale, bool center) {
  // TEXT_FX_LENGTH is always set, so the length given to textFx_SetLength applies; -1 there means
  // no limit.
  uint32_t flags = HorizontalFlag(align) | (center ? TEXT_VALIGN_CENTER : TEXT_VALIGN_TOP) | TEXT_FX_LENGTH;
  uint32_t color = ColorToRGB(colorTop);
  uint8_t alpha = JWLAlphaByte(colorTop.Alpha);
  // With two colours the corner colours set by JWLSetCornerColors take over, so the base colour
  // and alpha become opaque white instead of colorTop.
  if (!SameColor(colorTop, colorBottom)) {
    JWLSetCornerColors(colorTop, colorBottom);
    color = 0xFFFFFFFF;
    alpha = 255;
    flags |= TEXT_FX_VCA;
  }
  // Starts at the top-left corner; textFx_SetLength gets its address, so the drawing call below
  // can write the end position into it.
  bslTPoint2D end{rect.Left, rect.Top};
  textFx_SetLength(letterPos == -1 ? -1 : JWLRoundToInt(letterPos), &end);
  text_DrawInRectEx(FFnt, JWLPlatformRect(rect), scale, 0, text, alpha, color, flags);
  // The platform must not keep writing to this frame's variable.
  textFx_SetLength(-1, nullptr);
  return {end.X, end.Y};
}

TVector2f TJWLFont::JewelWrapText(const TRectf& rect, std::u16string_view text, TJWLAlign align,
                                  const TColor4f& colorTop, const TColor4f& colorBottom, float letterPos,
                                  float scale) {
  // Empty text draws nothing and returns the top-left corner.
  if (text.empty()) return {rect.Left, rect.Top};
  // A letterPos of -1 means draw everything.
  const bool limited = letterPos != -1;
  const float lineHeight = scale * static_cast<float>(Metric.Height);
  TVector2f end;
  float y = rect.Top;
  size_t numbered = 0;  // letters of the lines before this one
  for (const TJWLTextLine& cut : JWLCutLines(*this, text, rect.Right - rect.Left, scale)) {
    const std::u16string_view line = text.substr(cut.Begin, cut.End - cut.Begin);
    const float x = LineX(rect, align, scale * static_cast<float>(JewelExtent(line).X));
    // The vertical middle of the first line is the result when there is no limit, and also when
    // the limit stops before any letter is drawn.
    if (cut.Begin == 0) end = {x, y + lineHeight / 2};
    const std::u16string_view part = limited ? line.substr(0, LettersWithin(letterPos, numbered, line.size())) : line;
    // Once a line gets no letters, no later line can, because numbered only grows.
    if (limited && part.empty()) break;
    JewelTextOut(x, y, part, colorTop, colorBottom, 0, scale);
    // With a limit the end moves to the right edge of the drawn part, at mid-line height.
    if (limited) end = {x + scale * static_cast<float>(JewelExtent(part).X), y + lineHeight / 2};
    // The whole line is counted, not just the drawn part, so the next line's share is measured
    // from all earlier letters.
    numbered += line.size();
    y += lineHeight;
  }
  return end;
}
