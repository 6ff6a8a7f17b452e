// Polygon tessellation through the GLU tessellator: a closed contour into a triangle list.
#include "platform/bsl_utils.h"

#include <GL/glu.h>

#include <array>
#include <deque>
#include <memory>

namespace {

struct TTessResult {
  std::vector<bslTPoint2D> Triangles;
  std::deque<std::array<GLdouble, 3>> Combined;  // vertices made at intersections; a deque keeps their addresses
};

TTessResult& Result() {
  static TTessResult result;
  return result;
}

// With an edge-flag callback registered GLU emits plain triangles only (no fans or strips).
void GLAPIENTRY OnBegin(GLenum) {}
void GLAPIENTRY OnEdgeFlag(GLboolean) {}
void GLAPIENTRY OnEnd() {}

void GLAPIENTRY OnVertex(void* vertex) {
  const auto* coords = static_cast<const GLdouble*>(vertex);
  Result().Triangles.push_back({static_cast<float>(coords[0]), static_cast<float>(coords[1])});
}

void GLAPIENTRY OnCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out) {
  *out = Result().Combined.emplace_back(std::array<GLdouble, 3>{coords[0], coords[1], coords[2]}).data();
}

struct TTessDeleter {
  void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

}  // namespace

void tess_Triangulate(const std::vector<bslTPoint2D>& contour) {
  TTessResult& result = Result();
  result.Triangles.clear();
  result.Combined.clear();
  if (contour.size() < 3) return;
  std::unique_ptr<GLUtesselator, TTessDeleter> tess(gluNewTess());
  if (!tess) return;
  using TCallback = void(GLAPIENTRY*)();
  gluTessCallback(tess.get(), GLU_TESS_BEGIN, reinterpret_cast<TCallback>(&OnBegin));
  gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG, reinterpret_cast<TCallback>(&OnEdgeFlag));
  gluTessCallback(tess.get(), GLU_TESS_END, reinterpret_cast<TCallback>(&OnEnd));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX, reinterpret_cast<TCallback>(&OnVertex));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE, reinterpret_cast<TCallback>(&OnCombine));
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  gluTessNormal(tess.get(), 0, 0, 1);

  std::vector<GLdouble> coords;
  coords.reserve(contour.size() * 3);
  for (const bslTPoint2D& point : contour) {
    coords.push_back(point.X);
    coords.push_back(point.Y);
    coords.push_back(0);
  }
  gluTessBeginPolygon(tess.get(), nullptr);
  gluTessBeginContour(tess.get());
  for (size_t i = 0; i < contour.size(); ++i) gluTessVertex(tess.get(), &coords[i * 3], &coords[i * 3]);
  gluTessEndContour(tess.get());
  gluTessEndPolygon(tess.get());
  result.Combined.clear();
  // A malformed contour can leave a partial triangle; keep whole ones only.
  result.Triangles.resize(result.Triangles.size() / 3 * 3);
}

std::vector<bslTPoint2D> tess_GetData() { return Result().Triangles; }
