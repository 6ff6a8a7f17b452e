// TFlecha: a burning arrow flying along the row of its origin cell, hitting once every object it passes over
// that a power-up may destroy, until it leaves the screen.
#pragma once

#include "game/match3/BoardPowerUpEffect.h"

#include <cstdint>

class TBoardTab;
class TJWLParticleSystem;

class TFlecha : public TBoardPowerUpEffect {
 public:
  using TBoardPowerUpEffect::TBoardPowerUpEffect;

  // direcao -1 flies left, +1 right.
  void Inicia(TBoardTab& origem, int32_t direcao);
  void OnProc() override;
  void OnDraw() override;
  void OnFree() override;

  TBoardTab* FOrigem = nullptr;
  int32_t FDirecao = 1;
  float FX = 0, FY = 0;
  TBoardTab* AUltimoBoardTabMatou = nullptr;

 private:
  // The cell under the arrow's point; its left edge belongs to it, so the origin is the first cell both
  // arrows pass over.
  TBoardTab* CelulaSobAFlecha() const;
  void AcertaSePuder(TBoardTab* tab);
  TJWLParticleSystem* Fogo();

  TJWLParticleSystem* FParticle = nullptr;  // the fire, in the game-wide manager
};
