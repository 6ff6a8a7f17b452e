// The engine font description (".bfi"): header and glyph records, parsed from memory.
#pragma once

#include "platform/bsl_types.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace bsl {

struct TFontGlyph {
  uint16_t Page = 0;
  uint8_t Width = 0;
  uint8_t Height = 0;
  int32_t ShiftX = 0;
  int32_t ShiftY = 0;
  int32_t ShiftP = 0;             // advance
  bslTPoint2D TexCoords[4];       // top left, top right, bottom right, bottom left
};

struct TFontInfo {
  uint16_t Pages = 0;
  int32_t MaxHeight = 0;
  int32_t MaxShiftY = 0;
  uint8_t Padding[4] = {};        // left, top, right, bottom
  std::unordered_map<uint32_t, TFontGlyph> Glyphs;

  const TFontGlyph* Find(uint32_t codePoint) const {
    const auto it = Glyphs.find(codePoint);
    return it == Glyphs.end() ? nullptr : &it->second;
  }
};

// Code points at or above this have no glyph slot.
inline constexpr uint32_t kFontMaxCodePoint = 65536;

// Nothing when the ident is wrong or the glyph records are cut short. Glyphs with a code point
// outside the table or a page the font does not have are left out.
std::optional<TFontInfo> ParseFontInfo(const uint8_t* data, size_t size);

}  // namespace bsl
