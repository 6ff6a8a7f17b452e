// Building the grid, spawn cells and the census of what the grid holds.
#include "game/match3/Board.h"

#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardToken.h"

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

void TBoard::CreateSpawns() {
  for (int32_t coluna = 1; coluna < Info.TotalColunas - 1; ++coluna)
    for (int32_t linha = 1; linha < Info.TotalLinhas - 1; ++linha) Tab(coluna, linha)->FSpawn = false;
  for (int32_t coluna = 1; coluna < Info.TotalColunas - 1; ++coluna) {
    for (int32_t linha = 1; linha < Info.TotalLinhas - 1; ++linha) {
      TBoardTab* tab = Tab(coluna, linha);
      if (!tab->FVisible) continue;
      bool coberta = false;
      for (int32_t acima = linha - 1; acima >= 1 && !coberta; --acima) {
        const TBoardTab* cima = Tab(coluna, acima);
        coberta = cima->FVisible && cima->LiberadoKey() && cima->FTipo == btNormal;
      }
      tab->FSpawn = !coberta;
    }
  }
}

TBoardStatistics TBoard::GetBoardStatistics() const {
  TBoardStatistics census;
  for (const auto& column : FTabs) {
    for (const TBoardTab* tab : column) {
      if (tab->FVisible) ++census.Tile;
      if (tab->FTokenSpecial > 0) ++census.SpecialToken1;
      if (tab->FTokenSpecial == 2) ++census.SpecialToken2;
      for (int32_t chest = 1; chest <= kChestCount; ++chest)
        if (tab->GetChest(chest)) ++census.Chests;
      const TBoardObject* object = tab->FBoardObject;
      if (object == nullptr) continue;
      if (dynamic_cast<const TBoardBoxBomb*>(object) != nullptr) {
        ++census.Bomb;
      } else if (dynamic_cast<const TBoardBox*>(object) != nullptr) {
        ++census.Box;
      } else if (dynamic_cast<const TBoardRock*>(object) != nullptr) {
        ++census.Rock;
      } else if (dynamic_cast<const TBoardChest*>(object) != nullptr) {
        ++census.ChestsNoLevel;
      } else if (dynamic_cast<const TBoardKey*>(object) != nullptr) {
        ++census.KeyPadLock;
      } else if (const auto* token = dynamic_cast<const TBoardToken*>(object)) {
        if (token->FPresoPattern.find("chain") != std::string::npos) ++census.Chain;
        if (token->FPresoPattern.find("ice") != std::string::npos) ++census.Ice;
      }
    }
  }
  return census;
}
