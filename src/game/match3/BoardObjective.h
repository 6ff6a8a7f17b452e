// TBoardObjective: the level's objectives, each an achieved, a required and a displayed count.
#pragma once

#include "engine/graphics/jwlStream.h"
#include "game/match3/Match3Types.h"

#include <cstdint>
#include <functional>
#include <string>

class TBoardObjective {
 public:
  // The needs stored in a level file, in file order.
  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;

  // The displayed counts run after the achieved ones at 4 per second, stopping at the need; sfx hears
  // "sfx-task-complete" once per objective, the frame its displayed count reaches the need.
  void doMove(float dt, const std::function<void(const std::string&)>& sfx);
  // Every displayed count has reached its need. At most every 0.5 s, an obstacle objective the board can
  // no longer serve (none of that obstacle left in the census) is given its need, so it never stays unreachable.
  bool GetCompleted(const std::function<TBoardStatistics()>& census);

  int32_t FToken1 = 0, FToken2 = 0, FToken3 = 0, FSpecialToken = 0, FChests = 0;
  int32_t FRock = 0, FChain = 0, FIce = 0, FBox = 0;
  // 0 means no such objective.
  int32_t FToken1Need = 0, FToken2Need = 0, FToken3Need = 0, FSpecialTokenNeed = 0, FChestsNeed = 0;
  int32_t FRockNeed = 0, FChainNeed = 0, FIceNeed = 0, FBoxNeed = 0;
  float FToken1Anim = 0, FToken2Anim = 0, FToken3Anim = 0, FSpecialTokenAnim = 0, FChestsAnim = 0;
  float FRockAnim = 0, FChainAnim = 0, FIceAnim = 0, FBoxAnim = 0;
  // The token kinds to collect; 0 when the slot has no kind.
  int32_t FToken1Index = 0, FToken2Index = 0, FToken3Index = 0;
  float TickCount = 0;
};
