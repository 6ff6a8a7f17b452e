// The census of what the grid holds.
#include "game/match3/Board.h"

#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardPatterns.h"
#include "game/match3/BoardToken.h"

// Every cell of every column is counted, whether or not it is visible.
TBoardStatistics TBoard::GetBoardStatistics() const {
  TBoardStatistics census;
  for (const auto& column : FTabs) {
    for (const TBoardTab* tab : column) {
      if (tab->FVisible) ++census.Tile;
      // A cell with special tile 2 counts in both SpecialToken1 and SpecialToken2, so
      // SpecialToken1 counts every cell with any layer.
      if (tab->FTokenSpecial > 0) ++census.SpecialToken1;
      if (tab->FTokenSpecial == 2) ++census.SpecialToken2;
      // Chests counts the chest flags set on cells, while ChestsNoLevel counts chest objects
      // standing on cells.
      for (int32_t chest = 1; chest <= kChestCount; ++chest)
        if (tab->GetChest(chest)) ++census.Chests;
      const TBoardObject* object = tab->FBoardObject;
      if (object == nullptr) continue;
      // Each object counts in at most one of these kinds: the first type in this order that
      // matches.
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
        // These are substring searches on the prison picture name, so a token whose name holds
        // both "chain" and "ice" counts in both.
        if (token->FPresoPattern.find(BoardPattern::kChainBase) != std::string::npos) ++census.Chain;
        if (token->FPresoPattern.find(BoardPattern::kIceBase) != std::string::npos) ++census.Ice;
      }
    }
  }
  return census;
}
