// Key frames of cut-out animations and their evaluation at a frame (instant, linear or smooth curves).
#pragma once

#include <cstdint>
#include <span>

enum kfTCurveType : uint8_t { kfcInstant = 0, kfcLinear = 1, kfcSmooth = 2 };

struct clTKeyFrame {
  int32_t N = 0;  // frame number
  kfTCurveType cType = kfcLinear;
  float S1 = 0;
  float S2 = 0;
};

// The two values of the keys at frame x; false (values untouched) when there are no keys.
bool cls_CalcKF(std::span<const clTKeyFrame> keys, float x, float& S1, float& S2);
// Q + (K - Q) t.
float cls_Lineal(float Q, float K, float t);
// Catmull-Rom through P1 (t = 0) and P2 (t = 1).
float cls_Smooth(float P0, float P1, float P2, float P3, float t);
