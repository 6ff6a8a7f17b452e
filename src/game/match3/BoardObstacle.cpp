// Staged obstacles: their stage picture, and the fixed ones drawn in the back pass.
#include "game/match3/BoardObstacle.h"

#include "game/match3/Board.h"

std::string TBoardTokenQuebra::StagePatternName() const { return PatternBase + std::to_string(Number); }

void TBoardTokenQuebra::Init() {
  Number = 1;
  FPatternIndex = FBoard->PatternIndex(StagePatternName());
}

void TBoardTokenPresoQuebra::OnDraw() {
  if (DrawLayer() != 1 || !CelulaLiberada()) return;
  DesenhaPattern(FPatternIndex, 0, 0, FScale, AlphaComCelula());
}

void TBoardRock::Init() {
  PatternBase = "rock";
  TBoardTokenPresoQuebra::Init();
}

void TBoardBox::Init() {
  PatternBase = "box";
  TBoardTokenPresoQuebra::Init();
}

void TBoardBoxBomb::Init() {
  PatternBase = "box-bomb";
  TBoardTokenPresoQuebra::Init();
}
