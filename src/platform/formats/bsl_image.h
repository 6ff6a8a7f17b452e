// A decoded picture, as the decoders make it and the texture list uploads it.
#pragma once

#include <cstdint>
#include <vector>

namespace bsl {

// RGBA pixels (bytes R, G, B, A in memory), top row first.
struct TImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
};

}  // namespace bsl
