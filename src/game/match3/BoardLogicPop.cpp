// Pop groups: the connected tokens that match a first token, and how many groups the board offers.
#include "game/match3/Board.h"
#include "game/match3/BoardTab.h"
#include "game/match3/BoardToken.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr int32_t kGrupoMinimo = 3;

}  // namespace

// Flood fill from tab that adds every connected token matching the first token of lista; an empty
// list has no reference token, so nothing is added.
void TBoard::VerificaPopCombinacao(std::vector<TBoardToken*>& lista, TBoardTab* tab) {
  if (lista.empty()) return;
  // An explicit stack: a large open board would be too deep for recursion.
  std::vector<TBoardTab*> pendentes{tab};
  while (!pendentes.empty()) {
    TBoardTab* atual = pendentes.back();
    pendentes.pop_back();
    if (atual == nullptr || !atual->LiberadoKey()) continue;
    auto* token = dynamic_cast<TBoardToken*>(atual->FBoardObject);
    // Locked cells, killed tokens and tokens that cannot combine stop the spread at that cell.
    if (token == nullptr || token->Kill || !token->GetPodeFazerCombinacao() || !TokensCombinam(token, lista.front()))
      continue;
    // The linear search keeps tokens reached twice from being added twice, at a cost that grows
    // with the group.
    if (std::find(lista.begin(), lista.end(), token) != lista.end()) continue;
    lista.push_back(token);
    const int32_t c = atual->FColuna, l = atual->FLinha;
    // Missing neighbours are pushed too and skipped when popped.
    for (TBoardTab* vizinho : {Tab(c, l - 1), Tab(c, l + 1), Tab(c - 1, l), Tab(c + 1, l)}) pendentes.push_back(vizinho);
  }
}

std::vector<TBoardToken*> TBoard::GrupoPop(TBoardToken& primeiro) {
  std::vector<TBoardToken*> grupo{&primeiro};
  const TBoardTab* tab = primeiro.FAnexadoEm;
  // A power-up, or a token not on a cell, forms a group of one.
  if (tab == nullptr || primeiro.EhPowerUp()) return grupo;
  const int32_t c = tab->FColuna, l = tab->FLinha;
  for (TBoardTab* vizinho : {Tab(c, l - 1), Tab(c, l + 1), Tab(c - 1, l), Tab(c + 1, l)})
    VerificaPopCombinacao(grupo, vizinho);
  return grupo;
}

int32_t TBoard::PopChainMatchsPossiveis() {
  if (FMatchMode == mmSwap) return 0;
  std::unordered_set<const TBoardToken*> vistos;
  int32_t grupos = 0;
  for (int32_t coluna = 0; coluna < Info.TotalColunas; ++coluna)
    for (int32_t linha = 0; linha < Info.TotalLinhas; ++linha) {
      TBoardToken* token = BoardTokenInColunaLinha(coluna, linha);
      // Every token of each group is marked as seen, including those in groups too small to count,
      // so each group is counted once; a group of two adds nothing.
      if (token == nullptr || vistos.contains(token) || !token->GetPodeFazerCombinacao()) continue;
      const std::vector<TBoardToken*> grupo = GrupoPop(*token);
      vistos.insert(grupo.begin(), grupo.end());
      if (static_cast<int32_t>(grupo.size()) >= kGrupoMinimo) ++grupos;
    }
  return grupos;
}
