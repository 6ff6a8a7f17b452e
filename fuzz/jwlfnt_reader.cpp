// Fuzzes the bitmap font reader and the measuring and line cutting built on whatever it accepts.
#include "engine/graphics/jwlFont.h"
#include "engine/graphics/jwlFontHelpers.h"
#include "engine/graphics/jwlText.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TJWLReader reader({data, size});
  TJWLFont font;
  try {
    font.LoadFromStream(reader);
  } catch (const EJWLError&) {
    return 0;
  }
  // Text of the glyphs the file defines, with breaks, tabs and spaces, so its metrics go through every formula.
  std::string units;
  for (int i = 0; i < font.Characters.Count() && units.size() < 128; ++i) {
    const uint32_t id = font.Characters[i].ID;
    units += static_cast<char>(id & 0xFF);
    units += static_cast<char>((id >> 8) & 0xFF);
  }
  const std::string glyphs = JWLUtf16ToUtf8({reinterpret_cast<const uint8_t*>(units.data()), units.size()});
  const std::string text = glyphs + " \r\b A B\r";
  font.TextExtent(text);
  font.SelectionRect(Rectf(0, 0, 50, 20), text, 2, 3);
  font.WrapTextHeight(Rectf(0, 0, 50, 50), text, alCenter, 1.5f);
  JWLCutLines(font, JWLCodeUnits(text), 0, 0.25f);
  return 0;
}
