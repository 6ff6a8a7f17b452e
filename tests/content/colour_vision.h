// Colour science for judging the board's pictures as eyes see them: sRGB to linear light and CIELAB, and the
// dichromat simulation of Machado, Oliveira and Fernandes (2009) at full severity.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Linear-light red, green and blue, 0 to 1.
using TLinearRgb = std::array<double, 3>;

struct TLab {
  double L = 0, A = 0, B = 0;
};

struct TVision {
  std::string Name;
  std::array<std::array<double, 3>, 3> Matrix;  // applied to linear RGB
};

// Normal vision, then protanopia, deuteranopia and tritanopia (Machado 2009, severity 1.0).
const std::vector<TVision>& Visions();

double LinearFromSrgb(uint8_t value);
TLinearRgb Simulate(const TVision& vision, const TLinearRgb& colour);
// D65 white, sRGB primaries.
TLab LabFromLinear(const TLinearRgb& colour);
// CIE 1976 colour difference: the distance in CIELAB.
double DeltaE(const TLab& a, const TLab& b);
