// Swap mode: select a token, then click or drag onto an orthogonal neighbour to swap the two.
#include "game/match3/BoardM3.h"

#include "game/match3/BoardObject.h"
#include "game/match3/Match3Engine.h"

namespace {

// A token still on its way (in a swap, falling or swapping back) is left alone: a second swap would pair it
// anew while its first partner still counts on it.
bool PodeTrocar(const TBoardObject* object) {
  return object != nullptr && object->GetPodeFazerSwap() && !object->FEmMovimento && object->FFazendoSwapCom == nullptr;
}

}  // namespace

void TBoardM3::ControlaLogicaSwap() {
  if (!getJogando() || FTabEmFoco == nullptr || !Mouse().Down()) return;
  TBoardTab* foco = FTabEmFoco;
  if (FTabSelecionado != nullptr || PrecisaSoltarDedo > 0) {
    TBoardTab* selecionado = FTabSelecionado;
    TBoardObject* objetoFoco = foco->FBoardObject;
    TBoardObject* objetoSelecionado = selecionado != nullptr ? selecionado->FBoardObject : nullptr;
    if (selecionado != nullptr && EstaDoLado(*foco, *selecionado) && PodeTrocar(objetoFoco) &&
        PodeTrocar(objetoSelecionado)) {
      FParent->PlaySfx("sfx-token-click", foco->X, foco->Y);
      FParent->PlaySfx("sfx-token-move", objetoFoco->X, objetoFoco->Y);
      SwapObjetos(objetoFoco, objetoSelecionado, false);
      PrecisaSoltarDedo = 1;
      FTabSelecionado = nullptr;
      FTabEmFoco = nullptr;
      return;
    }
    // Dragging over cells that are not neighbours does nothing until the button comes up.
    if (PrecisaSoltarDedo > 0) return;
    FParent->PlaySfx("sfx-token-click", foco->X, foco->Y);
    FTabSelecionado = foco;
    FTabEmFoco = nullptr;
  } else {
    FParent->PlaySfx("sfx-token-click", foco->X, foco->Y);
    FTabSelecionado = foco;
  }
  PrecisaSoltarDedo = 1;
}
