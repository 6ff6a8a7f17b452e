// A picture of a track's waveform, to look at an effect without listening to it.
#include "waveform_plot.h"

#include "engine/graphics/jwlPng.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kBackground = 0xFF201810;  // R, G, B, A in memory order
constexpr uint32_t kAxis = 0xFF505050;
constexpr uint32_t kWave = 0xFF60D0F0;

}  // namespace

std::vector<uint8_t> PlotWaveform(std::span<const float> samples, int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, kBackground);
  const auto row = [height](float value) {
    return std::clamp(static_cast<int>(std::lround((1 - value) / 2 * (height - 1))), 0, height - 1);
  };
  for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(row(0)) * width + x] = kAxis;
  for (int x = 0; x < width && !samples.empty(); ++x) {
    const size_t from = samples.size() * x / width;
    const size_t to = std::max(from + 1, samples.size() * (x + 1) / width);
    const auto [low, high] = std::minmax_element(samples.begin() + from, samples.begin() + to);
    for (int y = row(*high); y <= row(*low); ++y) pixels[static_cast<size_t>(y) * width + x] = kWave;
  }
  return JWLEncodePng(width, height, pixels);
}
