// The bitmap font file (".jwlfnt", version 6) with its page embedded as a texture block.
#pragma once

#include "font_pages.h"
#include "glyph_pack.h"
#include "glyph_render.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr int32_t kJewelFontVersion = 6;

// Bitmap fonts draw each glyph's rectangle at the pen's height without a vertical offset, so every
// cell spans the whole line, top to bottom, with the bitmap at its place under the line's top.
std::vector<TGlyphCell> JewelCells(const TRenderedFont& font);

struct TJewelFontHeader {
  std::string Name;
  std::string Author;
  int32_t Size = 0;
};

// The font whose cells (JewelCells) were packed onto one page; png is that page as a PNG file.
// Throws std::runtime_error when the packing needed more than one page.
std::vector<uint8_t> BuildJewelFont(const TJewelFontHeader& header, const TRenderedFont& font,
                                    const TPacking& packing, std::span<const uint8_t> png);
