// Swaps: starting one, its end (it counts, or the two tokens go back), and letting go of a freed object.
#include "game/match3/Board.h"

#include "game/match3/BoardObject.h"
#include "game/match3/Match3Engine.h"

// A missing object on either side makes the call do nothing. Otherwise each object moves to the
// other's cell. A forward swap pairs the two both ways, while the way back clears the pairing so
// the end check does not run again.
void TBoard::SwapObjetos(TBoardObject* a, TBoardObject* b, bool goingBack) {
  if (a == nullptr || b == nullptr) return;
  FPrecisaHintTime = 0;
  if (goingBack) {
    a->FFazendoSwapCom = nullptr;
    b->FFazendoSwapCom = nullptr;
    // The wrong-move sound plays at a's centre.
    FParent->PlaySfx("sfx-wrong-move", static_cast<float>(a->GetCenterX()), static_cast<float>(a->GetCenterY()));
  } else {
    a->FFazendoSwapCom = b;
    b->FFazendoSwapCom = a;
  }
  a->FEmMovimento = true;
  b->FEmMovimento = true;
  // Both cells are read before either Anexa, because attaching changes FAnexadoEm.
  TBoardTab* tabA = a->FAnexadoEm;
  TBoardTab* tabB = b->FAnexadoEm;
  a->Anexa(tabB);
  b->Anexa(tabA);
}

void TBoardObject::ControlaFimSwap() {
  TBoardObject* parceiro = FFazendoSwapCom;
  // Nothing happens until both objects have stopped moving. The first of the two to get here
  // decides. Its partner's call then finds the pairing cleared and returns.
  if (parceiro == nullptr || FEmMovimento || parceiro->FEmMovimento) return;
  // The flag is raised on both objects only while the checks below run.
  FAcabouTerminarSwap = true;
  parceiro->FAcabouTerminarSwap = true;
  const auto combinaEm = [this](const TBoardObject& object) {
    const TBoardTab* tab = object.FAnexadoEm;
    return tab != nullptr && FBoard->VerificaCombinacao(tab->FColuna, tab->FLinha, true) > 0;
  };
  // The checks stop at the first true result. A power-up's OnTerminouSwap in swap mode makes the
  // swap valid without any combination search.
  const bool valido = OnTerminouSwap() || parceiro->OnTerminouSwap() || combinaEm(*this) || combinaEm(*parceiro);
  FAcabouTerminarSwap = false;
  parceiro->FAcabouTerminarSwap = false;
  // Both objects check for combinations on the next frame, whether the swap held or not.
  FVerificaCombinacaoNoProximoFrame = true;
  parceiro->FVerificaCombinacaoNoProximoFrame = true;
  if (valido) {
    FFazendoSwapCom = nullptr;
    parceiro->FFazendoSwapCom = nullptr;
  } else {
    // Going back swaps the cells again and clears the pairing.
    FBoard->SwapObjetos(this, parceiro, true);
  }
}

void TBoardObject::OnFree() {
  // The partner is unhooked only if it points back to this object. The object then leaves its
  // cell.
  if (FFazendoSwapCom != nullptr && FFazendoSwapCom->FFazendoSwapCom == this) FFazendoSwapCom->FFazendoSwapCom = nullptr;
  FFazendoSwapCom = nullptr;
  Desanexa();
}
