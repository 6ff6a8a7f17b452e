// Fuzzes the engine font reader and the text layout built on whatever it accepts.
#include "platform/bsl_text.h"
#include "platform/formats/bsl_font_file.h"
#include "platform/formats/bsl_text_layout.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto info = bsl::ParseFontInfo(data, size);
  if (!info) return 0;
  // Lay out the glyphs the file defines, so its metrics go through every placement formula.
  std::string text;
  for (const auto& [codePoint, glyph] : info->Glyphs) {
    if (codePoint < 0x80) text += static_cast<char>(codePoint);
    if (text.size() > 64) break;
  }
  text += " \nA B";
  const bsl::TTextStyle style{1.5f, 1, TEXT_HALIGN_JUSTIFY | TEXT_VALIGN_CENTER | TEXT_CLIP_RECT, -1};
  bsl::LayoutText(*info, 10, 10, style, text);
  bsl::LayoutTextInRect(*info, {0, 0, 100, 60}, style, text);
  bsl::TextHeight(*info, 50, text, 1, 0);
  return 0;
}
