// Plane geometry for hit tests: distance, point in polygon, polygon intersection.
#include "engine/graphics/PlaneGeo.h"

#include <algorithm>
#include <cmath>

namespace {

// -1, 0 or 1: which side of the line a -> b the point c lies on, 0 within rounding.
int Orientation(const TGeoPoint& a, const TGeoPoint& b, const TGeoPoint& c) {
  const double cross = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
  if (!NotEqual(cross, 0)) return 0;
  return cross > 0 ? 1 : -1;
}

// For c on the line through a and b: whether it lies within their bounding box.
bool WithinBox(const TGeoPoint& a, const TGeoPoint& b, const TGeoPoint& c) {
  return std::min(a.X, b.X) <= c.X && c.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= c.Y &&
         c.Y <= std::max(a.Y, b.Y);
}

bool SegmentsIntersect(const TGeoPoint& p1, const TGeoPoint& p2, const TGeoPoint& q1, const TGeoPoint& q2) {
  const int o1 = Orientation(p1, p2, q1);
  const int o2 = Orientation(p1, p2, q2);
  const int o3 = Orientation(q1, q2, p1);
  const int o4 = Orientation(q1, q2, p2);
  if (o1 != o2 && o3 != o4) return true;
  return (o1 == 0 && WithinBox(p1, p2, q1)) || (o2 == 0 && WithinBox(p1, p2, q2)) ||
         (o3 == 0 && WithinBox(q1, q2, p1)) || (o4 == 0 && WithinBox(q1, q2, p2));
}

}  // namespace

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

bool PointInPolygon(double x, double y, std::span<const TGeoPoint> polygon) {
  if (polygon.size() < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const TGeoPoint& pi = polygon[i];
    const TGeoPoint& pj = polygon[j];
    const bool spansY = (pi.Y <= y && y < pj.Y) || (pj.Y <= y && y < pi.Y);
    if (spansY && (pj.X - pi.X) * (y - pi.Y) / (pj.Y - pi.Y) > x - pi.X) inside = !inside;
  }
  return inside;
}

bool Intersect(std::span<const TGeoPoint> a, std::span<const TGeoPoint> b) {
  if (a.size() < 3 || b.size() < 3) return false;
  for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
    for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
      if (SegmentsIntersect(a[j], a[i], b[l], b[k])) return true;
  return false;
}

bool NotEqual(double a, double b) { return std::fabs(a - b) > 1e-12; }
