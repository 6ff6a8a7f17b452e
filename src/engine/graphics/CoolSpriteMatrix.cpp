// The 3 x 3 matrices of cut-out animations.
#include "engine/graphics/CoolSpriteMatrix.h"

#include <cmath>

// Overwrites the offset entries.
void clM_SetPos(clMatrix& m, float x, float y) {
  m.a13 = x;
  m.a23 = y;
}

// Adds to the offset entries.
void clM_Translate(clMatrix& m, float x, float y) {
  m.a13 += x;
  m.a23 += y;
}

// Scales only a11 and a22; the other entries are untouched.
void clM_Scale(clMatrix& m, float sx, float sy) {
  m.a11 *= sx;
  m.a22 *= sy;
}

// Rotation by angle radians.
clMatrix clM_FromAngle(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c, -s, 0, s, c, 0, 0, 0, 1};
}

// Row-by-column product; the result maps a point through B first, then A.
clMatrix clM_Mul(const clMatrix& A, const clMatrix& B) {
  return {A.a11 * B.a11 + A.a12 * B.a21 + A.a13 * B.a31, A.a11 * B.a12 + A.a12 * B.a22 + A.a13 * B.a32,
          A.a11 * B.a13 + A.a12 * B.a23 + A.a13 * B.a33, A.a21 * B.a11 + A.a22 * B.a21 + A.a23 * B.a31,
          A.a21 * B.a12 + A.a22 * B.a22 + A.a23 * B.a32, A.a21 * B.a13 + A.a22 * B.a23 + A.a23 * B.a33,
          A.a31 * B.a11 + A.a32 * B.a21 + A.a33 * B.a31, A.a31 * B.a12 + A.a32 * B.a22 + A.a33 * B.a32,
          A.a31 * B.a13 + A.a32 * B.a23 + A.a33 * B.a33};
}

// The point is read as the column (x, y, 1). The bottom row is ignored and nothing is divided, so
// a13 = 5 adds 5 to x.
bslTPoint2D clM_VMul(const bslTPoint2D& point, const clMatrix& m) {
  return {m.a11 * point.X + m.a12 * point.Y + m.a13, m.a21 * point.X + m.a22 * point.Y + m.a23};
}
