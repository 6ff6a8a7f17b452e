// Linear and cubic interpolation: end points, midpoints and the per-component forms.
#include <gtest/gtest.h>

#include "engine/graphics/jwlInterpolation.h"

// LinearInterpolate returns y1 at mu 0 and y2 at mu 1, and equal ends give that value for any mu;
// 2.5 is 0 + (10 - 0) x 0.25.
TEST(PathInterpolation, LinearHitsBothEndsAndBlendsBetween) {
  struct TCase {
    float y1, y2, mu, expected;
  } cases[] = {{0, 10, 0, 0}, {0, 10, 1, 10}, {0, 10, 0.25f, 2.5f}, {-4, 4, 0.5f, 0}, {3, 3, 0.7f, 3}};
  for (const TCase& c : cases) EXPECT_FLOAT_EQ(LinearInterpolate(c.y1, c.y2, c.mu), c.expected) << c.mu;
}

TEST(PathInterpolation, LinearWorksPerComponentOnVectorsAndColours) {
  const TVector3f v = LinearInterpolate(TVector3f{0, 10, -2}, TVector3f{4, 20, 2}, 0.5f);
  EXPECT_FLOAT_EQ(v.X, 2);
  EXPECT_FLOAT_EQ(v.Y, 15);
  EXPECT_FLOAT_EQ(v.Z, 0);
  // Each channel blends on its own: blue is 0 + 0.5 x 0.25 = 0.125 and alpha is 1 + (0 - 1) x 0.25
  // = 0.75.
  const TColor4f c = LinearInterpolate(TColor4f{1, 0, 0, 1}, TColor4f{0, 1, 0.5f, 0}, 0.25f);
  EXPECT_FLOAT_EQ(c.Red, 0.75f);
  EXPECT_FLOAT_EQ(c.Green, 0.25f);
  EXPECT_FLOAT_EQ(c.Blue, 0.125f);
  EXPECT_FLOAT_EQ(c.Alpha, 0.75f);
}

TEST(PathInterpolation, CubicPassesThroughTheInnerPoints) {
  // The outer points 5 and -3 only shape the curve; mu 0 and mu 1 land on the inner points 1 and
  // 7.
  EXPECT_FLOAT_EQ(CubicInterpolate(5, 1, 7, -3, 0), 1);
  EXPECT_FLOAT_EQ(CubicInterpolate(5, 1, 7, -3, 1), 7);
  // Evenly spaced points on a line stay on the line.
  EXPECT_FLOAT_EQ(CubicInterpolate(0, 10, 20, 30, 0.5f), 15);
  // a0 = 1 - 0 - 0 + 0 = 1, a1 = 0 - 0 - 1 = -1, a2 = 0: mu^3 - mu^2 at 0.5.
  EXPECT_FLOAT_EQ(CubicInterpolate(0, 0, 0, 1, 0.5f), -0.125f);
  const TVector3f v =
      CubicInterpolate(TVector3f{0, 0, 0}, TVector3f{10, 1, 0}, TVector3f{20, 2, 0}, TVector3f{30, 3, 0}, 0.5f);
  EXPECT_FLOAT_EQ(v.X, 15);
  EXPECT_FLOAT_EQ(v.Y, 1.5f);
}
