// Vector and matrix arithmetic on the shared value types.
#include "engine/graphics/jwlMath.h"

#include <cmath>
#include <numbers>

namespace {

// All rotation angles here are in degrees.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

float Magnitude(const TVector2f& v) { return std::sqrt(v.X * v.X + v.Y * v.Y); }
float Magnitude(const TVector3f& v) { return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z); }

TVector2f Normalize(const TVector2f& v) {
  const float length = Magnitude(v);
  // A zero-length vector is returned unchanged instead of dividing by zero.
  return length > 0 ? VectorMul(v, 1.0f / length) : v;
}

TVector3f Normalize(const TVector3f& v) {
  const float length = Magnitude(v);
  return length > 0 ? VectorMul(v, 1.0f / length) : v;
}

TMatrix Matrix_Translation(const TVector3f& v) {
  TMatrix m = Matrix_Identity;
  // Row-vector convention: the translation sits in row 3, where Matrix_Transform reads it.
  m.M[3][0] = v.X;
  m.M[3][1] = v.Y;
  m.M[3][2] = v.Z;
  return m;
}

TMatrix Matrix_Scale(const TVector3f& v) {
  TMatrix m = Matrix_Identity;
  m.M[0][0] = v.X;
  m.M[1][1] = v.Y;
  m.M[2][2] = v.Z;
  return m;
}

TMatrix Matrix_RotationX(float angle) {
  const float c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
  return {{{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1}}};
}

TMatrix Matrix_RotationY(float angle) {
  const float c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
  return {{{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}}};
}

TMatrix Matrix_RotationZ(float angle) {
  const float c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
  return {{{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

TMatrix Matrix_Rotation(const TVector3f& angles) {
  // With row vectors multiplied on the left, the X rotation applies first, then Y, then Z.
  return Matrix_Multiply(Matrix_Multiply(Matrix_RotationX(angles.X), Matrix_RotationY(angles.Y)),
                         Matrix_RotationZ(angles.Z));
}

// Row-by-column product; with row vectors, a's transform applies before b's.
TMatrix Matrix_Multiply(const TMatrix& a, const TMatrix& b) {
  TMatrix result;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.M[row][k] * b.M[k][col];
      result.M[row][col] = sum;
    }
  return result;
}

// Only the upper 3 x 3 part is used, so translation is ignored.
TVector3f Matrix_Rotate(const TVector3f& v, const TMatrix& m) {
  return {v.X * m.M[0][0] + v.Y * m.M[1][0] + v.Z * m.M[2][0], v.X * m.M[0][1] + v.Y * m.M[1][1] + v.Z * m.M[2][1],
          v.X * m.M[0][2] + v.Y * m.M[1][2] + v.Z * m.M[2][2]};
}

TVector3f Matrix_Transform(const TVector3f& point, const TMatrix& m) {
  return VectorAdd(Matrix_Rotate(point, m), TVector3f{m.M[3][0], m.M[3][1], m.M[3][2]});
}

TVector3f Matrix_TransformInv(const TVector3f& point, const TMatrix& m) {
  // The translation is removed before the rotation is undone; the result is exact only when the 3
  // x 3 part has no scale.
  const TVector3f p = VectorSub(point, TVector3f{m.M[3][0], m.M[3][1], m.M[3][2]});
  // The transpose of an orthonormal 3 x 3 part is its inverse.
  return {p.X * m.M[0][0] + p.Y * m.M[0][1] + p.Z * m.M[0][2], p.X * m.M[1][0] + p.Y * m.M[1][1] + p.Z * m.M[1][2],
          p.X * m.M[2][0] + p.Y * m.M[2][1] + p.Z * m.M[2][2]};
}

TMatrix Matrix_LoadOrthographic(float left, float right, float bottom, float top, float zNear, float zFar) {
  TMatrix m = Matrix_Identity;
  // Maps left..right to -1..1: for 0..800, M[0][0] = 2 / 800 and M[3][0] = -1, so x = 800 becomes
  // 1.
  m.M[0][0] = 2.0f / (right - left);
  m.M[1][1] = 2.0f / (top - bottom);
  m.M[2][2] = -2.0f / (zFar - zNear);
  m.M[3][0] = -(right + left) / (right - left);
  m.M[3][1] = -(top + bottom) / (top - bottom);
  m.M[3][2] = -(zFar + zNear) / (zFar - zNear);
  return m;
}

int32_t GreatestCommonDivisior(int32_t a, int32_t b) {
  // Unsigned so that INT32_MIN has a magnitude.
  uint32_t x = a < 0 ? 0u - static_cast<uint32_t>(a) : static_cast<uint32_t>(a);
  uint32_t y = b < 0 ? 0u - static_cast<uint32_t>(b) : static_cast<uint32_t>(b);
  // Euclid's algorithm: 12 and 18 go (12, 18), (18, 12), (12, 6), (6, 0), giving 6; a sign on
  // either input does not matter, and 0 with 0 gives 0.
  while (y != 0) {
    const uint32_t rest = x % y;
    x = y;
    y = rest;
  }
  return static_cast<int32_t>(x);
}
