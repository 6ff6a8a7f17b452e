// Primitives: pixels, lines, rectangles, circles, arcs, triangle lists and filled polygons.
#include "platform/bsl_render2d.h"
#include "platform/bsl_utils.h"
#include "platform/internal/bsl_render2d_state.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace bsl {

namespace {

// Emits design-space points as one primitive; texPoints (fractions of the image) only with a texture.
void EmitPoints(TPrimitive primitive, const bslTTexture* texture, const bslTPoint2D* points,
                const bslTPoint2D* texPoints, size_t count, uint32_t color, uint8_t alpha, uint32_t flags) {
  // Returning before BatchReserve keeps an empty draw from flushing a batch with a different
  // state.
  if (count == 0) return;
  // This may flush the open batch first when the primitive or state differs from it.
  TVertex2D* v = BatchReserve(primitive, StateFor(texture, flags), count);
  const TTransform& t = R2D().Transform;
  const uint32_t packed = PackColor(color, alpha);
  // Texture points are fractions of the image, so they are scaled by U and V into the stored
  // texture; untextured vertices get 0, 0.
  const float u = texture ? texture->U : 0, vv = texture ? texture->V : 0;
  for (size_t i = 0; i < count; ++i) {
    const bslTPoint2D q = t.Apply(points[i].X, points[i].Y);
    const bslTPoint2D tp = texPoints ? texPoints[i] : bslTPoint2D{};
    v[i] = {q.X, q.Y, tp.X * u, tp.Y * vv, packed};
  }
}

// Outline of a closed or open polyline as line segments.
void EmitOutline(const std::vector<bslTPoint2D>& ring, bool closed, uint32_t color, uint8_t alpha, uint32_t flags) {
  std::vector<bslTPoint2D> segments;
  const size_t n = ring.size();
  // Points are emitted in pairs for a line list; closed adds the segment back to the first point,
  // so 4 rectangle corners give 4 segments (8 points), while an open arc of 3 points gives 2.
  for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
    segments.push_back(ring[i]);
    segments.push_back(ring[(i + 1) % n]);
  }
  EmitPoints(TPrimitive::Lines, nullptr, segments.data(), nullptr, segments.size(), color, alpha, flags);
}

// Fan from a centre over consecutive ring points, as a triangle list.
void EmitFan(bslTPoint2D center, const std::vector<bslTPoint2D>& ring, bool closed, uint32_t color, uint8_t alpha,
             uint32_t flags) {
  std::vector<bslTPoint2D> triangles;
  const size_t n = ring.size();
  // Each triangle is the centre plus two neighbouring ring points; closed adds the wedge from the
  // last point back to the first, which arcs leave out.
  for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
    triangles.push_back(center);
    triangles.push_back(ring[i]);
    triangles.push_back(ring[(i + 1) % n]);
  }
  EmitPoints(TPrimitive::Triangles, nullptr, triangles.data(), nullptr, triangles.size(), color, alpha, flags);
}

std::vector<bslTPoint2D> ArcPoints(float x, float y, float radius, float startDegrees, float endDegrees,
                                   int segments) {
  std::vector<bslTPoint2D> ring;
  const float start = startDegrees * std::numbers::pi_v<float> / 180.0f;
  // Produces segments + 1 points, both ends included: 0 to 90 degrees in 2 segments gives points
  // at 0, 45 and 90.
  const float step = (endDegrees - startDegrees) * std::numbers::pi_v<float> / 180.0f / static_cast<float>(segments);
  for (int i = 0; i <= segments; ++i) {
    const float a = start + step * static_cast<float>(i);
    ring.push_back({x + radius * std::cos(a), y + radius * std::sin(a)});
  }
  return ring;
}

}  // namespace

}  // namespace bsl

using bsl::TPrimitive;

void pr2d_Pixel(float x, float y, uint32_t color, uint8_t alpha) {
  // The half-pixel shift puts the point in the middle of the design pixel at x, y.
  const bslTPoint2D point{x + 0.5f, y + 0.5f};
  // Pixels always blend and never take FX_COLOR, so the colour mode is always FX_COLOR_MIX for
  // them.
  bsl::EmitPoints(TPrimitive::Points, nullptr, &point, nullptr, 1, color, alpha, FX_BLEND);
}

void pr2d_Line(float x1, float y1, float x2, float y2, uint32_t color, uint8_t alpha, uint32_t flags) {
  const bslTPoint2D points[2] = {{x1, y1}, {x2, y2}};
  bsl::EmitPoints(TPrimitive::Lines, nullptr, points, nullptr, 2, color, alpha, flags);
}

void pr2d_Rect(float x, float y, float w, float h, uint32_t color, uint8_t alpha, uint32_t flags) {
  const std::vector<bslTPoint2D> corners = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  // Without PR2D_FILL the rectangle is drawn as four line segments, not a quad.
  if (flags & PR2D_FILL)
    bsl::EmitPoints(TPrimitive::Quads, nullptr, corners.data(), nullptr, 4, color, alpha, flags);
  else
    bsl::EmitOutline(corners, true, color, alpha, flags);
}

void pr2d_Circle(float x, float y, float radius, uint32_t color, uint8_t alpha, uint16_t segments, uint32_t flags) {
  // Fewer than 3 points cannot make a closed ring.
  if (segments < 3) segments = 3;
  std::vector<bslTPoint2D> ring = bsl::ArcPoints(x, y, radius, 0, 360, segments);
  ring.pop_back();  // the last point repeats the first
  if (flags & PR2D_FILL)
    bsl::EmitFan({x, y}, ring, true, color, alpha, flags);
  else
    bsl::EmitOutline(ring, true, color, alpha, flags);
}

void pr2d_Arc(float x, float y, float radius, float startAngle, float endAngle, uint32_t color, uint8_t alpha,
              uint16_t segments, uint32_t flags) {
  // One segment is the fewest that still gives two points.
  if (segments < 1) segments = 1;
  const std::vector<bslTPoint2D> ring = bsl::ArcPoints(x, y, radius, startAngle, endAngle, segments);
  if (flags & PR2D_FILL)
    bsl::EmitFan({x, y}, ring, false, color, alpha, flags);
  else
    bsl::EmitOutline(ring, false, color, alpha, flags);
}

void pr2d_TriList(bslTTexture* texture, const bslTPoint2D* points, const bslTPoint2D* texPoints, int firstIndex,
                  int lastIndex, uint32_t color, uint8_t alpha, uint32_t flags) {
  if (!points || firstIndex < 0 || lastIndex < firstIndex) return;
  // Both indices are inclusive and the count is cut to whole triangles: first 0, last 7 is 8
  // points, of which 6 are drawn.
  const size_t count = static_cast<size_t>(lastIndex - firstIndex + 1) / 3 * 3;
  bsl::EmitPoints(TPrimitive::Triangles, texture, points + firstIndex, texPoints ? texPoints + firstIndex : nullptr,
                  count, color, alpha, flags);
}

void pr2d_Poly(const bslTPoint2D* points, int count, uint32_t color, uint8_t alpha, uint32_t flags) {
  if (!points || count < 3) return;
  // The contour is copied into the triangulator, and the triangle list it then hands back is drawn
  // three points per triangle.
  tess_Triangulate(std::vector<bslTPoint2D>(points, points + count));
  const std::vector<bslTPoint2D> triangles = tess_GetData();
  bsl::EmitPoints(TPrimitive::Triangles, nullptr, triangles.data(), nullptr, triangles.size(), color, alpha, flags);
}
