// The game's two particle sheets: "particles" (256 x 128 in 32 x 32 frames) and "particlesexplode"
// (256 x 256 in 64 x 64 frames).
#include "common/particle_sheets.h"

#include <array>

namespace {

constexpr std::array<TParticleSheet, 2> kSheets = {{
    {"particles", 32, 32, 8 * 4},
    {"particlesexplode", 64, 64, 4 * 4},
}};

}  // namespace

const TParticleSheet* FindParticleSheet(std::string_view textureName) {
  for (const TParticleSheet& sheet : kSheets)
    if (sheet.Name == textureName) return &sheet;
  return nullptr;
}

std::span<const TParticleSheet> ParticleSheets() { return kSheets; }
