// Linear and cubic interpolation of floats, vectors and colours (paths, particle graphs, GUI animator).
#pragma once

#include "engine/graphics/jwlTypes.h"

// Y1 at MU = 0, Y2 at MU = 1.
float LinearInterpolate(float Y1, float Y2, float MU);
TVector3f LinearInterpolate(const TVector3f& Y1, const TVector3f& Y2, float MU);
TColor4f LinearInterpolate(const TColor4f& Y1, const TColor4f& Y2, float MU);

// Through Y1 (MU = 0) and Y2 (MU = 1), shaped by the outer neighbours Y0 and Y3.
float CubicInterpolate(float Y0, float Y1, float Y2, float Y3, float MU);
TVector3f CubicInterpolate(const TVector3f& Y0, const TVector3f& Y1, const TVector3f& Y2, const TVector3f& Y3,
                           float MU);
