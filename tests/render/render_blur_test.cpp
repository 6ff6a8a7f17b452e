// The device blur of a texture against the same blur worked out on the CPU: halve by averaging 2 x 2
// blocks, box blurs of 2 r + 1 taps along rows then columns (edges repeat), passes times, then stretch back
// with bilinear filtering. Every channel of every texel within a few steps of eight bits.
#include "support/render_fixture.h"

#include "platform/bsl_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bsl::test {
namespace {

// One channel of an image, in 0..255.
struct TPlane {
  int W = 0, H = 0;
  std::vector<float> V;
  float At(int x, int y) const { return V[static_cast<size_t>(std::clamp(y, 0, H - 1) * W + std::clamp(x, 0, W - 1))]; }
};

// What an eight-bit render target keeps of a value.
float Stored(float v) { return std::round(std::clamp(v, 0.0f, 255.0f)); }

TPlane Halved(const TPlane& p) {
  TPlane out{p.W / 2, p.H / 2, {}};
  for (int y = 0; y < out.H; ++y)
    for (int x = 0; x < out.W; ++x)
      out.V.push_back(Stored((p.At(2 * x, 2 * y) + p.At(2 * x + 1, 2 * y) + p.At(2 * x, 2 * y + 1) +
                              p.At(2 * x + 1, 2 * y + 1)) / 4));
  return out;
}

TPlane BoxBlurred(const TPlane& p, int radius, int dx, int dy) {
  TPlane out{p.W, p.H, {}};
  for (int y = 0; y < p.H; ++y)
    for (int x = 0; x < p.W; ++x) {
      float sum = 0;
      for (int i = -radius; i <= radius; ++i) sum += p.At(x + i * dx, y + i * dy);
      out.V.push_back(Stored(sum / static_cast<float>(2 * radius + 1)));
    }
  return out;
}

// Bilinear, texel centres at half-integers, as the device samples a linear texture.
TPlane Stretched(const TPlane& p, int w, int h) {
  TPlane out{w, h, {}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float sx = (static_cast<float>(x) + 0.5f) * static_cast<float>(p.W) / static_cast<float>(w) - 0.5f;
      const float sy = (static_cast<float>(y) + 0.5f) * static_cast<float>(p.H) / static_cast<float>(h) - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
      const float top = p.At(x0, y0) * (1 - fx) + p.At(x0 + 1, y0) * fx;
      const float bottom = p.At(x0, y0 + 1) * (1 - fx) + p.At(x0 + 1, y0 + 1) * fx;
      out.V.push_back(Stored(top * (1 - fy) + bottom * fy));
    }
  return out;
}

TPlane CpuBlur(const TPlane& p, int radius, int passes) {
  TPlane work = Halved(p);
  for (int i = 0; i < passes; ++i) work = BoxBlurred(BoxBlurred(work, radius, 1, 0), radius, 0, 1);
  return Stretched(work, p.W, p.H);
}

TPlane Channel(const std::vector<uint32_t>& pixels, int w, int h, int shift) {
  TPlane p{w, h, {}};
  for (uint32_t pixel : pixels) p.V.push_back(static_cast<float>(pixel >> shift & 0xFF));
  return p;
}

class RenderBlur : public TRenderFixture {};

TEST_F(RenderBlur, TheDeviceBlurMatchesTheSameBlurWorkedOutOnTheCpu) {
  constexpr int kW = 64, kH = 64;
  // Hard edges, lone bright texels and a ramp, different in each channel.
  std::vector<uint32_t> pixels;
  uint32_t seed = 12345;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      seed = seed * 1103515245u + 12345u;
      const uint32_t r = x < kW / 2 ? 255 : 0;
      const uint32_t g = (seed >> 16) % 7 == 0 ? 255 : 20;
      const uint32_t b = static_cast<uint32_t>(y * 4);
      pixels.push_back(Rgba(r, g, b));
    }
  for (const auto& [radius, passes] : std::array<std::pair<int, int>, 3>{{{2, 1}, {3, 2}, {6, 2}}}) {
    bslTTexture* texture = MakeTexture(kW, kH, pixels);
    ASSERT_NE(texture, nullptr);
    tex_Blur(texture, radius, passes);
    const std::vector<uint32_t> device = tex_GetData(texture);
    tex_Del(texture);
    ASSERT_EQ(device.size(), pixels.size());
    for (int shift : {0, 8, 16}) {
      const TPlane expected = CpuBlur(Channel(pixels, kW, kH, shift), radius, passes);
      const TPlane actual = Channel(device, kW, kH, shift);
      int worst = 0, worstAt = 0;
      for (size_t i = 0; i < expected.V.size(); ++i) {
        const int difference = static_cast<int>(std::abs(expected.V[i] - actual.V[i]));
        if (difference > worst) worst = difference, worstAt = static_cast<int>(i);
      }
      EXPECT_LE(worst, 3) << "radius " << radius << ", passes " << passes << ", channel at bit " << shift
                          << ": at " << worstAt % kW << ", " << worstAt / kW << " the device gives "
                          << actual.V[static_cast<size_t>(worstAt)] << " and the CPU "
                          << expected.V[static_cast<size_t>(worstAt)];
    }
  }
}

}  // namespace
}  // namespace bsl::test
