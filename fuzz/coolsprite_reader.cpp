// Fuzz target: cut-out animation files from memory, computed at a few frames after reading.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/graphics/CoolSpriteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No textures exist in this folder, so every "Texture" line takes the missing-texture branch.
  auto tree = clSprite_LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size),
                                    "/nonexistent-fuzz-folder", "fuzz");
  for (float frame : {0.0f, 1.0f, 7.5f, 250.0f, -3.0f})
    clSprite_Calculate(tree->Root(), frame > 5, frame, frame * 10, 1.5f, 2.0f, 3.0f);
  return 0;
}
