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

  // Picture of the current stage: PatternBase followed by Number.
  std::string StagePatternName() const;

  int32_t Number = 1;
  std::string PatternBase;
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
  const char* ClassName() const override { return "TBoardRock"; }
};

class TBoardBox : public TBoardTokenPresoQuebra {
 public:
  using TBoardTokenPresoQuebra::TBoardTokenPresoQuebra;
  void Init() override;
  const char* ClassName() const override { return "TBoardBox"; }
};

class TBoardBoxBomb : public TBoardBox {
 public:
  using TBoardBox::TBoardBox;
  void Init() override;
  const char* ClassName() const override { return "TBoardBoxBomb"; }
};
