// Page pictures: glyph coverage painted as white with alpha into packed cells.
#pragma once

#include "glyph_pack.h"
#include "glyph_render.h"

#include <cstdint>
#include <vector>

// A glyph's cell on a page (the part that gets drawn) and where its bitmap sits inside it; the
// bitmap is cut to the cell.
struct TGlyphCell {
  TCellSize Size;
  int BitmapX = 0;
  int BitmapY = 0;
};

// Pixels R, G, B, A in memory order, top row first, PageSize x PageSize.
using TPagePixels = std::vector<uint32_t>;

// White everywhere, so a draw colour tints the text; the coverage becomes the alpha.
std::vector<TPagePixels> PaintPages(const TPacking& packing, const std::vector<TGlyphBitmap>& glyphs,
                                    const std::vector<TGlyphCell>& cells);

// The space each cell takes when packed: the cell and a transparent gap on its right and bottom,
// so filtering at a cell's edge never picks up its neighbour.
std::vector<TCellSize> PackedSizes(const std::vector<TGlyphCell>& cells);
