// Measuring text and the highlight rectangle of a selection.
#include "engine/graphics/jwlFont.h"

#include "engine/graphics/jwlFontHelpers.h"

#include <algorithm>
#include <limits>

int TJWLFont::TextWidth(const std::string& text) const {
  // The platform's float width is rounded; for bitmap fonts the width is the widest line.
  if (FontType == ftBasalt) return JWLRoundToInt(text_GetWidth(FFnt, text, 0));
  return JewelExtent(JWLCodeUnits(text)).X;
}

int TJWLFont::TextHeight(const std::string& text) const {
  // The largest float width is passed so engine fonts lay the text out without wrapping.
  return TextHeight(text, std::numeric_limits<float>::max());
}

int TJWLFont::TextHeight(const std::string& text, float width) const {
  if (FontType == ftBasalt) return JWLRoundToInt(text_GetHeight(FFnt, width, text, 1, 0));
  // Bitmap fonts ignore width and give one line height, plus one more for each carriage return.
  return JewelExtent(JWLCodeUnits(text)).Y;
}

TVector2i TJWLFont::TextExtent(const std::string& text) const {
  if (FontType == ftBasalt) return {TextWidth(text), TextHeight(text)};
  return JewelExtent(JWLCodeUnits(text));
}

// Sums are kept wide: advances and heights come from the file and may be anything.
TVector2i TJWLFont::JewelExtent(std::u16string_view text) const {
  if (text.empty()) return {0, 0};
  // Height starts at one line. The start value makes the first glyph count Width - XOffset instead
  // of XAdvance: Width 10, XAdvance 12 and XOffset 1 start at -3 and reach 9 after its own
  // advance.
  int64_t height = Metric.Height, running = 0, widest = 0;
  if (const TJWLCharacter* first = Glyph(text.front()))
    running = int64_t{first->Width} - first->XAdvance - first->XOffset;
  for (const char16_t c : text) {
    if (c == LineBreak) {
      height += Metric.Height;
      // Each line after a carriage return is measured from 0, and only the widest line is kept.
      running = 0;
      continue;
    }
    if (const TJWLCharacter* glyph = Glyph(c)) running += glyph->XAdvance;
    widest = std::max(widest, running);
  }
  return {JWLRoundToInt(static_cast<double>(widest)), JWLRoundToInt(static_cast<double>(height))};
}

TRectf TJWLFont::SelectionRect(const TRectf& rect, const std::string& text, int selStart, int selLength) const {
  TRectf selection{rect.Left, rect.Left, rect.Top, rect.Bottom};
  if (FontType == ftBasalt) return selection;  // no glyph table to walk
  const std::u16string units = JWLCodeUnits(text);
  // Positions count from 1, and the walk stops at the first position past selStart that reaches
  // selStart + selLength. Advances are unscaled, and units without a glyph move nothing.
  const int64_t stop = int64_t{selStart} + selLength;
  for (size_t i = 0; i < units.size(); ++i) {
    const int64_t position = static_cast<int64_t>(i) + 1;
    if (position > selStart && position >= stop) break;
    const TJWLCharacter* glyph = Glyph(units[i]);
    if (!glyph) continue;
    if (position < selStart) {
      selection.Left += static_cast<float>(glyph->XAdvance);
      selection.Right = selection.Left;
    } else if (position == selStart) {
      // The first selected character spans its Width and later ones add XAdvance. With selStart 2,
      // selLength 2, advances of 10 and widths of 8, Left is 10 and Right is 28.
      selection.Right = selection.Left + static_cast<float>(glyph->Width);
    } else {
      selection.Right += static_cast<float>(glyph->XAdvance);
    }
  }
  return selection;
}
