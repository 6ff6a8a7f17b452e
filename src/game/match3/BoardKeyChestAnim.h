// The release animations: a delivered key flying into its padlock, and a collected chest opening.
#pragma once

#include "game/match3/BoardSprite.h"
#include "engine/graphics/jwlPathObject.h"

class TBoardTab;

class TBoardKeyAnimLiberando : public TBoardSprite {
 public:
  using TBoardSprite::TBoardSprite;

  // From the key's cell into the padlock of key n.
  void Inicia(const TBoardTab& origem, TBoardTab& padlock, int32_t key);
  void OnProc() override;
  void OnDraw() override;

 private:
  // The padlock opens: the region joins the playfield and frames and spawn cells follow.
  void Libera();

  TPathObject FPath{false, ipCubic};
  TBoardTab* FPadLock = nullptr;
  int32_t FKey = 0;
};

class TBoardChestAnimLiberando : public TBoardSprite {
 public:
  using TBoardSprite::TBoardSprite;

  void Inicia(const TBoardTab& tab);
  void OnProc() override;
  void OnDraw() override;
  // Leaves the board's list of running chest animations.
  void OnFree() override;

 private:
  TPathObject FPath{false, ipCubic};   // closed chest: down, then growing
  TPathObject FPath2{false, ipLinear};  // open chest: shown, then fading
  float FTempo = 0;
  bool FMostrouGold = false;
  bool FAberto = false;
  int32_t FPatternAberto = -1;
};
