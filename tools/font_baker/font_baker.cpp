// font_baker FONT_FILE PIXEL_SIZE OUTPUT_FOLDER NAME
// Bakes the printable Windows-1252 characters of a font at one pixel size into NAME.bfi with its
// pages NAME-page<n>.png, and NAME.jwlfnt, with lining figures where the face has them. The same inputs give
// the same bytes.
#include "bfi_writer.h"
#include "charset.h"
#include "font_pages.h"
#include "glyph_pack.h"
#include "glyph_render.h"
#include "jwlfnt_writer.h"

#include "common/tool_args.h"

#include "engine/graphics/jwlPng.h"
#include "engine/graphics/jwlStream.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

constexpr int kMaxPageSize = 1024;

std::vector<uint8_t> PagePng(const TPacking& packing, const TPagePixels& pixels) {
  return JWLEncodePng(packing.PageSize, packing.PageSize, pixels);
}

void BakeEngineFont(const TRenderedFont& font, const std::string& stem) {
  const std::vector<TGlyphCell> cells = BfiCells(font);
  const TPacking packing = PackCells(PackedSizes(cells), kMaxPageSize);
  const std::vector<TPagePixels> pages = PaintPages(packing, font.Glyphs, cells);
  for (size_t page = 0; page < pages.size(); ++page)
    JWLSaveFile(stem + "-page" + std::to_string(page) + ".png", PagePng(packing, pages[page]));
  JWLSaveFile(stem + ".bfi", BuildBfi(font, packing));
}

void BakeJewelFont(const TRenderedFont& font, const TJewelFontHeader& header, const std::string& stem) {
  const std::vector<TGlyphCell> cells = JewelCells(font);
  // One page of up to twice the engine font's largest: bitmap fonts have a single texture.
  const TPacking packing = PackCells(PackedSizes(cells), 2 * kMaxPageSize);
  const std::vector<TPagePixels> pages = PaintPages(packing, font.Glyphs, cells);
  JWLSaveFile(stem + ".jwlfnt", BuildJewelFont(header, font, packing, PagePng(packing, pages.front())));
}

void ReportMissing(const TRenderedFont& font, const std::string& fontFile) {
  for (uint32_t codePoint : font.Missing)
    std::fprintf(stderr, "font_baker: %s has no glyph for U+%04X; it is left out\n", fontFile.c_str(), codePoint);
}

}  // namespace

int main(int argc, char** argv) {
  TToolArgs args("font_baker", "usage: font_baker FONT_FILE PIXEL_SIZE OUTPUT_FOLDER NAME\n", {}, 4, 4);
  if (const auto status = args.Parse(argc, argv)) return *status;
  const std::vector<std::string>& plain = args.Plain();
  const std::string& fontFile = plain[0];
  const int pixelSize = std::atoi(plain[1].c_str());
  const std::string& name = plain[3];
  const std::string stem = plain[2] + "/" + name;
  if (pixelSize < 4 || pixelSize > 200) return args.Refuse("pixel size " + plain[1] + " is outside 4 to 200");
  try {
    const TRenderedFont font = RenderGlyphs(fontFile, pixelSize, Windows1252Printable());
    ReportMissing(font, fontFile);
    BakeEngineFont(font, stem);
    BakeJewelFont(font, {name, font.Family, pixelSize}, stem);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "font_baker: %s\n", error.what());
    return 1;
  }
  return 0;
}
