// Evaluation of cut-out animation keys at a frame.
#include "engine/graphics/CoolSpriteKeys.h"

// Q at t = 0 and K at t = 1; with Q 0, K 8 and t 0.25 it gives 2.
float cls_Lineal(float Q, float K, float t) { return Q + (K - Q) * t; }

// A cubic Hermite curve with tangents (P2 - P0) / 2 at P1 and (P3 - P1) / 2 at P2.
float cls_Smooth(float P0, float P1, float P2, float P3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return P1 * (2 * t3 - 3 * t2 + 1) + (t3 - 2 * t2 + t) * (P2 - P0) / 2 + (t3 - t2) * (P3 - P1) / 2 +
         P2 * (3 * t2 - 2 * t3);
}

// Finds the first key at or above x. Before the first key, or exactly on a key, that key's values
// are returned; past the last key, the last key's values. Between keys, the earlier key's curve
// decides. For example, linear keys 0 at 0 and 10 at 10 give 4 at x = 4.
bool cls_CalcKF(std::span<const clTKeyFrame> keys, float x, float& S1, float& S2) {
  if (keys.empty()) return false;
  for (size_t i = 0; i < keys.size(); ++i) {
    const clTKeyFrame& K = keys[i];
    const float n = static_cast<float>(K.N);
    // Written as a negation, so a NaN x skips every key and gets the last key's values.
    if (!(x <= n)) continue;
    if (i == 0 || x == n) {
      S1 = K.S1;
      S2 = K.S2;
      return true;
    }
    // Every earlier key lies below x, so Q.N < x < K.N and the span is positive.
    const clTKeyFrame& Q = keys[i - 1];
    const float t = (x - static_cast<float>(Q.N)) / (n - static_cast<float>(Q.N));
    if (Q.cType == kfcInstant) {
      S1 = Q.S1;
      S2 = Q.S2;
    } else if (Q.cType == kfcSmooth && static_cast<int64_t>(K.N) - Q.N != 1) {
      const clTKeyFrame& P0 = i >= 2 ? keys[i - 2] : Q;
      const clTKeyFrame& P3 = i + 1 < keys.size() ? keys[i + 1] : K;
      S1 = cls_Smooth(P0.S1, Q.S1, K.S1, P3.S1, t);
      S2 = cls_Smooth(P0.S2, Q.S2, K.S2, P3.S2, t);
    } else {
      S1 = cls_Lineal(Q.S1, K.S1, t);
      S2 = cls_Lineal(Q.S2, K.S2, t);
    }
    return true;
  }
  S1 = keys.back().S1;
  S2 = keys.back().S2;
  return true;
}
