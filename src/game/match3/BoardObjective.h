// TBoardObjective: the level's objectives, each an achieved, a required and a displayed count.
#pragma once

#include "engine/graphics/jwlStream.h"

#include <cstdint>

class TBoardObjective {
 public:
  // The needs stored in a level file, in file order.
  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;

  int32_t FToken1 = 0, FToken2 = 0, FToken3 = 0, FSpecialToken = 0, FChests = 0;
  int32_t FRock = 0, FChain = 0, FIce = 0, FBox = 0;
  // 0 means no such objective.
  int32_t FToken1Need = 0, FToken2Need = 0, FToken3Need = 0, FSpecialTokenNeed = 0, FChestsNeed = 0;
  int32_t FRockNeed = 0, FChainNeed = 0, FIceNeed = 0, FBoxNeed = 0;
  // The token kinds to collect; 0 when the slot has no kind.
  int32_t FToken1Index = 0, FToken2Index = 0, FToken3Index = 0;
};
