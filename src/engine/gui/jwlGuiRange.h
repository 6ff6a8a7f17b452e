// Where a value lies in a range, for the thumbs of sliders and scroll bars.
#pragma once

#include <algorithm>

// (value - min) / (max - min) kept in [0, 1]; 0 for an empty range.
template <class T>
float JWLRangeFraction(T value, T min, T max) {
  if (max == min) return 0.0f;
  // In double: an int32 range may span more than int32 holds.
  const double fraction = (static_cast<double>(value) - min) / (static_cast<double>(max) - min);
  return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}
