// The engine font description (".bfi"): header and one record per glyph.
#pragma once

#include "font_pages.h"
#include "glyph_pack.h"
#include "glyph_render.h"

#include <cstdint>
#include <vector>

// Transparent border around every glyph on its page, on each side; drawn quads include it.
inline constexpr int kBfiPadding = 1;

// Cells of the glyph bitmaps with the padding around them.
std::vector<TGlyphCell> BfiCells(const TRenderedFont& font);

// The description of the font whose cells (BfiCells) were packed as given.
std::vector<uint8_t> BuildBfi(const TRenderedFont& font, const TPacking& packing);
