// The board atlas as the rules see it: every picture the board draws, named, without a texture.
#pragma once

#include "engine/graphics/jwlImageList.h"
#include "game/match3/BoardPatterns.h"

#include <cstdint>
#include <string>

inline TJWLImage& AddBoardAtlas(TJWLImageList& images, int32_t cellSize = 50) {
  TJWLImage& atlas = images.Add("gameobjects");
  int32_t x = 0;
  for (const std::string& name : BoardPattern::All()) {
    atlas.Patterns.Add(name, x, 0, cellSize, cellSize);
    x += cellSize;
  }
  return atlas;
}
