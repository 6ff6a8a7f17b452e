// The board-object base: readiness, attachment to a cell and drawing in the board's atlas.
#include "game/match3/BoardObject.h"

#include "game/match3/Board.h"
#include "game/match3/BoardTab.h"

#include <cmath>

// Only a fully shown object (alpha 255) qualifies; an object on no cell passes the padlock test.
bool TBoardObject::VerificaCondicoesPodeCair() const {
  return Alpha == 255 && !FTravadoNoTab && !FCombinando && !FMorrendo && !FEmMovimento &&
         (FFazendoSwapCom == nullptr || FAcabouTerminarSwap) &&
         (FAnexadoEm == nullptr || FAnexadoEm->FTipo != btPadLock) && !FQuicando;
}

// Swapping needs an open cell and an object not locked for dying.
bool TBoardObject::GetPodeFazerSwap() const { return CelulaLiberada() && !FTravadoNoTab; }

void TBoardObject::Anexa(TBoardTab* tab) {
  FAnexadoEm = tab;
  if (tab != nullptr) tab->FBoardObject = this;
}

void TBoardObject::Desanexa() {
  TBoardTab* tab = FAnexadoEm;
  FAnexadoEm = nullptr;
  if (tab == nullptr) return;
  // The cell's pointer is cleared only while it still names this object, so another object already
  // attached there is kept.
  if (tab->FBoardObject == this) tab->FBoardObject = nullptr;
  // The selection and focus are dropped so neither points at a cell this object has left.
  if (FBoard->FTabSelecionado == tab) FBoard->FTabSelecionado = nullptr;
  if (FBoard->FTabEmFoco == tab) FBoard->FTabEmFoco = nullptr;
}

bool TBoardObject::CelulaLiberada() const { return FAnexadoEm != nullptr && FAnexadoEm->LiberadoKey(); }

int32_t TBoardObject::DrawLayer() const { return FBoard->DrawLayer(); }

// Example: Alpha 200 on a cell at 128 gives 200 × 128 / 255 ≈ 100.4, rounded to 100.
int32_t TBoardObject::AlphaComCelula() const {
  const float cellAlpha = FAnexadoEm != nullptr ? FAnexadoEm->FAlpha : 255.0f;
  return static_cast<int32_t>(std::lround(static_cast<float>(Alpha) * cellAlpha / 255.0f));
}

void TBoardObject::DesenhaPattern(int32_t patternIndex, float dx, float dy, float scale, int32_t alpha,
                                  TDrawEffect effect) const {
  // An index below 0, such as a missing pattern, draws nothing.
  if (FImage == nullptr || patternIndex < 0) return;
  FImage->Draw(X + dx, Y + dy, patternIndex, scale, 0, alpha, 0xFFFFFF, true, effect);
}
