// Frame tiling (the pieces "b1".."b17" on empty cells around the playfield, then the corners) and the
// spawn cells at the top of the playfield.
#include "game/match3/Board.h"

#include <string_view>

// All borders are set before any corner, because QuinasDaCelula reads the border names of the
// neighbouring cells.
void TBoard::CreateBorders() {
  for (auto& column : FTabs)
    for (TBoardTab* tab : column) BordaDaCelula(*tab);
  for (auto& column : FTabs)
    for (TBoardTab* tab : column)
      if (EmptyTab(tab->FColuna, tab->FLinha)) QuinasDaCelula(*tab);
}

void TBoard::BordaDaCelula(TBoardTab& tab) {
  // Old pieces are cleared first, so a cell that has become playable returns below with no frame
  // left on it.
  tab.LimpaBordas();
  const int32_t c = tab.FColuna, r = tab.FLinha;
  if (!EmptyTab(c, r)) return;
  // Each flag is true when that neighbour is a playable cell. Off-grid, hidden and locked cells
  // all count as empty.
  const bool L = !EmptyTab(c - 1, r), R = !EmptyTab(c + 1, r), U = !EmptyTab(c, r - 1), D = !EmptyTab(c, r + 1);

  // Each later match replaces the candidate.
  std::string_view candidate;
  // The order matters. With L, D and U but not R, "b12" matches first and "b16" replaces it. With
  // all four neighbours, "b9" wins.
  if (L && D && !R) candidate = "b12";
  if (!L && D && R) candidate = "b13";
  if (U && R && !D) candidate = "b10";
  if (U && L && !D) candidate = "b11";
  if (L && D && U && !R) candidate = "b16";
  if (R && D && U && !L) candidate = "b17";
  if (L && D && R && !U) candidate = "b14";
  if (L && U && R && !D) candidate = "b15";
  if (L && R && U && D) candidate = "b9";

  // The straight pieces take precedence over the candidate. For example, a cell with only U gets
  // "b1", and a cell between U and D gets "b1" plus "b2".
  if (!L && !R && U) {
    tab.SetBorda1("b1");
    if (D) tab.SetBorda2("b2");
  } else if (!L && !R && D) {
    tab.SetBorda1("b2");
  } else if (!U && !D && L) {
    tab.SetBorda1("b4");
    if (R) tab.SetBorda2("b3");
  } else if (!U && !D && R) {
    tab.SetBorda1("b3");
  } else {
    // Corners and T shapes come from the candidate. A cell with no playable neighbour matches none
    // of the names.
    tab.SetBorda1(std::string(candidate));
  }
}

// An off-grid neighbour never matches. A name can sit in either border slot.
bool TBoard::VizinhoTem(int32_t coluna, int32_t linha, std::initializer_list<std::string_view> names) const {
  const TBoardTab* tab = Tab(coluna, linha);
  if (tab == nullptr) return false;
  for (const std::string_view name : names)
    if (tab->FBorda1 == name || tab->FBorda2 == name) return true;
  return false;
}

void TBoard::QuinasDaCelula(TBoardTab& tab) {
  const int32_t c = tab.FColuna, r = tab.FLinha;
  // Each corner needs two neighbours that share it, each holding one of the listed pieces.
  tab.FQuina1 = VizinhoTem(c, r + 1, {"b3", "b13", "b14", "b17"}) && VizinhoTem(c + 1, r, {"b2", "b13", "b17"});
  tab.FQuina4 = VizinhoTem(c, r + 1, {"b4", "b12", "b14", "b17"}) && VizinhoTem(c - 1, r, {"b2", "b12", "b16"});
  tab.FQuina3 = VizinhoTem(c - 1, r, {"b1", "b11", "b16"}) && VizinhoTem(c, r - 1, {"b4", "b11", "b15"});
  tab.FQuina2 = VizinhoTem(c + 1, r, {"b1", "b10", "b17"}) && VizinhoTem(c, r - 1, {"b3", "b10", "b15"});
}

void TBoard::CreateSpawns() {
  // Only interior cells are reset and tested. Row and column 0 and the last row and column never
  // become spawn cells.
  for (int32_t coluna = 1; coluna < Info.TotalColunas - 1; ++coluna)
    for (int32_t linha = 1; linha < Info.TotalLinhas - 1; ++linha) Tab(coluna, linha)->FSpawn = false;
  for (int32_t coluna = 1; coluna < Info.TotalColunas - 1; ++coluna) {
    for (int32_t linha = 1; linha < Info.TotalLinhas - 1; ++linha) {
      TBoardTab* tab = Tab(coluna, linha);
      if (!tab->FVisible) continue;
      bool coberta = false;
      // The scan goes up to row 1 and stops at the first visible, unlocked, normal cell. A cell is
      // a spawn only if no such cell lies above it in its column. Hidden cells and non-normal
      // cells above do not cover it.
      for (int32_t acima = linha - 1; acima >= 1 && !coberta; --acima) {
        const TBoardTab* cima = Tab(coluna, acima);
        coberta = cima->FVisible && cima->LiberadoKey() && cima->FTipo == btNormal;
      }
      tab->FSpawn = !coberta;
    }
  }
}
