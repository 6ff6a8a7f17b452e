// Paints the side-bar picture "images/wall.jpg": a woven tapestry with a diamond lattice and a
// gold border along its inner (right) edge. Deterministic: the same bytes on every build.
#include "common/jpeg_file.h"
#include "common/tool_args.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 1024;

struct TRgb {
  float R, G, B;
};

TRgb Mix(TRgb a, TRgb b, float t) { return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t}; }

// Integer hash noise in [0, 1).
float Hash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / 16777216.0f;
}

float SmoothNoise(float x, float y) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * sx;
  const float bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * sx;
  return top + (bottom - top) * sy;
}

float PositiveMod(float value, float period) {
  const float m = std::fmod(value, period);
  return m < 0 ? m + period : m;
}

TRgb Paint(int x, int y) {
  const TRgb deep{58, 14, 28}, rich{104, 26, 44}, gold{212, 168, 82}, goldDark{120, 84, 30};
  // Weave: fine threads crossing, plus slow cloudy variation.
  const float weave = 0.5f + 0.25f * std::sin(x * 1.9f) * std::sin(y * 1.9f);
  const float cloud = SmoothNoise(x / 48.0f, y / 48.0f) * 0.6f + SmoothNoise(x / 12.0f, y / 12.0f) * 0.4f;
  TRgb color = Mix(deep, rich, 0.35f + 0.4f * cloud + 0.1f * weave);

  // Diamond lattice, 64 pixels a cell, with a small gold stud at each crossing.
  const float cell = 64;
  const float u = PositiveMod(static_cast<float>(x + y), cell) / cell;
  const float v = PositiveMod(static_cast<float>(x - y), cell) / cell;
  const float line = std::min({u, 1 - u, v, 1 - v});
  if (line < 0.035f) color = Mix(color, goldDark, 0.55f);
  const float cx = PositiveMod(static_cast<float>(x), cell) - cell / 2;
  const float cy = PositiveMod(static_cast<float>(y), cell) - cell / 2;
  if (std::fabs(cx) + std::fabs(cy) < 6) color = Mix(gold, goldDark, (std::fabs(cx) + std::fabs(cy)) / 6);

  // Gold border along the inner edge, with a dark shadow line inside it.
  const int fromEdge = kWidth - 1 - x;
  if (fromEdge < 14) {
    const float shine = 0.5f + 0.5f * std::cos((fromEdge - 7) / 7.0f * 1.5708f);
    color = Mix(goldDark, gold, shine * (0.85f + 0.15f * Hash(x, y / 3)));
  } else if (fromEdge < 20) {
    color = Mix(color, TRgb{20, 5, 10}, 0.7f);
  }
  // Darken towards the outer edge so the bar recedes.
  const float vignette = 0.55f + 0.45f * static_cast<float>(x) / kWidth;
  return {color.R * vignette, color.G * vignette, color.B * vignette};
}

}  // namespace

int main(int argc, char** argv) {
  TToolArgs args("wall_painter", "usage: wall_painter OUTPUT.jpg\n  paints the side-bar tapestry as a JPEG picture\n",
                 {}, 1, 1);
  if (const auto status = args.Parse(argc, argv)) return *status;
  const std::string& output = args.Plain()[0];
  std::vector<unsigned char> pixels(kWidth * kHeight * 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const TRgb c = Paint(x, y);
      unsigned char* p = &pixels[(y * kWidth + x) * 3];
      p[0] = static_cast<unsigned char>(std::clamp(c.R, 0.0f, 255.0f));
      p[1] = static_cast<unsigned char>(std::clamp(c.G, 0.0f, 255.0f));
      p[2] = static_cast<unsigned char>(std::clamp(c.B, 0.0f, 255.0f));
    }
  }
  return WriteJpeg("wall_painter", output, pixels, kWidth, kHeight) ? 0 : 1;
}
