// Small pictures for image tests: pixel arrays written as PNG files or loaded as textures.
#pragma once

#include "engine/graphics/jwlPng.h"
#include "engine/graphics/jwlStream.h"
#include "platform/bsl_textures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace picture_fixture {

// A picture of width x height pixels (RGBA bytes, top row first).
struct TPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
};

inline void WritePng(const std::string& fileName, const TPicture& picture) {
  JWLSaveFile(fileName, JWLEncodePng(picture.Width, picture.Height, picture.Pixels));
}

inline bslTTexture* LoadTexture(const TPicture& picture) {
  const std::vector<uint8_t> png = JWLEncodePng(picture.Width, picture.Height, picture.Pixels);
  return tex_LoadFromMemory(png.data(), png.size(), "png");
}

}  // namespace picture_fixture
