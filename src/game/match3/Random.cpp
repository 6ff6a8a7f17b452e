// A small generator (splitmix64) whose sequence is the same on every platform and library.
#include "game/match3/Random.h"

void TRandom::Seed(uint64_t seed) { FState = seed; }

uint64_t TRandom::Next() {
  uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int32_t TRandom::Random(int32_t range) {
  if (range <= 0) return 0;
  // The high 32 bits scaled into the range: no modulo bias worth speaking of at board sizes.
  return static_cast<int32_t>(((Next() >> 32) * static_cast<uint64_t>(range)) >> 32);
}
