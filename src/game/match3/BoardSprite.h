// TBoardSprite: a sprite of a board's sprite list (cells, objects and board effects), with the board it
// belongs to.
#pragma once

#include "engine/graphics/bslBufferSprite.h"

class TBoard;

class TBoardSprite : public TBufferSprite {
 public:
  using TBufferSprite::TBufferSprite;

  TBoard* FBoard = nullptr;  // not owned
};
