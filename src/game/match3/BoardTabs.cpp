// Building the grid of cells.
#include "game/match3/Board.h"

#include <algorithm>
#include <memory>

void TBoard::CreateBoardTabs() {
  // Cells and the objects on them live only in the grid, so a new grid starts from an empty list.
  FTabSelecionado = nullptr;
  FTabEmFoco = nullptr;
  FBoardSprites.ClearAll();
  FTabs.assign(static_cast<size_t>(std::max(Info.TotalColunas, 0)), {});
  for (int32_t coluna = 0; coluna < Info.TotalColunas; ++coluna) {
    auto& column = FTabs[static_cast<size_t>(coluna)];
    column.reserve(static_cast<size_t>(std::max(Info.TotalLinhas, 0)));
    for (int32_t linha = 0; linha < Info.TotalLinhas; ++linha) {
      const int32_t index = FBoardSprites.AddSprite();
      auto tab = std::make_unique<TBoardTab>(&FBoardSprites, index, this, coluna, linha);
      column.push_back(tab.get());
      FBoardSprites.SetSprite(index, std::move(tab));
    }
  }
}
