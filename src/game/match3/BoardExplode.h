// TBoardPowerUpExplode: an explosion carried from one cell to another, which then hits the target once.
#pragma once

#include "engine/graphics/jwlPathObject.h"
#include "game/match3/BoardPowerUpEffect.h"

#include <cstddef>
#include <string>

class TBoardTab;
class TJWLParticleSystem;

class TBoardPowerUpExplode : public TBoardPowerUpEffect {
 public:
  using TBoardPowerUpEffect::TBoardPowerUpEffect;

  // Empty effect names take the defaults "powerup" and "powerupexplode".
  void Inicia(TBoardTab& origem, TBoardTab& destino, const std::string& particula, const std::string& explode);
  void OnProc() override;
  void OnDraw() override;
  void OnFree() override;

  TPathObject FPath{false, ipLinear};
  TBoardTab* FDestino = nullptr;
  bool FExplodindo = false;
  std::string FParticulaIndo, FParticulaExplodindo;
  bool JaMatou = false;

 private:
  // The target's object takes the hit (unless it is already dying); a token is scored like a match.
  void Mata();
  // The system, while it is still the one this carrier started.
  TJWLParticleSystem* Viva(TJWLParticleSystem*& system) const;

  TJWLParticleSystem* FParticle = nullptr;
  TJWLParticleSystem* FParticleExplode = nullptr;
  size_t FPico = 0;  // most particles the explosion has shown
};
