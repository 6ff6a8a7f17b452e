// Pop mode: the group of equal tokens under the cursor is shown every frame and cleared by a click.
#include "game/match3/BoardM3.h"

#include "game/match3/BoardToken.h"
#include "game/match3/Match3Engine.h"

namespace {

constexpr size_t kGrupoMinimo = 3;

}  // namespace

void TBoardM3::ControlaLogicaPop() {
  PopList.clear();
  // Outside play the group is neither shown nor cleared.
  if (!getJogando()) return;
  TBoardToken* token = TokenEmFoco();
  if (token != nullptr && token->GetPodeFazerCombinacao() && token->FTipo != -1)
    for (TBoardToken* membro : GrupoPop(*token)) PopList.push_back({membro->FAnexadoEm, membro});
  // Only a group a click would clear is shown.
  if (PopList.size() < kGrupoMinimo) {
    PopList.clear();
    if (Mouse().Click() && FTabEmFoco != nullptr) FParent->PlaySfx("sfx-wrong-move", FTabEmFoco->X, FTabEmFoco->Y);
    return;
  }
  if (!Mouse().Click()) return;
  FParent->PlaySfx("sfx-token-click", FTabEmFoco->X, FTabEmFoco->Y);
  ExecutaGrupo(PopList, 0);
  PopList.clear();
}
