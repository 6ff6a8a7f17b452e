// TBomb: the lit bomb a box-bomb leaves; it explodes over its 3 x 3 block 2 s later.
#pragma once

#include "game/match3/BoardObject.h"

class TBomb : public TBoardObject {
 public:
  using TBoardObject::TBoardObject;

  void OnDraw() override;
  void OnProc() override;
  bool GetPodeCair() const override { return false; }
  // Being hit does nothing: it goes off by itself.
  void Explode(bool /*quebraLaterais*/) override {}
  void Init() override;
  const char* ClassName() const override { return "TBomb"; }

  float FTickCount = 0;

 private:
  void Explodir();
};
