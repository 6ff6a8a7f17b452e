// Plane geometry for hit tests, in double precision: distance, point in polygon, polygon intersection.
#pragma once

#include <span>

struct TGeoPoint {
  double X = 0;
  double Y = 0;
};

double Distance(double x1, double y1, double x2, double y2);
// Even-odd rule with half-open edges: of a square, the edges of smaller x and y are inside, the others outside.
bool PointInPolygon(double x, double y, std::span<const TGeoPoint> polygon);
// True when an edge of one touches or crosses an edge of the other; a polygon wholly inside the other
// has no crossing edge and does not count.
bool Intersect(std::span<const TGeoPoint> a, std::span<const TGeoPoint> b);
bool NotEqual(double a, double b);
