/*
 * Turns 8-bit sRGB channels into linear light, passes them through one vision's 3×3 matrix to get
 * what that viewer sees, and compares colours by distance in CIELAB. Callers linearise each
 * channel, simulate each vision from Visions, convert with LabFromLinear, then measure with
 * DeltaE.
 */
#include "colour_vision.h"

#include <algorithm>
#include <cmath>

const std::vector<TVision>& Visions() {
  static const std::vector<TVision> kVisions = {
      {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
      {"protanopia",
       {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
      {"deuteranopia",
       {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
      {"tritanopia",
       {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
  };
  return kVisions;
}

double LinearFromSrgb(uint8_t value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

TLinearRgb Simulate(const TVision& vision, const TLinearRgb& colour) {
  TLinearRgb seen{};
  for (size_t row = 0; row < 3; ++row) {
    double sum = 0;
    for (size_t column = 0; column < 3; ++column) sum += vision.Matrix[row][column] * colour[column];
    // The matrices can overshoot: protanopia's first row on pure green gives 1.052583, which is
    // kept as 1.
    seen[row] = std::clamp(sum, 0.0, 1.0);
  }
  return seen;
}

TLab LabFromLinear(const TLinearRgb& c) {
  const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
  const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
  const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
  // The linear branch below 216/24389 keeps f continuous, so black gives f = 16/116 and L = 0.
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const TLab& a, const TLab& b) { return std::hypot(a.L - b.L, a.A - b.A, a.B - b.B); }
