// The bitmap font file (".jwlfnt", version 6) with its page embedded as a texture block.
#include "jwlfnt_writer.h"

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlTextureBlock.h"

#include <stdexcept>

namespace {

// The full line height in pixels that every cell and every glyph record is given; for example,
// Ascent 14 and Descent 4 give 18.
int LineHeight(const TRenderedFont& font) { return font.Ascent + font.Descent; }

// Describes the page as a square RGBA texture whose data stays PNG-encoded. Size is the decoded
// byte count, so a 256-pixel page gives 256 * 256 * 4 = 262144.
TJWLTextureBlock PageBlock(const std::string& name, int pageSize, std::span<const uint8_t> png) {
  TJWLTextureBlock block;
  block.Name = name;
  block.Width = pageSize;
  block.Height = pageSize;
  block.Format = pfRGBA;
  block.Size = pageSize * pageSize * 4;
  // Glyphs are drawn at their own size: no mipmaps, clamped edges.
  block.Settings.WrapS = twClamp;
  block.Settings.WrapT = twClamp;
  block.Settings.FilterMin = tfLinear;
  block.Codec = "png";
  block.Data = png;
  return block;
}

}  // namespace

std::vector<TGlyphCell> JewelCells(const TRenderedFont& font) {
  std::vector<TGlyphCell> cells;
  // Each cell is as wide as its glyph and as tall as the whole line, with the bitmap placed
  // font.Ascent - glyph.Top rows down. A glyph with Top 10 under Ascent 14 therefore sits 4 rows
  // below the cell's top.
  for (const TGlyphBitmap& glyph : font.Glyphs) cells.push_back({{glyph.Width, LineHeight(font)}, 0, font.Ascent - glyph.Top});
  return cells;
}

std::vector<uint8_t> BuildJewelFont(const TJewelFontHeader& header, const TRenderedFont& font,
                                    const TPacking& packing, std::span<const uint8_t> png) {
  // This is checked before anything is written; no page index is written per glyph, so glyphs
  // placed on a second page could not be reached.
  if (packing.Pages != 1) throw std::runtime_error("a bitmap font has one page; the glyphs need " + std::to_string(packing.Pages));
  TJWLWriter writer;
  writer.WriteIdent("JWLFNT");
  writer.WriteInteger(kJewelFontVersion);
  writer.WriteString(header.Name);
  writer.WriteString(header.Author);
  writer.WriteInteger(header.Size);
  writer.WriteBoolean(font.Bold);
  writer.WriteBoolean(font.Italic);
  writer.WriteInteger(LineHeight(font));
  writer.WriteInteger(font.Ascent);
  writer.WriteInteger(font.Descent);
  writer.WriteCount(font.Glyphs.size());
  // Glyph records follow font.Glyphs order, and packing.Places is read with the same index, so the
  // packing must come from JewelCells of this same font.
  for (size_t i = 0; i < font.Glyphs.size(); ++i) {
    const TGlyphBitmap& glyph = font.Glyphs[i];
    writer.WriteCardinal(glyph.CodePoint);
    writer.WriteInteger(packing.Places[i].X);
    writer.WriteInteger(packing.Places[i].Y);
    writer.WriteInteger(glyph.Width);
    // The height written is the line height, matching the cell JewelCells gave, not the bitmap's
    // own Height.
    writer.WriteInteger(LineHeight(font));
    writer.WriteInteger(glyph.Left);
    writer.WriteInteger(0);  // the cell's top is the line's top
    writer.WriteInteger(glyph.Advance);
  }
  // Kerning pairs are never applied when drawing; none are stored.
  writer.WriteCount(0);
  // The texture block comes after the kerning count and is the last thing in the file.
  PageBlock(header.Name, packing.PageSize, png).SaveToStream(writer);
  return writer.TakeBytes();
}
