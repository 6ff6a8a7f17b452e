// The frame sheets the game cuts its particle textures into (as content/board builds them), so that a
// source can be checked against the frames its texture really has.
#pragma once

#include <span>
#include <string_view>

struct TParticleSheet {
  std::string_view Name;  // the image name an effect's texture names
  int FrameWidth;
  int FrameHeight;
  int Frames;  // columns x rows of the built picture
};

// Null for a texture that is not one of the game's sheets.
const TParticleSheet* FindParticleSheet(std::string_view textureName);

// A particle keeps its frame in one byte, so no texture can offer more.
inline constexpr int kMaxParticleFrames = 256;

// Every sheet, for tools that load them all.
std::span<const TParticleSheet> ParticleSheets();
