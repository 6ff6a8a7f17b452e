// Blend modes, colour modes and the colour mask on real OpenGL.
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"
#include "support/render_fixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace bsl::test {
namespace {

using TEffectsTest = TRenderFixture;

constexpr uint32_t kDestination = 0x6496C8;  // 100, 150, 200
// Source channels as fractions 0..1, in the same channel order as the destination values in
// ExpectedColor.
constexpr float kSource[3] = {200 / 255.0f, 100 / 255.0f, 50 / 255.0f};
constexpr uint8_t kSourceAlpha = 128;

// The blend function is applied channel by channel to 0..1 values, clamped, then rounded to eight
// bits. For example, normal blending of the first channel gives 200 * 128 / 255 + 100 * 127 / 255
// ≈ 150.
uint32_t ExpectedColor(const std::function<float(float s, float a, float d)>& blend) {
  const float d[3] = {100 / 255.0f, 150 / 255.0f, 200 / 255.0f};
  uint32_t result = 0;
  for (int c = 0; c < 3; ++c) {
    const float value = std::clamp(blend(kSource[c], kSourceAlpha / 255.0f, d[c]), 0.0f, 1.0f);
    result |= static_cast<uint32_t>(std::lround(value * 255)) << (c * 8);
  }
  // Alpha is forced to 0xFF because the checks compare only against an opaque framebuffer.
  return result | 0xFF000000u;
}

TEST_F(TEffectsTest, EachBlendModeCombinesSourceAndDestinationByItsFactors) {
  struct TCase {
    const char* Name;
    int Mode;
    std::function<float(float, float, float)> Blend;
  };
  const TCase cases[] = {
      {"normal", FX_BLEND_NORMAL, [](float s, float a, float d) { return s * a + d * (1 - a); }},
      {"add", FX_BLEND_ADD, [](float s, float a, float d) { return s * a + d; }},
      {"multiply", FX_BLEND_MULT, [](float s, float, float d) { return d * s; }},
      {"black", FX_BLEND_BLACK, [](float s, float, float d) { return s * s + d * (1 - s); }},
      {"white", FX_BLEND_WHITE, [](float s, float, float d) { return s * (1 - s) + d * s; }},
      {"mask", FX_BLEND_MASK, [](float s, float, float d) { return d * s; }},
  };
  // A 4 x 4 texture of one colour, so filtering cannot change the sampled source value.
  bslTTexture* source = MakeTexture(4, 4, std::vector<uint32_t>(16, Rgba(200, 100, 50)));
  int x = 0;
  for (const TCase& c : cases) {
    // Each mode gets its own 32 x 32 destination square, 40 pixels apart, so no blend reads
    // another case's result; all are drawn before any pixel is read.
    pr2d_Rect(static_cast<float>(x), 0, 32, 32, kDestination, 255, PR2D_FILL);
    fx_SetBlendMode(c.Mode);
    ssprite2d_Draw(source, static_cast<float>(x), 0, 32, 32, 0, kSourceAlpha, FX_BLEND);
    x += 40;
  }
  x = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The centre of each square is sampled, away from edges where filtering could mix in the black
    // background.
    EXPECT_TRUE(ColorNear(Pixel(x + 16, 16), ExpectedColor(c.Blend)));
    x += 40;
  }
}

TEST_F(TEffectsTest, WithoutTheBlendFlagTheSourceReplacesTheDestination) {
  bslTTexture* source = MakeTexture(4, 4, std::vector<uint32_t>(16, Rgba(200, 100, 50)));
  pr2d_Rect(0, 0, 32, 32, kDestination, 255, PR2D_FILL);
  // Flags 0 leave FX_BLEND off, so alpha 128 has no effect and the source colour is written as it
  // is.
  ssprite2d_Draw(source, 0, 0, 32, 32, 0, kSourceAlpha, 0);
  EXPECT_TRUE(ColorNear(Pixel(16, 16), Rgba(200, 100, 50)));
}

TEST_F(TEffectsTest, ColorModesModulateOrReplaceKeepingTheTextureAlpha) {
  // Left half opaque, right half transparent: the replace mode must keep that shape.
  std::vector<uint32_t> pixels(16);
  for (int i = 0; i < 16; ++i) pixels[i] = (i % 4) < 2 ? Rgba(200, 100, 50, 255) : Rgba(200, 100, 50, 0);
  bslTTexture* texture = MakeTexture(4, 4, pixels);
  // Mixing with 0x808080 scales each channel by about 128 / 255, so 200, 100, 50 becomes about
  // 100, 50, 25.
  fx2d_SetColor(0x808080);
  fx_SetColorMode(FX_COLOR_MIX);
  ssprite2d_Draw(texture, 0, 0, 64, 64, 0, 255, FX_BLEND | FX_COLOR);
  fx2d_SetColor(0x00FF00);
  fx_SetColorMode(FX_COLOR_SET);
  ssprite2d_Draw(texture, 100, 0, 64, 64, 0, 255, FX_BLEND | FX_COLOR);
  // The colour flag off: the texture as it is, whatever the colour mode.
  ssprite2d_Draw(texture, 0, 100, 64, 64, 0, 255, FX_BLEND);

  EXPECT_TRUE(ColorNear(Pixel(16, 32), Rgba(100, 50, 25)));
  EXPECT_TRUE(ColorNear(Pixel(116, 32), Rgba(0, 255, 0)));
  // The replace draw covers 100..164, so 148 lies in the texture's transparent right half and the
  // black background shows through.
  EXPECT_TRUE(ColorNear(Pixel(148, 32), Rgba(0, 0, 0)));
  EXPECT_TRUE(ColorNear(Pixel(16, 132), Rgba(200, 100, 50)));
}

TEST_F(TEffectsTest, ColorMaskKeepsMaskedChannels) {
  pr2d_Rect(0, 0, 32, 32, 0x204060, 255, PR2D_FILL);
  // The first channel is masked off, so the white rectangle keeps the 0x20 already there and
  // writes only the other channels.
  fx_SetColorMask(false, true, true, true);
  pr2d_Rect(0, 0, 32, 32, 0xFFFFFF, 255, PR2D_FILL);
  // The full mask is restored before reading, so later draws write every channel again.
  fx_SetColorMask(true, true, true, true);
  EXPECT_TRUE(ColorNear(Pixel(16, 16), Rgba(0x20, 255, 255)));
}

}  // namespace
}  // namespace bsl::test
