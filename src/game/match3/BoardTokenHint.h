// TBoardTokenHint: the two arrows that point at a possible move, fading in and out.
#pragma once

#include "game/match3/BoardSprite.h"
#include "engine/graphics/jwlPathObject.h"
#include "game/match3/Match3Types.h"

class TBoardTokenHint : public TBoardSprite {
 public:
  using TBoardSprite::TBoardSprite;

  // Builds both arrows' paths around the point.
  void Inicia(TBoardTokenHintPosition direcao, float x, float y);
  void OnProc() override;
  void OnDraw() override;
  void OnFree() override;

  TPathObject FPath{false, ipLinear};
  TPathObject FPath2{false, ipLinear};
  float FAlphaFade = 0;
  bool FVaiMorrer = false;
  TVector2f TokenPosition{0, 0};
};
