// The 3 x 3 matrices of cut-out animations: a point (x, y) maps to (a11 x + a12 y + a13, a21 x + a22 y + a23).
#pragma once

#include "platform/bsl_types.h"

struct clMatrix {
  float a11 = 1, a12 = 0, a13 = 0;
  float a21 = 0, a22 = 1, a23 = 0;
  float a31 = 0, a32 = 0, a33 = 1;
};

inline constexpr clMatrix clM_Identity{};

void clM_SetPos(clMatrix& m, float x, float y);
void clM_Translate(clMatrix& m, float x, float y);
void clM_Scale(clMatrix& m, float sx, float sy);
// Rotation by an angle in radians.
clMatrix clM_FromAngle(float angle);
// A x B: B applies first.
clMatrix clM_Mul(const clMatrix& A, const clMatrix& B);
bslTPoint2D clM_VMul(const bslTPoint2D& point, const clMatrix& m);
