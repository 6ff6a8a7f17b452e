// Vector and matrix arithmetic on the shared value types, and small integer helpers.
#pragma once

#include "engine/graphics/jwlTypes.h"

#include <cstdint>

float Magnitude(const TVector2f& v);
float Magnitude(const TVector3f& v);
// A zero vector stays zero.
TVector2f Normalize(const TVector2f& v);
TVector3f Normalize(const TVector3f& v);

constexpr TVector2f VectorAdd(const TVector2f& a, const TVector2f& b) { return {a.X + b.X, a.Y + b.Y}; }
constexpr TVector3f VectorAdd(const TVector3f& a, const TVector3f& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
constexpr TVector2f VectorSub(const TVector2f& a, const TVector2f& b) { return {a.X - b.X, a.Y - b.Y}; }
constexpr TVector3f VectorSub(const TVector3f& a, const TVector3f& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
constexpr TVector2f VectorMul(const TVector2f& v, float s) { return {v.X * s, v.Y * s}; }
constexpr TVector3f VectorMul(const TVector3f& v, float s) { return {v.X * s, v.Y * s, v.Z * s}; }
constexpr TVector3f VectorCross(const TVector3f& a, const TVector3f& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

TMatrix Matrix_Translation(const TVector3f& v);
TMatrix Matrix_Scale(const TVector3f& v);
// Angles in degrees.
TMatrix Matrix_RotationX(float angle);
TMatrix Matrix_RotationY(float angle);
TMatrix Matrix_RotationZ(float angle);
// About X, then Y, then Z.
TMatrix Matrix_Rotation(const TVector3f& angles);
// a then b: v x (a x b) = (v x a) x b.
TMatrix Matrix_Multiply(const TMatrix& a, const TMatrix& b);
// The point as a row vector with w = 1.
TVector3f Matrix_Transform(const TVector3f& point, const TMatrix& m);
// Undoes Matrix_Transform for a rotation plus translation (the 3 x 3 part is orthonormal).
TVector3f Matrix_TransformInv(const TVector3f& point, const TMatrix& m);
// By the 3 x 3 part only: v.x x row 0 + v.y x row 1 + v.z x row 2.
TVector3f Matrix_Rotate(const TVector3f& v, const TMatrix& m);
// Maps the box to -1..1 on every axis (row-vector form).
TMatrix Matrix_LoadOrthographic(float left, float right, float bottom, float top, float zNear, float zFar);

constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
// Non-negative; GreatestCommonDivisior(0, 0) = 0.
int32_t GreatestCommonDivisior(int32_t a, int32_t b);
