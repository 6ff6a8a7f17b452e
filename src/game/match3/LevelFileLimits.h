// What the level reader accepts, far beyond any real level; it keeps the geometry within integer range.
// The level compiler checks its sources against the same bounds, so that what it writes always loads.
#pragma once

#include <cstdint>

namespace LevelFileLimits {

constexpr int32_t kMaxCells = 1024;  // columns or rows, the frame ring included
constexpr int32_t kMaxTabSize = 1024;  // pixels
constexpr int32_t kMaxOffset = 1 << 20;

}  // namespace LevelFileLimits
