// Builds engine font descriptions (".bfi") byte by byte for the font tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace bfi_fixture {

struct TGlyphRecord {
  uint32_t CodePoint = 0;
  uint16_t Page = 0;
  uint8_t Width = 0;
  uint8_t Height = 0;
  int32_t ShiftX = 0;
  int32_t ShiftY = 0;
  int32_t ShiftP = 0;
  float TexCoords[8] = {0, 0, 1, 0, 1, 1, 0, 1};
};

struct TFontRecord {
  uint16_t Pages = 1;
  int32_t MaxHeight = 20;
  int32_t MaxShiftY = 4;
  uint8_t Padding[4] = {1, 2, 3, 4};
  std::vector<TGlyphRecord> Glyphs;
  // When set, the header announces this many glyphs whatever the list holds.
  int ClaimedChars = -1;
};

class TBytes {
 public:
  template <typename T>
  void Put(T value) {
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));  // the test machines are little-endian like the format
    Data.insert(Data.end(), raw, raw + sizeof(T));
  }
  void PutText(const std::string& text) { Data.insert(Data.end(), text.begin(), text.end()); }
  std::vector<uint8_t> Data;
};

inline std::vector<uint8_t> Build(const TFontRecord& font, const std::string& ident = "BSL_FONT_INFO") {
  TBytes out;
  out.PutText(ident);
  out.Put<uint16_t>(font.Pages);
  out.Put<uint16_t>(static_cast<uint16_t>(font.ClaimedChars >= 0 ? font.ClaimedChars : font.Glyphs.size()));
  out.Put<int32_t>(font.MaxHeight);
  out.Put<int32_t>(font.MaxShiftY);
  for (uint8_t padding : font.Padding) out.Put<uint8_t>(padding);
  for (const TGlyphRecord& glyph : font.Glyphs) {
    out.Put<uint32_t>(glyph.CodePoint);
    out.Put<uint16_t>(glyph.Page);
    out.Put<uint16_t>(0xBEEF);  // ignored bytes
    out.Put<uint8_t>(glyph.Width);
    out.Put<uint8_t>(glyph.Height);
    out.Put<int32_t>(glyph.ShiftX);
    out.Put<int32_t>(glyph.ShiftY);
    out.Put<int32_t>(glyph.ShiftP);
    for (float coord : glyph.TexCoords) out.Put<float>(coord);
  }
  return out.Data;
}

// A small font: "A" and "B" with different metrics, a space, and "W" for wide words.
inline TFontRecord SampleFont() {
  TFontRecord font;
  font.Glyphs.push_back({'A', 0, 10, 12, 1, -2, 11, {0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.0f, 0.5f}});
  font.Glyphs.push_back({'B', 0, 8, 14, 0, 0, 9, {0.5f, 0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f, 0.5f}});
  font.Glyphs.push_back({' ', 0, 0, 0, 0, 0, 5});
  font.Glyphs.push_back({'W', 0, 20, 12, 0, 0, 20});
  return font;
}

}  // namespace bfi_fixture
