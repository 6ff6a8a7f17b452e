// Records shared by the platform modules: points, rectangles, textures, cameras, grids.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct bslTPoint2D {
  float X = 0;
  float Y = 0;
};

struct bslTRect {
  float X = 0;
  float Y = 0;
  float W = 0;
  float H = 0;
};

// Texture flags (tex_LoadFromFile, tex_CreateZero).
constexpr uint32_t TEX_CLAMP = 0x2;
constexpr uint32_t TEX_CONVERT_TO_POT = 0x10;
constexpr uint32_t TEX_CALCULATE_ALPHA = 0x20;
constexpr uint32_t TEX_FILTER_LINEAR = 0x400;
constexpr uint32_t TEX_DEFAULT_2D = TEX_CLAMP | TEX_CONVERT_TO_POT | TEX_CALCULATE_ALPHA | TEX_FILTER_LINEAR;
constexpr uint32_t TEX_NO_COLORKEY = 0xff000000;

struct bslTTexture {
  uint32_t ID = 0;      // back-end handle
  uint16_t Width = 0;   // pixels of the image
  uint16_t Height = 0;
  uint32_t Format = 0;
  float U = 1;          // used fraction of the padded back-end texture
  float V = 1;
  std::vector<bslTPoint2D> FramesCoord;  // 4 corners per frame, frames from 1 (index 0 unused)
  uint32_t Flags = 0;
  // Size of the back-end texture (the padded size when TEX_CONVERT_TO_POT applies).
  uint32_t StoredWidth = 0;
  uint32_t StoredHeight = 0;
};

struct bslTCamera2D {
  float X = 0;
  float Y = 0;
  float Angle = 0;  // degrees
  bslTPoint2D Zoom{1, 1};
  bslTPoint2D Center{0, 0};
};

struct bslTRenderTarget {
  bslTTexture* Surface = nullptr;
  uint8_t Flags = 0;
};

struct bslTGrid2D {
  int Cols = 0;
  int Rows = 0;
  std::vector<bslTPoint2D> Grid;  // Cols * Rows points, row-major: Grid[row * Cols + col]
};
