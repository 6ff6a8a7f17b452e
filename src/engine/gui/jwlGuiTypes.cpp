// The hit polygon and the control transform.
#include "engine/gui/jwlGuiTypes.h"

#include <cmath>
#include <numbers>

// The result applied to a point equals this transform applied to inner's result. Inner's
// translation goes through this transform's linear part before X and Y are added. Example: inner
// moves by (5, 0) and this one scales by 2, so the composed X is 2 * 5 + 0 = 10.
TJWLGuiTransform TJWLGuiTransform::After(const TJWLGuiTransform& inner) const {
  return {A * inner.A + C * inner.B, B * inner.A + D * inner.B, A * inner.C + C * inner.D,
          B * inner.C + D * inner.D, A * inner.X + C * inner.Y + X, B * inner.X + D * inner.Y + Y};
}

void TJWLGuiPolygon::CreateBox(float w, float h) { FPoints = {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

void TJWLGuiPolygon::CreateCircle(int n, float r) {
  FPoints.clear();
  const double step = 2 * std::numbers::pi / n;
  for (int i = 0; i < n; ++i) {
    // The half-step offset pi/n places the points of n = 4 at 45, 135, 225 and 315 degrees, which
    // gives a square with sides along the axes.
    const double angle = std::numbers::pi / n + i * step;
    FPoints.push_back({static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle))});
  }
}

bool TJWLGuiPolygon::PointInside(float x, float y) const {
  bool inside = false;
  // j starts at the last point, so the first edge tested closes the polygon from last to first.
  // With no points the loop never runs and the result is false.
  for (size_t i = 0, j = FPoints.size() - 1; i < FPoints.size(); j = i++) {
    const TVector2f& pi = FPoints[i];
    const TVector2f& pj = FPoints[j];
    // The half-open range counts a vertex at exactly height y once. A horizontal edge never passes
    // it, so the division never sees pj.Y equal to pi.Y.
    if (((pi.Y <= y && y < pj.Y) || (pj.Y <= y && y < pi.Y)) &&
        x < (pj.X - pi.X) * (y - pi.Y) / (pj.Y - pi.Y) + pi.X)
      inside = !inside;
  }
  return inside;
}

void TJWLGuiPolygon::Transform(const TJWLGuiTransform& m) {
  for (TVector2f& p : FPoints) p = m.Apply(p);
}

void TJWLGuiPolygon::Translate(TVector2f v) {
  for (TVector2f& p : FPoints) p = {p.X + v.X, p.Y + v.Y};
}
