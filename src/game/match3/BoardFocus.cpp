// The cell's update (its prison window counts down; it asks for the board's focus under the cursor) and the
// board's acceptance of the focus.
#include "game/match3/Board.h"

#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardObject.h"
#include "game/match3/Match3Engine.h"

#include <algorithm>

namespace {

// With a power-up armed only open playfield cells whose object a power-up may hit take the focus.
bool AlvoDePowerUp(const TBoardTab& tab) {
  const TBoardObject* object = tab.FBoardObject;
  return tab.LiberadoKey() && tab.FTipo != btPadLock && dynamic_cast<const TBoardKey*>(object) == nullptr &&
         dynamic_cast<const TBoardChest*>(object) == nullptr;
}

}  // namespace

void TBoardTab::OnProc() {
  QuebrouPreso = std::max(0.0f, QuebrouPreso - FBoard->BoardMoveCount);
  AnimaAparecimento(FBoard->BoardMoveCount);
  FMouseInside = PointInRect(FBoard->FParent->Mouse().FMousePos, GetTabBounds());
  const bool podeSelecionar = FBoardObject != nullptr && !FBoardObject->FMorrendo;
  if (FMouseInside && podeSelecionar && (FBoard->FActivePowerup == bpNone || AlvoDePowerUp(*this)))
    FBoard->SetTabEmFoco(this);
  // The armed tool goes to the focused cell while the button is held on it, once the press that armed it is over.
  if (FBoard->FTabEmFoco == this && FBoard->FActivePowerup != bpNone && !FBoard->FPowerUpNeedMouseUp &&
      FBoard->FParent->Mouse().Down() && FBoard->getPodeMover())
    FBoard->UsaPowerUp(*this);
}

void TBoard::SetTabEmFoco(TBoardTab* tab) {
  // An armed tool may be aimed at what a move could not take (a rock, an imprisoned token in swap mode).
  const bool aceita = tab != nullptr && tab->FTipo != btPadLock && tab->LiberadoKey() &&
                      (tab->FBoardObject == nullptr || FActivePowerup != bpNone || tab->FBoardObject->GetPodeFocar());
  FTabEmFoco = aceita ? tab : nullptr;
}
