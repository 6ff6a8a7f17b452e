// TBoardPowerUpEffect: the base of the sprites a power-up sends over the board (flying tools, arrows, carried
// explosions). While one is alive the board is not at rest. Tools draw from the "interface" atlas.
#pragma once

#include "game/match3/BoardSprite.h"

#include <string_view>

class TBoardPowerUpEffect : public TBoardSprite {
 public:
  using TBoardSprite::TBoardSprite;

 protected:
  // Takes the pattern of the "interface" atlas; without the atlas or the pattern nothing is drawn.
  void UsaPatternInterface(std::string_view pattern);
  // The pattern with its top-left corner at the sprite's position, turned about its pivot.
  void DesenhaPattern(float scale, float angle, int32_t alpha) const;
};
