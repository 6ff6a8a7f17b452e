// TScoreBonus: the floating "+points" text of the board's score and gold, rising (or sinking) and fading.
#pragma once

#include "engine/graphics/jwlTypes.h"
#include "game/match3/BoardSprite.h"

#include <string>

class TJWLFont;

class TScoreBonus : public TBoardSprite {
 public:
  using TBoardSprite::TBoardSprite;

  // The look of a pop-up kind (1 to 5); false for any other kind, which shows nothing.
  struct TEstilo {
    float Scale;
    TColor4f Color;
    float Speed;
    float Descida;  // pixels lower it starts
  };
  static bool Estilo(int32_t tipo, TEstilo& estilo);

  // "+points" centred on (x + 25, y + 25) in the look of the kind.
  void Inicia(float pontos, const TEstilo& estilo, float x, float y);
  void OnProc() override;
  // In the board's front pass, with the engine's pop-up font; nothing without one.
  void OnDraw() override;

  std::string FText;
  float FAlpha = 1;
  float FX = 0, FY = 0, OriginalX = 0, OriginalY = 0;
  float FSpeed = 1;
  TColor4f FColor = clrWhite;
};
