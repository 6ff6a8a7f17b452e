// Plane geometry: distance, point in polygon (half-open edges, concave shapes) and polygon intersection.
#include "engine/graphics/PlaneGeo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TPolygon = std::vector<TGeoPoint>;

// Corners run top-left, top-right, bottom-right, bottom-left with y growing downward, so Square(5,
// 5, 10) spans 5 to 15 on both axes.
TPolygon Square(double left, double top, double size) {
  return {{left, top}, {left + size, top}, {left + size, top + size}, {left, top + size}};
}

}  // namespace

TEST(PlaneGeo, DistanceAndNotEqual) {
  EXPECT_DOUBLE_EQ(Distance(0, 0, 3, 4), 5);
  EXPECT_DOUBLE_EQ(Distance(-1, -1, -1, -1), 0);
  // NotEqual treats values closer than some tolerance as equal: a gap of 1e-13 counts as equal and
  // 1e-11 as different, so the tolerance lies between the two.
  EXPECT_FALSE(NotEqual(1.0, 1.0 + 1e-13));
  EXPECT_TRUE(NotEqual(1.0, 1.0 + 1e-11));
}

TEST(PlaneGeo, PointInSquareUsesHalfOpenEdges) {
  const TPolygon square = Square(0, 0, 10);
  struct TCase {
    double X, Y;
    bool Inside;
  } cases[] = {
      {5, 5, true},       {5, 0, true},     // edge of smaller y
      {5, 10, false},                       // edge of larger y
      {0, 5, true},       {10, 5, false},   // left and right edges
      {0, 0, true},       {10, 10, false},  // corners
      {-0.001, 5, false}, {5, 10.001, false}, {15, 5, false},
  };
  // The edges at x = 0 and y = 0 count as inside and those at x = 10 and y = 10 do not, so corner
  // (0, 0) is in and (10, 10) is out.
  for (const TCase& c : cases) EXPECT_EQ(PointInPolygon(c.X, c.Y, square), c.Inside) << c.X << ", " << c.Y;
}

TEST(PlaneGeo, PointInConcavePolygonAndDegenerateInput) {
  // A "U": the notch between the arms is outside.
  const TPolygon u = {{0, 0}, {3, 0}, {3, 10}, {7, 10}, {7, 0}, {10, 0}, {10, 12}, {0, 12}};
  EXPECT_TRUE(PointInPolygon(1, 5, u));
  EXPECT_TRUE(PointInPolygon(9, 5, u));
  EXPECT_FALSE(PointInPolygon(5, 5, u));
  EXPECT_TRUE(PointInPolygon(5, 11, u));
  // Two vertices enclose no area and an empty list has no edges, so both report outside, even for
  // a point equal to a vertex.
  EXPECT_FALSE(PointInPolygon(0, 0, TPolygon{{0, 0}, {1, 1}}));
  EXPECT_FALSE(PointInPolygon(0, 0, TPolygon{}));
}

TEST(PlaneGeo, PolygonIntersection) {
  const TPolygon a = Square(0, 0, 10);
  struct TCase {
    const char* Name;
    TPolygon B;
    bool Intersects;
  } cases[] = {
      {"overlapping", Square(5, 5, 10), true},
      {"touching at an edge", Square(10, 0, 10), true},
      {"touching at a corner", Square(10, 10, 5), true},
      {"disjoint", Square(11, 0, 5), false},
      {"crossing bar", {{-5, 4}, {15, 4}, {15, 6}, {-5, 6}}, true},
      {"wholly inside: no edge crosses", Square(2, 2, 3), false},
      {"too few vertices", {{0, 0}, {20, 20}}, false},
  };
  for (const TCase& c : cases) {
    // The "wholly inside" case expects false, so Intersect reports touching or crossing edges, not
    // containment. Each case also runs with the arguments swapped to show that their order does
    // not change the answer.
    EXPECT_EQ(Intersect(a, c.B), c.Intersects) << c.Name;
    EXPECT_EQ(Intersect(c.B, a), c.Intersects) << c.Name << " (swapped)";
  }
}
