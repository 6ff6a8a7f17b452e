// The short-lived sprites a broken gold or metal tile leaves on the board.
#pragma once

#include "engine/graphics/jwlPathObject.h"
#include "game/match3/BoardSprite.h"

class TRandom;

class TTileOuroQuebrado : public TBoardSprite {
 public:
  using TBoardSprite::TBoardSprite;

  void Inicia(int32_t patternIndex);
  void OnProc() override;
  void OnDraw() override;

 private:
  TPathObject FPath{false, ipLinear};
};

class TTileLasca : public TBoardSprite {
 public:
  using TBoardSprite::TBoardSprite;

  // Speeds drawn from the board's random source.
  void Inicia(int32_t patternIndex, TRandom& random);
  void OnProc() override;
  void OnDraw() override;

 private:
  TVector2f FVelocidade{0, 0};    // pixels per second
  TVector2f FAceleracao{0, 0};    // pixels per second squared
  float FInicioY = 0;
  float FAlphaFade = 1;
};
