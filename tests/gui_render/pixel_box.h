// Where a colour lies in a frame read back: the bounds of the pixels near it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace bsl::test {

struct TBox {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  float CentreX() const { return (Left + Right) / 2.0f; }
  float CentreY() const { return (Top + Bottom) / 2.0f; }
};

// Red, green and blue each within tolerance.
inline bool PixelNear(uint32_t pixel, uint32_t color, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((color >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

// Within the rows top..bottom (bottom < 0: to the last) of a frame width pixels wide; nothing when no
// pixel is near the colour.
inline std::optional<TBox> PixelBox(const std::vector<uint32_t>& frame, int width, uint32_t color, int tolerance,
                                    int top = 0, int bottom = -1) {
  const int height = width > 0 ? static_cast<int>(frame.size()) / width : 0;
  if (bottom < 0) bottom = height - 1;
  std::optional<TBox> box;
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < width; ++x) {
      if (!PixelNear(frame[static_cast<size_t>(y) * width + x], color, tolerance)) continue;
      if (!box) box = TBox{x, y, x, y};
      box = TBox{std::min(box->Left, x), std::min(box->Top, y), std::max(box->Right, x), std::max(box->Bottom, y)};
    }
  return box;
}

}  // namespace bsl::test
