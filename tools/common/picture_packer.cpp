// Rectangle packing through stb_rect_pack and the page compositing with edge extrusion.
#include "picture_packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Candidate page sizes, smallest area first, wider before taller.
std::vector<std::pair<int, int>> PageSizes() {
  // Sizes grow 64x64, 128x64, 128x128, 256x128 and so on; the wide size is skipped at 4096, so no
  // page ever exceeds 4096 x 4096.
  std::vector<std::pair<int, int>> sizes;
  for (int side = 64; side <= 4096; side *= 2) {
    sizes.emplace_back(side, side);
    if (side < 4096) sizes.emplace_back(side * 2, side);
  }
  return sizes;
}

// Each rectangle grows by kPagePadding on every side, e.g. a 30 x 20 picture asks for 34 x 24. An
// empty result means stb could not place every rectangle, which PackPictures takes as "try the
// next size".
std::vector<stbrp_rect> TryPack(const std::vector<TPicture>& pictures, int width, int height) {
  std::vector<stbrp_rect> rects(pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    rects[i].id = static_cast<int>(i);
    rects[i].w = pictures[i].Width + 2 * kPagePadding;
    rects[i].h = pictures[i].Height + 2 * kPagePadding;
  }
  // stb's skyline packer wants at least as many nodes as the target is wide, so width serves for
  // both the node count and the target width.
  std::vector<stbrp_node> nodes(static_cast<size_t>(width));
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return {};
  return rects;
}

// Copies the picture with its edge pixels repeated kPagePadding times outwards.
void Blit(const TPicture& picture, int left, int top, TPicture& page) {
  for (int y = -kPagePadding; y < picture.Height + kPagePadding; ++y) {
    // Rows outside the picture read its nearest edge row, so y = -2 and y = -1 both copy row 0,
    // and the corners repeat the corner pixel.
    const int sy = std::clamp(y, 0, picture.Height - 1);
    for (int x = -kPagePadding; x < picture.Width + kPagePadding; ++x) {
      const int sx = std::clamp(x, 0, picture.Width - 1);
      page.Pixels[static_cast<size_t>(top + y) * page.Width + (left + x)] =
          picture.Pixels[static_cast<size_t>(sy) * picture.Width + sx];
    }
  }
}

}  // namespace

TPackedPage PackPictures(const std::vector<TPicture>& pictures) {
  for (const auto& [width, height] : PageSizes()) {
    const std::vector<stbrp_rect> rects = TryPack(pictures, width, height);
    if (rects.empty()) continue;
    // Page pixels start at 0, so whatever no picture covers stays fully transparent.
    TPackedPage packed{{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0)},
                       std::vector<TPlacement>(pictures.size())};
    for (const stbrp_rect& rect : rects) {
      // stb's x and y are the padded rectangle's corner; adding the padding gives the picture's
      // own corner, from which Blit also writes the padding outwards.
      const TPlacement placement{rect.x + kPagePadding, rect.y + kPagePadding};
      // Indexing by id keeps Placements in the pictures' order, whatever order the rectangles come
      // back in.
      packed.Placements[static_cast<size_t>(rect.id)] = placement;
      Blit(pictures[static_cast<size_t>(rect.id)], placement.X, placement.Y, packed.Page);
    }
    return packed;
  }
  throw std::runtime_error("the pictures do not fit one 4096 x 4096 page");
}
