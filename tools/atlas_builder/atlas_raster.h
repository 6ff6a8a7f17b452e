// Rasterising source pictures (SVG through librsvg, PNG through cairo) into straight-alpha RGBA pixels.
#pragma once

#include "atlas_manifest.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

// Width x Height pixels, top row first, bytes R, G, B, A in memory (the engine's texture layout).
struct TPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
};

class TSourceCache;

class TRasteriser {
 public:
  TRasteriser();
  ~TRasteriser();
  TRasteriser(const TRasteriser&) = delete;
  TRasteriser& operator=(const TRasteriser&) = delete;

  // The entry's region of its source at the entry's size; each source file is parsed once.
  TPicture Render(const TAtlasEntry& entry);

 private:
  std::unique_ptr<TSourceCache> FSources;
};
