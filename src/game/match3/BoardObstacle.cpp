// Staged obstacles: their stage picture, and the fixed ones drawn in the back pass.
#include "game/match3/BoardObstacle.h"

#include "game/match3/Board.h"
#include "game/match3/BoardPatterns.h"

// Example: Number 3 gives PatternBase followed by 3.
std::string TBoardTokenQuebra::StagePatternName() const { return BoardPattern::Numbered(PatternBase, Number); }

void TBoardTokenQuebra::Init() {
  Number = 1;
  // If the atlas lacks stage 1 the index is below 0 and the obstacle draws nothing.
  FPatternIndex = FBoard->PatternIndex(StagePatternName());
}

void TBoardTokenPresoQuebra::OnDraw() {
  // Drawn only in the back pass and only on an open cell.
  if (DrawLayer() != 1 || !CelulaLiberada()) return;
  DesenhaPattern(FPatternIndex, 0, 0, FScale, AlphaComCelula());
}

void TBoardRock::Init() {
  // PatternBase must be set before the base Init, which builds the stage name from it.
  PatternBase = BoardPattern::kRockBase;
  TBoardTokenPresoQuebra::Init();
}

void TBoardBox::Init() {
  PatternBase = BoardPattern::kBoxBase;
  TBoardTokenPresoQuebra::Init();
}

void TBoardBoxBomb::Init() {
  PatternBase = BoardPattern::kBoxBombBase;
  TBoardTokenPresoQuebra::Init();
}
