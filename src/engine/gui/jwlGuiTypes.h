// The small records every control carries: state and anchor bits, margins, the pivot, the hit polygon
// and the 2D transform that places a control.
#pragma once

#include "engine/graphics/jwlTypes.h"

#include <cstdint>
#include <vector>

// Bits of TJWLControl's state byte; the engine alone sets the first five.
enum TJWLControlState : uint8_t {
  csFocused = 1 << 0,
  csHover = 1 << 1,
  csPressed = 1 << 2,
  csDragged = 1 << 3,
  csDown = 1 << 4,
  csInitialized = 1 << 5,
  csNamed = 1 << 6,
};
using TJWLControlStates = uint8_t;

enum TJWLAnchor : uint8_t { anLeft = 1 << 0, anRight = 1 << 1, anTop = 1 << 2, anBottom = 1 << 3 };
using TJWLAnchors = uint8_t;
constexpr TJWLAnchors kDefaultAnchors = anLeft | anTop;

struct TPivot {
  int32_t X = 0;
  bool Center = true;
  int32_t Y = 0;
};

// Rotation and scale about the origin, then a translation: x' = A x + C y + X, y' = B x + D y + Y.
struct TJWLGuiTransform {
  float A = 1, B = 0, C = 0, D = 1, X = 0, Y = 0;

  TVector2f Apply(TVector2f p) const { return {A * p.X + C * p.Y + X, B * p.X + D * p.Y + Y}; }
  // This transform applied after inner.
  TJWLGuiTransform After(const TJWLGuiTransform& inner) const;
};

class TJWLGuiPolygon {
 public:
  const std::vector<TVector2f>& Points() const { return FPoints; }
  std::vector<TVector2f>& Points() { return FPoints; }
  bool Empty() const { return FPoints.empty(); }

  void CreateBox(float w, float h);
  // n points at radius r, the first at angle pi/n.
  void CreateCircle(int n, float r);
  // Even-odd rule with the half-open crossing test.
  bool PointInside(float x, float y) const;
  void Transform(const TJWLGuiTransform& m);
  void Translate(TVector2f v);

 private:
  std::vector<TVector2f> FPoints;
};
