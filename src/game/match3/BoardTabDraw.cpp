// Drawing a cell: its tile, frame pieces, focus and special tile in the back pass, its keyhole in front.
#include "game/match3/BoardTab.h"

#include "game/match3/Board.h"

#include <cmath>

// Returns early when there is no image or the index is negative, so a pattern the atlas lacks
// draws nothing. The alpha is rounded to the nearest integer, so 127.6 becomes 128. The colour is
// white, which leaves the picture's own colours unchanged.
void TBoardTab::DesenhaPattern(int32_t patternIndex, float dx, float dy, float alpha, TDrawEffect effect) const {
  if (FImage == nullptr || patternIndex < 0) return;
  FImage->Draw(X + dx, Y + dy, patternIndex, FScale, 0, static_cast<int>(std::lround(alpha)), 0xFFFFFF, true, effect);
}

// Both frame pieces always pass through DesenhaPattern, which drops negative indices. The four
// corners draw only when their flag is set, and they go on top of the frame.
void TBoardTab::DesenhaBordas(float alpha) const {
  DesenhaPattern(Borda1Index, 0, 0, alpha);
  DesenhaPattern(Borda2Index, 0, 0, alpha);
  if (FQuina1) DesenhaPattern(Quina1Index, 0, 0, alpha);
  if (FQuina2) DesenhaPattern(Quina2Index, 0, 0, alpha);
  if (FQuina3) DesenhaPattern(Quina3Index, 0, 0, alpha);
  if (FQuina4) DesenhaPattern(Quina4Index, 0, 0, alpha);
}

void TBoardTab::OnDraw() {
  // FNaTela is refreshed on every draw. A cell outside the board's visible area skips both layers.
  FNaTela = OverlapRect(GetTabBounds(), FBoard->VisibleArea());
  if (!FNaTela) return;
  if (FBoard->DrawLayer() == 1) {
    // A hidden cell, or one where LiberadoKey() is false, shows only its frame in layer 1: no
    // tile, focus or special tile.
    if (!FVisible || !LiberadoKey()) {
      DesenhaBordas(FAlpha);
      return;
    }
    DesenhaPattern(FTokenStdPatternIndex, 0, 0, FAlpha);
    DesenhaBordas(FAlpha);
    if (this == FBoard->FTabSelecionado || this == FBoard->FTabEmFoco)
      DesenhaPattern(FTabFocusedPatternIndex, 0, 0, FFocusedAlpha);
    // FTokenSpecial 1 draws the first special picture. A value of 2 draws both, the second over
    // the first.
    if (FTokenSpecial > 0) DesenhaPattern(TokenSpecial1Index, 0, 0, FAlpha);
    if (FTokenSpecial == 2) DesenhaPattern(TokenSpecial2Index, 0, 0, FAlpha);
  } else if (FBoard->DrawLayer() == 2 && FTipo == btPadLock) {
    // Layer 2 draws only padlock cells, at an offset from the cell. The glow is additive, and its
    // alpha is the board's glow value times FAlpha; for example, 0.5 × 200 gives 100.
    DesenhaPattern(FPadLockPatternIndex, -8, -10, FAlpha);
    DesenhaPattern(FPadLockGlowPatternIndex, -8, -10, FBoard->FGlowScale.GetValor() * FAlpha, dfADD);
  }
}
