// The particle random table: filling it from a seed and the ranged draws.
#include "engine/graphics/jwlParticleRandom.h"

#include <chrono>
#include <cmath>
#include <random>

// The table is allocated before Seed fills it, so every slot holds a value before the first Next.
TJWLParticleRandom::TJWLParticleRandom(uint32_t seed) : FTable(new float[Size]) { Seed(seed); }

void TJWLParticleRandom::Seed(uint32_t seed) {
  // The same seed always builds the same table, so a replay that reseeds gets the same draws in
  // the same order.
  std::mt19937 engine(seed);
  // 24 random bits fill a float's mantissa exactly, so 1.0 can never come out.
  for (size_t i = 0; i < Size; ++i) FTable[i] = static_cast<float>(engine() >> 8) * 0x1.0p-24f;
  // Resetting the cursor makes the draws after a Seed repeat from the first slot.
  FIndex = 0;
}

// Consumes four table values in the order red, green, blue, alpha, even when Min equals Max.
TColor4f TJWLParticleRandom::Draw(const TJWLParticleParameterCf& range) {
  TColor4f color;
  color.Red = range.Min.Red + (range.Max.Red - range.Min.Red) * Next();
  color.Green = range.Min.Green + (range.Max.Green - range.Min.Green) * Next();
  color.Blue = range.Min.Blue + (range.Max.Blue - range.Min.Blue) * Next();
  color.Alpha = range.Min.Alpha + (range.Max.Alpha - range.Min.Alpha) * Next();
  return color;
}

int32_t TJWLParticleRandom::Draw(const TJWLParticleParameter1w& range) {
  // The span is taken in int32 so Max below Min gives a negative span instead of wrapping; Min 5,
  // Max 2, r 0.5 gives -1.5, lround -2, result 3.
  const int32_t span = int32_t{range.Max} - int32_t{range.Min};
  return range.Min + static_cast<int32_t>(std::lround(static_cast<double>(span) * Next()));
}

int32_t TJWLParticleRandom::DrawIndex(int32_t count) {
  // No table value is consumed for a count of 0 or less.
  if (count <= 0) return 0;
  // Since r is below 1 the result stays below count: count 3, r 0.999 gives 2.997, truncated to 2.
  return static_cast<int32_t>(static_cast<double>(count) * Next());
}

TJWLParticleRandom& JWLParticleRandom() {
  // Built on the first call only, from the clock count cut to 32 bits.
  static TJWLParticleRandom random(
      static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return random;
}
