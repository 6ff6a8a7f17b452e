// A "gameobjects" atlas of solid-colour squares, one cell wide each, for the board's pixel tests.
#pragma once

#include "engine/graphics/jwlImageList.h"
#include "support/picture_fixture.h"

#include <cstdint>
#include <span>
#include <utility>

namespace bsl::test {

using TSquarePicture = std::pair<const char*, uint32_t>;

// Adds the atlas to images; picture i covers x from i * cell. sizeOf(i) gives pattern i's side (from its
// top-left corner), so a pattern may show only part of its square.
template <class TSizeOf>
TJWLImage& AddSquareAtlas(TJWLImageList& images, std::span<const TSquarePicture> pictures, int cell, TSizeOf sizeOf) {
  const int count = static_cast<int>(pictures.size());
  picture_fixture::TPicture atlas{cell * count, cell, {}};
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < atlas.Width; ++x) atlas.Pixels.push_back(pictures[static_cast<size_t>(x / cell)].second);
  TJWLImage& image = images.Add("gameobjects");
  image.SetTexture(picture_fixture::LoadTexture(atlas));
  for (int i = 0; i < count; ++i) {
    const int size = sizeOf(i);
    image.Patterns.Add(pictures[static_cast<size_t>(i)].first, i * cell, 0, size, size);
  }
  return image;
}

}  // namespace bsl::test
