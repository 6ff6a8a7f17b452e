// TUsaMachado: the axe tool swinging over its target cell, which it hits once when the swing ends.
#pragma once

#include "engine/graphics/jwlPathObject.h"
#include "game/match3/BoardPowerUpEffect.h"

class TBoardTab;

class TUsaMachado : public TBoardPowerUpEffect {
 public:
  using TBoardPowerUpEffect::TBoardPowerUpEffect;

  void Inicia(TBoardTab& origem);
  void OnProc() override;
  void OnDraw() override;

  TBoardTab* FOrigem = nullptr;  // the target cell
  TPathObject FPath{false, ipCubic};

 private:
  void Acerta();
};
