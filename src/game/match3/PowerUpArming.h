// TPowerUpArming: the power-up meter's button, run every frame by whoever shows the meter (the level's HUD, the
// headless driver): a press on the button arms the tool the charge reaches, and a release must come before the
// next press counts; the meter's "ready" sound plays when the charge reaches a new tool.
#pragma once

#include "engine/graphics/jwlTypes.h"
#include "game/match3/Match3Types.h"

#include <cstdint>

class TBoard;
class TMatch3GameMouse;

class TPowerUpArming {
 public:
  // The meter button on screen, in design coordinates.
  static constexpr float kBotaoX = 21, kBotaoY = 691, kBotaoLargura = 68, kBotaoAltura = 65;
  static TRectf Botao();

  // Once per frame, before the board's own frame, with the cursor as the board sees it.
  void Update(TBoard& board, const TMatch3GameMouse& mouse);
  // The tool level the charge reached when last looked at (0 below the axe).
  int32_t PoderAtivo() const { return FPoderAtivo; }

 private:
  int32_t FPoderAtivo = 0;
};
