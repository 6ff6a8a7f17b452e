// The gem of the window icon: a crown (table and two side facets) over a pavilion split in a shaded
// and a lit half, with a dark rim; each pixel averages 4 x 4 samples so the edges are smooth.
#include "game/app/GameIcon.h"

#include <algorithm>
#include <cmath>

namespace {

struct TRgba {
  float R = 0, G = 0, B = 0, A = 0;
};

// The gem in unit coordinates (u right, v down): crown from kTop to kGirdle, pavilion down to kPoint.
constexpr float kTop = 0.20f, kGirdle = 0.42f, kPoint = 0.90f;
constexpr float kTableHalf = 0.22f, kGirdleHalf = 0.46f, kRim = 0.035f;

constexpr TRgba kTable{0.98f, 0.45f, 0.50f, 1};
constexpr TRgba kCrownSide{0.85f, 0.16f, 0.24f, 1};
constexpr TRgba kPavilionLit{0.78f, 0.10f, 0.18f, 1};
constexpr TRgba kPavilionShade{0.52f, 0.04f, 0.12f, 1};
constexpr TRgba kRimColor{0.25f, 0.02f, 0.06f, 1};

// Half the gem's width at height v, 0 outside it.
float HalfWidth(float v) {
  if (v < kTop || v > kPoint) return 0;
  if (v <= kGirdle) return kTableHalf + (kGirdleHalf - kTableHalf) * (v - kTop) / (kGirdle - kTop);
  return kGirdleHalf * (kPoint - v) / (kPoint - kGirdle);
}

TRgba Sample(float u, float v) {
  const float x = u - 0.5f;
  const float half = HalfWidth(v);
  if (std::abs(x) > half) return {};
  const bool onRim = half - std::abs(x) < kRim || v - kTop < kRim;
  if (onRim) return kRimColor;
  if (v <= kGirdle) return std::abs(x) <= kTableHalf ? kTable : kCrownSide;
  return x < 0 ? kPavilionShade : kPavilionLit;
}

uint32_t Pack(const TRgba& c) {
  const auto byte = [](float value) {
    return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return byte(c.R) | (byte(c.G) << 8) | (byte(c.B) << 16) | (byte(c.A) << 24);
}

}  // namespace

std::vector<uint32_t> DrawGameIcon(int size) {
  constexpr int kSamples = 4;
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      TRgba sum;  // colours weighted by their coverage
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const TRgba s = Sample((x + (sx + 0.5f) / kSamples) / size, (y + (sy + 0.5f) / kSamples) / size);
          sum = {sum.R + s.R * s.A, sum.G + s.G * s.A, sum.B + s.B * s.A, sum.A + s.A};
        }
      const float coverage = sum.A;
      const TRgba average = coverage > 0 ? TRgba{sum.R / coverage, sum.G / coverage, sum.B / coverage,
                                                  coverage / (kSamples * kSamples)}
                                         : TRgba{};
      pixels[static_cast<size_t>(y) * size + x] = Pack(average);
    }
  return pixels;
}
