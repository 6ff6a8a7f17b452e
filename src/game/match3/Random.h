// TRandom: the one seeded source of every random draw of the match-3 game, so a level can be replayed.
#pragma once

#include <cstdint>

class TRandom {
 public:
  explicit TRandom(uint64_t seed = 0x5EED) { Seed(seed); }

  void Seed(uint64_t seed);
  // 0 .. range - 1; 0 when range is not positive.
  int32_t Random(int32_t range);

 private:
  uint64_t Next();

  uint64_t FState = 0;
};
