// The window icon drawn in code: a gem on a transparent ground, smooth at its edges.
#include "game/app/GameIcon.h"

#include <gtest/gtest.h>

namespace {

uint32_t Alpha(uint32_t rgba) { return rgba >> 24; }
uint32_t Red(uint32_t rgba) { return rgba & 0xFF; }

TEST(GameIcon, AGemOnATransparentGround) {
  constexpr int kSize = 64;
  const std::vector<uint32_t> icon = DrawGameIcon(kSize);
  ASSERT_EQ(icon.size(), static_cast<size_t>(kSize * kSize));
  const auto at = [&](int x, int y) { return icon[static_cast<size_t>(y) * kSize + x]; };
  for (const auto& [x, y] : {std::pair{0, 0}, {kSize - 1, 0}, {0, kSize - 1}, {kSize - 1, kSize - 1}, {32, 4}})
    EXPECT_EQ(Alpha(at(x, y)), 0u) << x << "," << y;
  EXPECT_EQ(Alpha(at(32, 20)), 255u) << "the table";
  EXPECT_EQ(Alpha(at(32, 40)), 255u) << "the pavilion";
  EXPECT_GT(Red(at(32, 20)), Red(at(20, 40))) << "the table catches the light";
  EXPECT_GT(Red(at(40, 40)), Red(at(20, 40))) << "one half of the pavilion is in shade";
  int partial = 0;  // edge pixels blend into the ground
  for (const uint32_t pixel : icon) partial += Alpha(pixel) > 0 && Alpha(pixel) < 255;
  EXPECT_GT(partial, kSize);
}

}  // namespace
