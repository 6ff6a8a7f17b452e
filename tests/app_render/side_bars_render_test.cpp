// The side bars of a pillar-boxed 16:9 screen, drawn with real OpenGL: they meet the game area exactly.
#include "game/app/GameWindow.h"

#include "platform/bsl_app.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_window.h"
#include "support/render_fixture.h"

#include <gtest/gtest.h>

namespace {

using bsl::test::ColorNear;
using bsl::test::Rgba;

class SideBarsTest : public bsl::test::TRenderFixture {};

TEST_F(SideBarsTest, BarsFillFromTheirWidthUpToTheGameAreaOnBothSides) {
  OpenWindowOfSize(1280, 720);
  bsl_Enable(CORRECT_RESOLUTION);
  scr_CorrectResolution(1024, 768);
  ASSERT_EQ(bsl_Get(VIEWPORT_OFFSET_X), 160);

  // The bar picture: its inner (right) column green, the rest red, to see which side faces the game.
  constexpr int kBarWidth = 64;
  std::vector<uint32_t> pixels(kBarWidth * 4, Rgba(255, 0, 0));
  for (int row = 0; row < 4; ++row) pixels[row * kBarWidth + kBarWidth - 1] = Rgba(0, 255, 0);
  bslTTexture* bar = bsl::test::MakeTexture(kBarWidth, 4, pixels);

  DrawSideBars(bar, 1280, 720, 160);
  pr2d_Rect(0, 0, 1024, 768, 0x0000FF, 255, PR2D_FILL);  // the game area, in the restored design space

  const int y = 360;
  EXPECT_TRUE(ColorNear(Pixel(160 - kBarWidth - 1, y), Rgba(0, 0, 0))) << "outside the left bar";
  EXPECT_TRUE(ColorNear(Pixel(160 - kBarWidth, y), Rgba(255, 0, 0))) << "left bar's outer edge";
  EXPECT_TRUE(ColorNear(Pixel(159, y), Rgba(0, 255, 0))) << "left bar's inner edge";
  EXPECT_TRUE(ColorNear(Pixel(160, y), Rgba(0, 0, 255))) << "game area";
  EXPECT_TRUE(ColorNear(Pixel(1119, y), Rgba(0, 0, 255))) << "game area";
  EXPECT_TRUE(ColorNear(Pixel(1120, y), Rgba(0, 255, 0))) << "right bar's inner edge, mirrored";
  EXPECT_TRUE(ColorNear(Pixel(1120 + kBarWidth - 1, y), Rgba(255, 0, 0))) << "right bar's outer edge";
  EXPECT_TRUE(ColorNear(Pixel(1120 + kBarWidth, y), Rgba(0, 0, 0))) << "outside the right bar";
  bsl_Disable(CORRECT_RESOLUTION | CORRECT_WIDTH | CORRECT_HEIGHT);
}

}  // namespace
