// The breakable objects: staged obstacles drawn as a numbered pattern, and the fixed ones
// (rock, box, box-bomb) that never fall, swap or take the focus.
#pragma once

#include "game/match3/BoardObject.h"

#include <string>

class TBoardTokenQuebra : public TBoardObject {
 public:
  using TBoardObject::TBoardObject;

  // Back to stage 1 and its picture.
  void Init() override;
  // A hit from an explosion, taken when the cell is open and not a padlock cell.
  void Explode(bool quebraLaterais) override;
  // One hit (BoardLogicObstacle.cpp): the next stage, or gone with 50 points when the atlas has no more.
  virtual void Quebra();
  // The hit's particles, sound and player count.
  virtual void QuebraAnimacao() {}

  // Picture of the current stage: PatternBase followed by Number.
  std::string StagePatternName() const;

  int32_t Number = 1;
  std::string PatternBase;

 protected:
  bool FContado = false;  // the objective has counted it
};

class TBoardTokenPresoQuebra : public TBoardTokenQuebra {
 public:
  using TBoardTokenQuebra::TBoardTokenQuebra;

  void OnDraw() override;
  bool GetPodeCair() const override { return false; }
  bool GetPodeFazerSwap() const override { return false; }
  bool GetPodeFocar() const override { return false; }
};

class TBoardRock : public TBoardTokenPresoQuebra {
 public:
  using TBoardTokenPresoQuebra::TBoardTokenPresoQuebra;
  void Init() override;
  // The rock objective counts it once.
  void Dead() override;
  void QuebraAnimacao() override;
  const char* ClassName() const override { return "TBoardRock"; }
};

class TBoardBox : public TBoardTokenPresoQuebra {
 public:
  using TBoardTokenPresoQuebra::TBoardTokenPresoQuebra;
  void Init() override;
  // The box objective counts it once (a box-bomb never).
  void Dead() override;
  void QuebraAnimacao() override;
  const char* ClassName() const override { return "TBoardBox"; }
};

class TBoardBoxBomb : public TBoardBox {
 public:
  using TBoardBox::TBoardBox;
  void Init() override;
  void Dead() override { TBoardObject::Dead(); }
  // Breaks at once, scores 50 and lights a bomb on its cell.
  void Quebra() override;
  const char* ClassName() const override { return "TBoardBoxBomb"; }
};
