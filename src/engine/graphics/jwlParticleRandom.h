// The one random source of every particle draw: a table of 65 536 values in [0, 1) read through a
// wrapping 16-bit cursor, filled from a seed so a run can be replayed.
#pragma once

#include "engine/graphics/jwlParticleTypes.h"

#include <cstdint>
#include <memory>

class TJWLParticleRandom {
 public:
  static constexpr size_t Size = 65536;

  explicit TJWLParticleRandom(uint32_t seed);

  // Refills the table from the seed and puts the cursor back at 0.
  void Seed(uint32_t seed);
  // The next value in [0, 1).
  float Next() { return FTable[FIndex++]; }
  uint16_t Index() const { return FIndex; }

  float Draw(const TJWLParticleParameter1f& range) { return range.Min + (range.Max - range.Min) * Next(); }
  // Red, green, blue and alpha in turn.
  TColor4f Draw(const TJWLParticleParameterCf& range);
  // Min + round((Max - Min) x r), in whole numbers.
  int32_t Draw(const TJWLParticleParameter1w& range);
  // trunc(count x r): an index below count (0 when count is 0).
  int32_t DrawIndex(int32_t count);

 private:
  std::unique_ptr<float[]> FTable;
  uint16_t FIndex = 0;  // wraps by itself
};

// The shared source, seeded from the clock when first used; tests and replays call Seed on it.
TJWLParticleRandom& JWLParticleRandom();
