// Packing of glyph cells onto square power-of-two pages.
#pragma once

#include <vector>

struct TCellSize {
  int Width = 0;
  int Height = 0;
};

struct TCellPlace {
  int Page = 0;
  int X = 0;
  int Y = 0;
};

struct TPacking {
  int PageSize = 0;  // every page is PageSize x PageSize
  int Pages = 0;
  std::vector<TCellPlace> Places;  // one per cell, in the order given
};

// The smallest page size up to maxPageSize that holds every cell on one page; when even that
// is too small the cells spill onto further pages of maxPageSize. Throws std::runtime_error for
// a cell larger than a page.
TPacking PackCells(const std::vector<TCellSize>& cells, int maxPageSize);
