// TBoardPowerUp: the on-board power-up a match of five or more leaves behind. It shows its own picture, matches
// any token in pop and chain modes (only another power-up in swap mode), and explodes in a cross when matched,
// swapped, double-clicked or hit (once at least 1 s old), then fades out.
#pragma once

#include "game/match3/BoardToken.h"
#include "game/match3/ValorSobeDesce.h"

class TBoardPowerUp : public TBoardToken {
 public:
  using TBoardToken::TBoardToken;

  // A random kind for pop and chain modes (the kind it counts and scores as), kind -1 until its first update,
  // and the power-up's pictures.
  void Init() override;
  void OnDraw() override;
  void OnProc() override;
  const char* ClassName() const override { return "TBoardPowerUp"; }
  bool EhPowerUp() const override { return true; }
  // A hit from another explosion; ignored during its first second.
  void Explode(bool quebraLaterais) override;
  // The end of a swap with it in swap mode: it explodes, and the swap counts.
  bool OnTerminouSwap() override;
  // Taking part in a match makes it explode; it is not counted as dying.
  bool FazMatch(bool quebraLaterais) override;
  // Explosions to the cells one and two steps up, down, left and right; its special tile breaks.
  void ExplodePowerUp();

  int32_t FGlowIndex = -1;
  TValorSobeDesce FGlow{0.0f, 100.0f, 1.0f};
  bool FExplodindo = false;
  float AlphaAnim = 1;  // fades out once it has exploded
  float FNaoExpodeTickCount = 0;  // its age in seconds
};
