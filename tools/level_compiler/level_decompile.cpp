// Decompiling: the game's reader loads the level, and the board it made is described as text.
#include "level_board.h"

#include "game/globals/Game_Global.h"
#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardToken.h"
#include "game/match3/Match3Engine.h"

#include <algorithm>

namespace {

// Each branch tests the object's dynamic type in turn. TBoardBoxBomb is tested before TBoardBox,
// so a bomb box that is also a TBoardBox still reads as BoxBomb. An object matching no branch
// leaves the cell's Object as None.
void DescribeObject(const TBoardObject& object, TCellText& cell) {
  if (const auto* chest = dynamic_cast<const TBoardChest*>(&object)) {
    // A chest object adds to the cell's chest list instead of setting Object. Describe sorts that
    // list afterwards.
    cell.Chests.push_back({chest->FNumber, chest->FTipoConteudo, chest->FQtdeConteudo});
  } else if (const auto* key = dynamic_cast<const TBoardKey*>(&object)) {
    cell.Object = TCellObject::Key;
    cell.Key = key->FKeyIndex;
  } else if (dynamic_cast<const TBoardBoxBomb*>(&object) != nullptr) {
    cell.Object = TCellObject::BoxBomb;
  } else if (dynamic_cast<const TBoardBox*>(&object) != nullptr) {
    cell.Object = TCellObject::Box;
  } else if (dynamic_cast<const TBoardRock*>(&object) != nullptr) {
    cell.Object = TCellObject::Rock;
  } else if (const auto* token = dynamic_cast<const TBoardToken*>(&object)) {
    cell.Object = TCellObject::Token;
    cell.Kind = token->FTipo;
    // PopKind is stored as 0 when the pop/chain kind equals the swap kind, the text's way of
    // saying "the same". For example, FTipo 3 with FTipoPopChain 3 gives PopKind 0, while
    // FTipoPopChain 5 gives 5.
    cell.PopKind = token->FTipoPopChain == token->FTipo ? 0 : token->FTipoPopChain;
    cell.Prison = token->FPresoPattern;
  }
}

TCellText Describe(const TBoardTab& tab) {
  TCellText cell;
  cell.Hole = !tab.FVisible;
  cell.EmptyAtStart = tab.FEmptyAtStart;
  cell.Region = tab.FKeyIndex;
  // The padlock index counts only on a btPadLock tab. Any other tab gives 0, whatever
  // FPadLockIndex holds.
  cell.Padlock = tab.FTipo == btPadLock ? tab.FPadLockIndex : 0;
  cell.Special = tab.FTokenSpecial;
  // An object marked Kill is left out, as if the cell held nothing.
  if (tab.FBoardObject != nullptr && !tab.FBoardObject->Kill) DescribeObject(*tab.FBoardObject, cell);
  // Chests kept on the tab itself are merged with any chest object described above.
  for (int32_t chest = 1; chest <= kChestCount; ++chest)
    if (tab.GetChest(chest)) cell.Chests.push_back({chest, tab.GetChestItem(chest), tab.GetChestItemQtde(chest)});
  // Sorting by number makes equal chest sets compare equal. TCellText's defaulted == compares the
  // vector in order, and both the built-in match and the legend matching depend on that.
  std::sort(cell.Chests.begin(), cell.Chests.end(),
            [](const TChestText& a, const TChestText& b) { return a.Number < b.Number; });
  return cell;
}

// The ring is the outermost column and row on each side of the full board.
bool OnRing(const TBoardInfo& info, int32_t column, int32_t row) {
  return column == 0 || row == 0 || column == info.TotalColunas - 1 || row == info.TotalLinhas - 1;
}

}  // namespace

TLevelText DecompileLevel(std::span<const uint8_t> bytes, TJWLImageList& images, const std::string& fileName) {
  TMatch3Engine engine(&images);
  engine.SetDataFolder(DataFolder);
  // The level is loaded through the game's own engine, so the text describes the board exactly as
  // the game builds it.
  engine.LoadLevelFromBytes(bytes);
  const TBoard& board = *engine.Board();
  const TBoardInfo& info = board.Info;

  TLevelText level;
  level.FileName = fileName;
  level.Type = info.TipoLevel;
  level.Background = board.FBackgroundName;
  level.CellWidth = info.TabWidth;
  level.CellHeight = info.TabHeight;
  level.Offset = std::pair{info.OffSetX, info.OffSetY};
  level.Time = board.FLevelTime;
  level.Kinds = board.UsableKinds();
  const TBoardObjective& objective = board.FBoardObjective;
  level.Collect = {objective.FToken1Need, objective.FToken2Need, objective.FToken3Need};
  level.NeedIce = objective.FIceNeed;
  level.NeedChain = objective.FChainNeed;
  level.NeedBox = objective.FBoxNeed;
  level.NeedRock = objective.FRockNeed;
  level.Dark = info.NoEscuro != 0;
  level.Rotating = info.Rotativo != 0;
  level.Gift = info.Gift != 0;
  level.Obstacle = info.Obstacle != 0;
  level.Padding = info.Padding;

  // The frame ring takes one cell on each side. A board of 10 by 8 tabs gives 8 columns and 6 rows
  // of text.
  level.Columns = info.TotalColunas - 2;
  level.Rows = info.TotalLinhas - 2;
  if (level.Columns < 1 || level.Rows < 1) FailAt(fileName, {}, "the board has no cells inside its frame ring");
  for (int32_t column = 0; column < info.TotalColunas; ++column) {
    for (int32_t row = 0; row < info.TotalLinhas; ++row) {
      if (!OnRing(info, column, row)) continue;
      TCellText hole;
      hole.Hole = true;
      // A ring cell must equal a default hole in every field. The text has no way to express
      // anything else there, so any other content fails.
      if (Describe(*board.Tab(column, row)) != hole)
        FailAt(fileName, {}, "the cell at column " + std::to_string(column) + ", row " + std::to_string(row) +
                                 " lies on the frame ring but is not an empty hole");
    }
  }
  // Rows on the outside and columns inside give the row-major order that TLevelText::Cell indexes
  // as row * Columns + column.
  for (int32_t row = 1; row <= level.Rows; ++row)
    for (int32_t column = 1; column <= level.Columns; ++column)
      level.Cells.push_back(Describe(*board.Tab(column, row)));
  return level;
}
