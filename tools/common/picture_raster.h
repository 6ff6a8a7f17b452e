// Rasterising source pictures (SVG through librsvg, PNG through cairo) into straight-alpha RGBA pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TSourceRegion {
  double X = 0, Y = 0, Width = 0, Height = 0;
};

// One picture to draw: a source (or a region of it) at a size. Name and Line only serve messages.
struct TPictureRequest {
  std::string Name;
  std::filesystem::path Source;
  std::optional<TSourceRegion> From;  // in the source's own units; the whole source when absent
  int Width = 0;                      // 0: the region's (or picture's) own size
  int Height = 0;
  int Line = 0;
};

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

  // The request's region of its source at the request's size; each source file is parsed once.
  TPicture Render(const TPictureRequest& entry);

 private:
  std::unique_ptr<TSourceCache> FSources;
};
