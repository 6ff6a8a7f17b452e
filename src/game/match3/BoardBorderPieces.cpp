// Frame tiling (the frame pieces on empty cells around the playfield, then the corners) and the
// spawn cells at the top of the playfield.
#include "game/match3/Board.h"

#include "game/match3/BoardPatterns.h"
#include "game/match3/BoardTab.h"

#include <string>
#include <string_view>

// Every cell gets its frame pieces before any corners are chosen, because QuinasDaCelula reads the
// neighbours' pieces through VizinhoTem and would otherwise see pieces from before this pass.
void TBoard::CreateBorders() {
  for (auto& column : FTabs)
    for (TBoardTab* tab : column) BordaDaCelula(*tab);
  for (auto& column : FTabs)
    for (TBoardTab* tab : column)
      if (EmptyTab(tab->FColuna, tab->FLinha)) QuinasDaCelula(*tab);
}

void TBoard::BordaDaCelula(TBoardTab& tab) {
  // These are copies taken before EscolheBorda clears the pieces, so the old names can be compared
  // with the new ones.
  const std::string borda1 = tab.FBorda1, borda2 = tab.FBorda2;
  EscolheBorda(tab);
  // Only a frame piece that really changed comes in with the opened region.
  const auto mudou = [](const std::string& antes, const std::string& agora) {
    // A piece that was removed (now empty) or that kept its name does not make the cell play its
    // appearing animation.
    return !agora.empty() && agora != antes;
  };
  if (AparecendoNoMeioDoJogo && (mudou(borda1, tab.FBorda1) || mudou(borda2, tab.FBorda2))) tab.Aparece();
}

void TBoard::EscolheBorda(TBoardTab& tab) {
  using namespace BoardPattern;
  // The pieces are cleared first, so a cell that is not empty ends up with none.
  tab.LimpaBordas();
  const int32_t c = tab.FColuna, r = tab.FLinha;
  if (!EmptyTab(c, r)) return;
  // Each flag is true when that neighbour is an occupied playfield cell.
  const bool L = !EmptyTab(c - 1, r), R = !EmptyTab(c + 1, r), U = !EmptyTab(c, r - 1), D = !EmptyTab(c, r + 1);

  // Each later match replaces the candidate.
  std::string_view candidate;
  if (L && D && !R) candidate = kInnerLeftBelow;
  if (!L && D && R) candidate = kInnerBelowRight;
  if (U && R && !D) candidate = kInnerAboveRight;
  if (U && L && !D) candidate = kInnerAboveLeft;
  if (L && D && U && !R) candidate = kPocketOpenRight;
  if (R && D && U && !L) candidate = kPocketOpenLeft;
  if (L && D && R && !U) candidate = kPocketOpenAbove;
  if (L && U && R && !D) candidate = kPocketOpenBelow;
  if (L && R && U && D) candidate = kSurrounded;

  // Every candidate needs L or R. So when both side neighbours are empty, the band branches
  // decide, and a cell with no neighbours gets an empty candidate.
  if (!L && !R && U) {
    tab.SetBorda1(kBandAbove);
    if (D) tab.SetBorda2(kBandBelow);
  } else if (!L && !R && D) {
    tab.SetBorda1(kBandBelow);
  } else if (!U && !D && L) {
    tab.SetBorda1(kBandLeft);
    if (R) tab.SetBorda2(kBandRight);
  } else if (!U && !D && R) {
    tab.SetBorda1(kBandRight);
  } else {
    tab.SetBorda1(candidate);
  }
}

bool TBoard::VizinhoTem(int32_t coluna, int32_t linha, std::initializer_list<std::string_view> names) const {
  const TBoardTab* tab = Tab(coluna, linha);
  // A position off the board counts as having none of the names.
  if (tab == nullptr) return false;
  for (const std::string_view name : names)
    if (tab->FBorda1 == name || tab->FBorda2 == name) return true;
  return false;
}

void TBoard::QuinasDaCelula(TBoardTab& tab) {
  using namespace BoardPattern;
  const int32_t c = tab.FColuna, r = tab.FLinha;
  // Each corner needs both neighbours on its side to carry one of the listed pieces. For example,
  // FQuina1 needs the cell below and the cell to the right.
  tab.FQuina1 = VizinhoTem(c, r + 1, {kBandRight, kInnerBelowRight, kPocketOpenAbove, kPocketOpenLeft}) &&
                VizinhoTem(c + 1, r, {kBandBelow, kInnerBelowRight, kPocketOpenLeft});
  tab.FQuina4 = VizinhoTem(c, r + 1, {kBandLeft, kInnerLeftBelow, kPocketOpenAbove, kPocketOpenLeft}) &&
                VizinhoTem(c - 1, r, {kBandBelow, kInnerLeftBelow, kPocketOpenRight});
  tab.FQuina3 = VizinhoTem(c - 1, r, {kBandAbove, kInnerAboveLeft, kPocketOpenRight}) &&
                VizinhoTem(c, r - 1, {kBandLeft, kInnerAboveLeft, kPocketOpenBelow});
  tab.FQuina2 = VizinhoTem(c + 1, r, {kBandAbove, kInnerAboveRight, kPocketOpenLeft}) &&
                VizinhoTem(c, r - 1, {kBandRight, kInnerAboveRight, kPocketOpenBelow});
}

// Only columns and rows 1 to Total - 2 are touched. The flags are cleared first so that cells
// skipped below, such as invisible ones, stay false.
void TBoard::CreateSpawns() {
  for (int32_t coluna = 1; coluna < Info.TotalColunas - 1; ++coluna)
    for (int32_t linha = 1; linha < Info.TotalLinhas - 1; ++linha) Tab(coluna, linha)->FSpawn = false;
  for (int32_t coluna = 1; coluna < Info.TotalColunas - 1; ++coluna) {
    for (int32_t linha = 1; linha < Info.TotalLinhas - 1; ++linha) {
      TBoardTab* tab = Tab(coluna, linha);
      if (!tab->FVisible) continue;
      bool coberta = false;
      // The scan stops at the first covering cell. A visible cell spawns only if no visible, open
      // btNormal cell lies above it in its column. Example: with row 1 invisible, row 2 spawns,
      // and row 3 does not if row 2 is open and normal.
      for (int32_t acima = linha - 1; acima >= 1 && !coberta; --acima) {
        const TBoardTab* cima = Tab(coluna, acima);
        coberta = cima->FVisible && cima->LiberadoKey() && cima->FTipo == btNormal;
      }
      tab->FSpawn = !coberta;
    }
  }
}
