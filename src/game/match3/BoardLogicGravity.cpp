// Gravity: every object falls straight down to the nearest cell below that can take it, through holes,
// locked cells, imprisoned tokens and padlock cells; keys and chests that reach the bottom are delivered.
#include "game/match3/Board.h"
#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardTab.h"

bool TBoard::ChegouAoFundo(const TBoardTab& tab) const {
  for (int32_t linha = tab.FLinha + 1; linha < Info.TotalLinhas; ++linha) {
    const TBoardTab* abaixo = Tab(tab.FColuna, linha);
    if (abaixo->FVisible && abaixo->LiberadoKey() && abaixo->FTipo != btPadLock) return false;
  }
  return true;
}

void TBoard::VerificaQuedas() {
  for (bool moveu = true; moveu;) {
    moveu = false;
    for (int32_t linha = 0; linha < Info.TotalLinhas - 1; ++linha) {
      for (int32_t coluna = Info.TotalColunas - 1; coluna >= 0; --coluna) {
        TBoardTab* tab = Tab(coluna, linha);
        TBoardObject* objeto = tab->FBoardObject;
        if (!tab->FVisible || !tab->LiberadoKey() || objeto == nullptr || objeto->Kill || !objeto->GetPodeCair())
          continue;
        if (!objeto->FEmMovimento && ChegouAoFundo(*tab)) {
          if (auto* key = dynamic_cast<TBoardKey*>(objeto)) {
            key->CriaAnimacaoLibera();
            continue;
          }
          if (auto* chest = dynamic_cast<TBoardChest*>(objeto)) {
            chest->Chegou();
            continue;
          }
        }
        // Straight to the lowest cell it can reach: resting for a frame on each cell on the way would let
        // a token in mid-fall join a line it only passes.
        TBoardTab* destino = nullptr;
        for (int32_t abaixo = linha + 1; abaixo < Info.TotalLinhas; ++abaixo) {
          TBoardTab* celula = Tab(coluna, abaixo);
          if (celula->GetPodeCairAqui()) {
            destino = celula;
            continue;
          }
          if (celula->FVisible && celula->LiberadoKey() && !celula->GetTemObjetoPodePular()) break;
        }
        if (destino != nullptr) {
          DerrubaObjeto(*objeto, *destino);
          moveu = true;
        }
      }
    }
  }
}

void TBoard::DerrubaObjeto(TBoardObject& objeto, TBoardTab& destino) {
  objeto.Desanexa();
  objeto.Anexa(&destino);
  objeto.FEmMovimento = true;
  TocaSfx("sfx-token-move", objeto.X, objeto.Y);
}
