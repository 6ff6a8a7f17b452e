// UTF-16 code units, saturating rounding, platform forms and the line cutting of bitmap-font wrapping.
#include "engine/graphics/jwlFontHelpers.h"

#include "engine/graphics/jwlText.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::u16string JWLCodeUnits(std::string_view utf8) {
  const std::string bytes = JWLUtf8ToUtf16(utf8);
  // JWLUtf8ToUtf16 gives code units as byte pairs, low byte first, and a trailing odd byte is
  // dropped. The bytes 0xAC, 0x20 give 0x20AC.
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    const auto low = static_cast<uint8_t>(bytes[2 * i]), high = static_cast<uint8_t>(bytes[2 * i + 1]);
    units[i] = static_cast<char16_t>(low | (high << 8));
  }
  return units;
}

int32_t JWLRoundToInt(double value) {
  // -2.5 gives -3, and 3e9 gives 2147483647.
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);
  if (rounded <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (rounded >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

uint8_t JWLAlphaByte(float alpha) {
  // 0.5 gives 127.5, which rounds to 128; values outside 0..1 clamp to 0 or 255.
  return static_cast<uint8_t>(std::clamp(JWLRoundToInt(double{alpha} * 255), 0, 255));
}

void JWLSetCornerColors(const TColor4f& top, const TColor4f& bottom) {
  const uint32_t topRGB = ColorToRGB(top), bottomRGB = ColorToRGB(bottom);
  const uint8_t topAlpha = JWLAlphaByte(top.Alpha), bottomAlpha = JWLAlphaByte(bottom.Alpha);
  fx2d_SetVCA(topRGB, topRGB, bottomRGB, bottomRGB, topAlpha, topAlpha, bottomAlpha, bottomAlpha);
}

bslTRect JWLPlatformRect(const TRectf& rect) {
  return {rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top};
}

// taRight (5) is column 2 and row 1; values above taBottomRight fall back to 0.
int JWLAlignColumn(TJWLTextAlign align) { return align <= taBottomRight ? align % 3 : 0; }

int JWLAlignRow(TJWLTextAlign align) { return align <= taBottomRight ? align / 3 : 0; }

std::vector<TJWLTextLine> JWLCutLines(const TJWLFont& font, std::u16string_view text, float width, float scale) {
  constexpr size_t kNone = std::u16string_view::npos;
  std::vector<TJWLTextLine> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    double lineWidth = 0;
    size_t breakAt = kNone, endAt = kNone;
    for (size_t i = begin; i < text.size(); ++i) {
      const TJWLCharacter* glyph = font.Glyph(text[i]);
      if (!glyph) continue;
      // Each scaled advance is rounded before it is summed, and a space's own advance counts
      // toward the line.
      lineWidth += std::round(double{scale} * glyph->XAdvance);
      if (text[i] == TJWLFont::LineBreak) {
        endAt = i;
        break;
      }
      if (text[i] == u' ') breakAt = i;
      // A line breaks only at a space after its first unit, so each pass moves forward. With width
      // 50 and advances of 10, "aaa bbb" reaches 60 at the second b and ends at the space: the
      // line is [0, 3) and the next one starts at 4.
      if (lineWidth > width && breakAt != kNone && breakAt > begin) {
        endAt = breakAt;
        break;
      }
    }
    if (endAt == kNone) {
      lines.push_back({begin, text.size()});
      break;
    }
    lines.push_back({begin, endAt});
    // Skips the space or carriage return that ended the line.
    begin = endAt + 1;
  }
  return lines;
}
