// TJogaBomba: the bomb tool thrown from the meter over the middle of the screen onto its target, where it
// explodes over the 3 x 3 block; TJogaBombaSpike: the same throw with spikes, exploding over the whole row and
// column of the target.
#pragma once

#include "engine/graphics/jwlPathObject.h"
#include "game/match3/BoardPowerUpEffect.h"
#include "game/match3/InterfacePatterns.h"

#include <string_view>

class TBoardTab;

class TJogaBomba : public TBoardPowerUpEffect {
 public:
  using TBoardPowerUpEffect::TBoardPowerUpEffect;

  void Inicia(TBoardTab& origem);
  void OnProc() override;
  void OnDraw() override;

  TBoardTab* FOrigem = nullptr;  // the target cell
  TPathObject FPath{false, ipCubic};

 protected:
  virtual std::string_view Pattern() const { return InterfacePattern::kBomb; }
  virtual const char* Som() const { return "sfx-powerup-bomb"; }
  // Sends the explosions once the bomb has landed.
  virtual void Explode();
  // An explosion from the target to the cell, with smoke flying and the bomb's burst.
  void ExplodeEm(int32_t coluna, int32_t linha);
};

class TJogaBombaSpike : public TJogaBomba {
 public:
  using TJogaBomba::TJogaBomba;

 protected:
  std::string_view Pattern() const override { return InterfacePattern::kBombSpikes; }
  const char* Som() const override { return "sfx-powerup-mega-bomb"; }
  void Explode() override;
};
