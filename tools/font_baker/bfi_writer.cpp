// The engine font description (".bfi"): header and one record per glyph.
#include "bfi_writer.h"

#include "engine/graphics/jwlStream.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace {

constexpr uint32_t kMaxCodePoint = 65535;

void CheckGlyph(const TGlyphBitmap& glyph) {
  if (glyph.CodePoint > kMaxCodePoint)
    throw std::runtime_error("U+" + std::to_string(glyph.CodePoint) + " is past the glyph table");
  if (glyph.Width > 255 || glyph.Height > 255)
    throw std::runtime_error("glyph U+" + std::to_string(glyph.CodePoint) + " is larger than 255 pixels");
}

void WriteGlyph(TJWLWriter& writer, const TGlyphBitmap& glyph, const TCellPlace& place, const TGlyphCell& cell,
                int pageSize) {
  CheckGlyph(glyph);
  writer.WriteCardinal(glyph.CodePoint);
  writer.WriteWord(static_cast<uint16_t>(place.Page));
  writer.WriteWord(0);
  writer.WriteByte(static_cast<uint8_t>(glyph.Width));
  writer.WriteByte(static_cast<uint8_t>(glyph.Height));
  writer.WriteInteger(glyph.Left);
  // How far the glyph hangs below the baseline.
  writer.WriteInteger(glyph.Height - glyph.Top);
  writer.WriteInteger(glyph.Advance);
  // The cell with its padding, corners clockwise from the top left, as fractions of the page.
  const float size = static_cast<float>(pageSize);
  const float left = static_cast<float>(place.X) / size;
  const float top = static_cast<float>(place.Y) / size;
  const float right = static_cast<float>(place.X + cell.Size.Width) / size;
  const float bottom = static_cast<float>(place.Y + cell.Size.Height) / size;
  const float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  for (const auto& corner : corners) {
    writer.WriteSingle(corner[0]);
    writer.WriteSingle(corner[1]);
  }
}

}  // namespace

std::vector<TGlyphCell> BfiCells(const TRenderedFont& font) {
  std::vector<TGlyphCell> cells;
  for (const TGlyphBitmap& glyph : font.Glyphs)
    cells.push_back({{glyph.Width + 2 * kBfiPadding, glyph.Height + 2 * kBfiPadding}, kBfiPadding, kBfiPadding});
  return cells;
}

std::vector<uint8_t> BuildBfi(const TRenderedFont& font, const TPacking& packing) {
  if (font.Glyphs.size() > std::numeric_limits<uint16_t>::max()) throw std::runtime_error("too many glyphs");
  const std::vector<TGlyphCell> cells = BfiCells(font);
  TJWLWriter writer;
  writer.WriteIdent("BSL_FONT_INFO");
  writer.WriteWord(static_cast<uint16_t>(packing.Pages));
  writer.WriteWord(static_cast<uint16_t>(font.Glyphs.size()));
  // The drawing position is the top of the line: glyphs sit on a baseline Ascent below it.
  writer.WriteInteger(font.Ascent + font.Descent);
  writer.WriteInteger(font.Descent);
  for (int side = 0; side < 4; ++side) writer.WriteByte(kBfiPadding);
  for (size_t i = 0; i < font.Glyphs.size(); ++i)
    WriteGlyph(writer, font.Glyphs[i], packing.Places[i], cells[i], packing.PageSize);
  return writer.TakeBytes();
}
