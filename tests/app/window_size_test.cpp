// Window size from the desktop, and side bars of a pillar-boxed screen.
#include "game/app/GameWindow.h"

#include <gtest/gtest.h>

namespace {

struct TSizeCase {
  int DesktopWidth, DesktopHeight;
  float Coeficiente;
  bool FullScreen;
  int Width, Height;
};

TEST(WindowSize, ChosenByDesktopHeightAndScaling) {
  const TSizeCase cases[] = {
      {1280, 800, 1.0f, false, 800, 600},    // exactly 800 high
      {1600, 900, 1.0f, false, 1024, 768},
      {1366, 768, 1.0f, false, 800, 600},
      {1024, 600, 1.0f, false, 640, 480},
      {800, 480, 1.0f, false, 640, 480},
      {3840, 2160, 1.5f, false, 683, 512},   // 1024 / 1.5 and 768 / 1.5, rounded
      {1920, 1080, 1.0f, true, 1920, 1080},  // full screen takes the desktop
  };
  for (const auto& c : cases) {
    const TWindowSize size = ChooseWindowSize(c.DesktopWidth, c.DesktopHeight, c.Coeficiente, c.FullScreen);
    EXPECT_EQ(size.Width, c.Width) << c.DesktopWidth << "x" << c.DesktopHeight;
    EXPECT_EQ(size.Height, c.Height) << c.DesktopWidth << "x" << c.DesktopHeight;
  }
}

TEST(SideBars, MeetTheGameAreaOnA16By9Desktop) {
  // 1920 x 1080: the 4:3 area is 1440 wide, offset 240 pixels.
  const TBarGeometry bars = ComputeBars(1920, 1080, 240, 64);
  const float unitsPerPixel = 768.0f / 1080.0f;
  EXPECT_EQ(bars.CorrectionWidth, 1365);
  const float gameLeft = (1920.0f * unitsPerPixel - 1024.0f) / 2.0f;
  EXPECT_NEAR(bars.LeftX + bars.Width, gameLeft, 1e-3);            // left bar ends at the area
  EXPECT_NEAR(bars.RightX - bars.Width, gameLeft + 1024.0f, 1e-3);  // mirrored bar starts at its edge
  EXPECT_NEAR(bars.Width, 64 * unitsPerPixel, 1e-4);
}

}  // namespace
