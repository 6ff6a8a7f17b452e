// Packing pictures onto one page with padding whose pixels repeat each picture's edge, so linear filtering
// at a pattern's border never samples a neighbour.
#pragma once

#include "picture_raster.h"

#include <vector>

struct TPlacement {
  int X = 0;  // top-left corner of the picture itself (inside its padding)
  int Y = 0;
};

struct TPackedPage {
  TPicture Page;
  std::vector<TPlacement> Placements;  // one per picture, in the pictures' order
};

inline constexpr int kPagePadding = 2;

// The smallest power-of-two page (tried in a fixed order) that holds every picture; the same pictures always
// give the same page. Throws std::runtime_error when they do not fit 4096 x 4096.
TPackedPage PackPictures(const std::vector<TPicture>& pictures);
