// The side bars of a pillar-boxed 16:9 screen, drawn with real OpenGL: they meet the game area exactly.
#include "game/app/GameWindow.h"

#include "platform/bsl_app.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"
#include "support/render_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using bsl::test::ColorNear;
using bsl::test::Rgba;

class SideBarsTest : public bsl::test::TRenderFixture {};

// The bar picture: its inner (right) column green, the rest red, to see which side faces the game.
constexpr int kBarWidth = 64;
bslTTexture* MakeBar() {
  std::vector<uint32_t> pixels(kBarWidth * 4, Rgba(255, 0, 0));
  for (int row = 0; row < 4; ++row) pixels[row * kBarWidth + kBarWidth - 1] = Rgba(0, 255, 0);
  return bsl::test::MakeTexture(kBarWidth, 4, pixels);
}

// Full screen on a 16:9 desktop, and a window the window manager stretched to a shape of its own: either
// way the bars end exactly where the game area begins.
TEST_F(SideBarsTest, BarsFillFromTheirWidthUpToTheGameAreaOnBothSides) {
  struct TCase {
    int Width, Height, Offset;
  };
  for (const TCase c : {TCase{1280, 720, 160}, TCase{1100, 576, 166}}) {
    OpenWindowOfSize(c.Width, c.Height);
    bsl_Enable(CORRECT_RESOLUTION);
    scr_CorrectResolution(1024, 768);
    ASSERT_EQ(bsl_Get(VIEWPORT_OFFSET_X), c.Offset);
    bslTTexture* bar = MakeBar();
    DrawSideBars(bar);
    pr2d_Rect(0, 0, 1024, 768, 0x0000FF, 255, PR2D_FILL);  // the game area, in the restored design space

    const int y = c.Height / 2;
    const int left = c.Offset, right = c.Width - c.Offset;
    const int barPixels = kBarWidth;  // the picture keeps its pixel width
    SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
    EXPECT_TRUE(ColorNear(Pixel(left - barPixels - 1, y), Rgba(0, 0, 0))) << "outside the left bar";
    EXPECT_TRUE(ColorNear(Pixel(left - barPixels, y), Rgba(255, 0, 0))) << "left bar's outer edge";
    EXPECT_TRUE(ColorNear(Pixel(left - 1, y), Rgba(0, 255, 0))) << "left bar's inner edge";
    EXPECT_TRUE(ColorNear(Pixel(left, y), Rgba(0, 0, 255))) << "game area";
    EXPECT_TRUE(ColorNear(Pixel(right - 1, y), Rgba(0, 0, 255))) << "game area";
    EXPECT_TRUE(ColorNear(Pixel(right, y), Rgba(0, 255, 0))) << "right bar's inner edge, mirrored";
    EXPECT_TRUE(ColorNear(Pixel(right + barPixels - 1, y), Rgba(255, 0, 0))) << "right bar's outer edge";
    EXPECT_TRUE(ColorNear(Pixel(right + barPixels, y), Rgba(0, 0, 0))) << "outside the right bar";
    bsl_Disable(CORRECT_RESOLUTION | CORRECT_WIDTH | CORRECT_HEIGHT);
    tex_Del(bar);
  }
}

}  // namespace
