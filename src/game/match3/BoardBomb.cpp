// The lit bomb: its fuse, its explosion over the block around it, and its picture.
#include "game/match3/BoardBomb.h"

#include "game/match3/Board.h"
#include "game/match3/BoardPatterns.h"
#include "game/match3/BoardTab.h"

namespace {

constexpr float kPavio = 2;  // seconds

}  // namespace

void TBomb::Init() { FPatternIndex = FBoard->PatternIndex(BoardPattern::kBomb); }

void TBomb::OnProc() {
  TBoardObject::OnProc();
  if (Kill) return;
  FTickCount += FBoard->BoardMoveCount;
  if (FTickCount > kPavio) Explodir();
}

void TBomb::Explodir() {
  TBoardTab* tab = FAnexadoEm;
  if (tab == nullptr) {
    Dead();
    return;
  }
  FBoard->TocaSfx("sfx-bomb-explode", tab->X, tab->Y);
  tab->QuebraSpecialTokenSeTiver();
  Dead();
  // Row above, own row, row below; each middle, left, right.
  for (const int32_t dl : {-1, 0, 1})
    for (const int32_t dc : {0, -1, 1})
      FBoard->ExplodeSePuder(*tab, tab->FColuna + dc, tab->FLinha + dl, "smoke", "bombexplode");
}

void TBomb::OnDraw() {
  if (DrawLayer() != 1 || !CelulaLiberada()) return;
  DesenhaPattern(FPatternIndex, 0, 0, FScale, AlphaComCelula());
}
