// Page pictures: glyph coverage painted as white with alpha into packed cells.
#include "font_pages.h"

#include <algorithm>

namespace {

// White with alpha zero; a glyph's coverage is ORed into the top byte.
constexpr uint32_t kWhite = 0x00FFFFFF;
// One pixel of spacing added after each cell when packing.
constexpr int kCellGap = 1;

void PaintGlyph(TPagePixels& page, int pageSize, const TGlyphBitmap& glyph, const TGlyphCell& cell,
                const TCellPlace& place) {
  for (int row = 0; row < glyph.Height; ++row) {
    const int cellY = cell.BitmapY + row;
    // Rows and columns outside the cell are skipped, so a bitmap larger than its cell is cut
    // rather than spilling into a neighbour.
    if (cellY < 0 || cellY >= cell.Size.Height) continue;
    for (int column = 0; column < glyph.Width; ++column) {
      const int cellX = cell.BitmapX + column;
      if (cellX < 0 || cellX >= cell.Size.Width) continue;
      const uint32_t alpha = glyph.Coverage[static_cast<size_t>(row) * glyph.Width + column];
      // The page is indexed row by row from its origin: for a cell placed at (40, 8) on a 256
      // page, the bitmap pixel at cell (1, 1) lands at 9 * 256 + 41.
      page[static_cast<size_t>(place.Y + cellY) * pageSize + (place.X + cellX)] = kWhite | (alpha << 24);
    }
  }
}

}  // namespace

std::vector<TPagePixels> PaintPages(const TPacking& packing, const std::vector<TGlyphBitmap>& glyphs,
                                    const std::vector<TGlyphCell>& cells) {
  const size_t pixels = static_cast<size_t>(packing.PageSize) * packing.PageSize;
  // Every page starts fully transparent white, so padding and gaps stay clear.
  std::vector<TPagePixels> pages(static_cast<size_t>(packing.Pages), TPagePixels(pixels, kWhite));
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const TCellPlace& place = packing.Places[i];
    // glyphs, cells and packing.Places are read with the same index, so they must have the same
    // order and length.
    PaintGlyph(pages[static_cast<size_t>(place.Page)], packing.PageSize, glyphs[i], cells[i], place);
  }
  return pages;
}

std::vector<TCellSize> PackedSizes(const std::vector<TGlyphCell>& cells) {
  std::vector<TCellSize> sizes;
  sizes.reserve(cells.size());
  // For example, a cell of 12 x 14 is packed as 13 x 15.
  for (const TGlyphCell& cell : cells) sizes.push_back({cell.Size.Width + kCellGap, cell.Size.Height + kCellGap});
  return sizes;
}
