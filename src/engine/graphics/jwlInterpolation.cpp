// Linear and cubic interpolation of floats, vectors and colours.
#include "engine/graphics/jwlInterpolation.h"

// MU outside 0..1 extrapolates; 10 and 20 at MU 0.25 give 12.5.
float LinearInterpolate(float Y1, float Y2, float MU) { return Y1 * (1.0f - MU) + Y2 * MU; }

TVector3f LinearInterpolate(const TVector3f& Y1, const TVector3f& Y2, float MU) {
  return {LinearInterpolate(Y1.X, Y2.X, MU), LinearInterpolate(Y1.Y, Y2.Y, MU), LinearInterpolate(Y1.Z, Y2.Z, MU)};
}

TColor4f LinearInterpolate(const TColor4f& Y1, const TColor4f& Y2, float MU) {
  return {LinearInterpolate(Y1.Red, Y2.Red, MU), LinearInterpolate(Y1.Green, Y2.Green, MU),
          LinearInterpolate(Y1.Blue, Y2.Blue, MU), LinearInterpolate(Y1.Alpha, Y2.Alpha, MU)};
}

float CubicInterpolate(float Y0, float Y1, float Y2, float Y3, float MU) {
  const float mu2 = MU * MU;
  const float a0 = Y3 - Y2 - Y0 + Y1;
  const float a1 = Y0 - Y1 - a0;
  const float a2 = Y2 - Y0;
  return a0 * MU * mu2 + a1 * mu2 + a2 * MU + Y1;
}

TVector3f CubicInterpolate(const TVector3f& Y0, const TVector3f& Y1, const TVector3f& Y2, const TVector3f& Y3,
                           float MU) {
  // Each axis is interpolated on its own; colours have only the linear form.
  return {CubicInterpolate(Y0.X, Y1.X, Y2.X, Y3.X, MU), CubicInterpolate(Y0.Y, Y1.Y, Y2.Y, Y3.Y, MU),
          CubicInterpolate(Y0.Z, Y1.Z, Y2.Z, Y3.Z, MU)};
}
