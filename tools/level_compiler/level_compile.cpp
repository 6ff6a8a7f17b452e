// Compiling: the text's cells become a board of the game, which the game's writer saves; the game's reader
// then reads the result back, so a file is only written when the game takes it exactly as meant.
#include "level_board.h"

#include "engine/graphics/jwlImageList.h"
#include "game/globals/Game_Global.h"
#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardPatterns.h"
#include "game/match3/BoardToken.h"
#include "game/match3/Match3Engine.h"
#include "game/match3/Random.h"
#include "platform/bsl_file.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

// Every load sets the fall speeds to this, so a level saved by the game always holds it.
constexpr int32_t kMoveSpeed = 650;
// Middle of the design space between the top and bottom bars, where an unplaced board is centred.
constexpr int32_t kCentreX = 512, kCentreY = 365;
// Sprite layers of the objects, as the reader places them.
constexpr int32_t kObjectLayer = 0, kKeyLayer = 2;

// Consecutive tokens of the kind through the cell along (dx, dy), the cell included.
int32_t RunLength(const TLevelText& level, int32_t column, int32_t row, int32_t dx, int32_t dy, int32_t kind) {
  int32_t count = 1;
  for (const int32_t sign : {-1, 1}) {
    for (int32_t c = column + sign * dx, r = row + sign * dy;
         c >= 0 && r >= 0 && c < level.Columns && r < level.Rows; c += sign * dx, r += sign * dy) {
      const TCellText& other = level.Cell(c, r);
      if (other.Object != TCellObject::Token || other.Kind != kind) break;
      ++count;
    }
  }
  return count;
}

// "token ?" gets a kind from the level's seed, avoiding ready-made lines of three where it can.
TLevelText DrawKinds(const TLevelText& source) {
  TLevelText level = source;
  std::vector<int32_t> distinct;
  for (const int32_t kind : level.Kinds)
    if (std::find(distinct.begin(), distinct.end(), kind) == distinct.end()) distinct.push_back(kind);
  TRandom random(level.Seed);
  const auto pick = [&](const std::vector<int32_t>& kinds) {
    return kinds[static_cast<size_t>(random.Random(static_cast<int32_t>(kinds.size())))];
  };
  for (int32_t row = 0; row < level.Rows; ++row) {
    for (int32_t column = 0; column < level.Columns; ++column) {
      TCellText& cell = level.Cell(column, row);
      if (cell.Object != TCellObject::Token || cell.Kind != 0) continue;
      std::vector<int32_t> free;
      for (const int32_t kind : distinct)
        if (RunLength(level, column, row, 1, 0, kind) < 3 && RunLength(level, column, row, 0, 1, kind) < 3)
          free.push_back(kind);
      cell.Kind = pick(free.empty() ? distinct : free);
    }
  }
  return level;
}

void CheckPictures(const TLevelText& level, const TBoard& board) {
  const auto fail = [&](int line, const std::string& message) { FailAt(level.FileName, {line, 0}, message); };
  for (const int32_t kind : level.Kinds)
    if (board.PatternIndex(TBoard::TokenPatternName(kind)) < 0)
      fail(level.KindsLine, "the board atlas has no picture \"" + TBoard::TokenPatternName(kind) + "\"");
  for (int32_t row = 0; row < level.Rows; ++row) {
    for (int32_t column = 0; column < level.Columns; ++column) {
      const TCellText& cell = level.Cell(column, row);
      if (cell.Prison.empty()) continue;
      if (cell.Prison.rfind("ice", 0) != 0 && cell.Prison.rfind("chain", 0) != 0)
        FailAt(level.FileName, level.Pos(column, row), "a prison is an \"ice...\" or \"chain...\" picture");
      if (board.PatternIndex(cell.Prison) < 0)
        FailAt(level.FileName, level.Pos(column, row), "the board atlas has no picture \"" + cell.Prison + "\"");
    }
  }
}

void PutObject(TBoardTab& tab, const TCellText& cell) {
  switch (cell.Object) {
    case TCellObject::None: break;
    case TCellObject::Token: {
      auto* token = tab.CriaObjeto<TBoardToken>(kObjectLayer);
      token->SetTipo(cell.Kind);
      token->FTipoPopChain = cell.PopKind != 0 ? cell.PopKind : cell.Kind;
      token->SetPresoPattern(cell.Prison);
      break;
    }
    case TCellObject::Rock: tab.CriaObjeto<TBoardRock>(kObjectLayer); break;
    case TCellObject::Box: tab.CriaObjeto<TBoardBox>(kObjectLayer); break;
    case TCellObject::BoxBomb: tab.CriaObjeto<TBoardBoxBomb>(kObjectLayer); break;
    case TCellObject::Key: tab.CriaObjeto<TBoardKey>(kKeyLayer)->FKeyIndex = cell.Key; break;
  }
}

void FillCells(TBoard& board, const TLevelText& level) {
  for (int32_t row = 0; row < level.Rows; ++row) {
    for (int32_t column = 0; column < level.Columns; ++column) {
      const TCellText& cell = level.Cell(column, row);
      TBoardTab& tab = *board.Tab(column + 1, row + 1);
      tab.SetVisible(!cell.Hole);
      tab.FEmptyAtStart = cell.EmptyAtStart;
      tab.FTipo = cell.Padlock != 0 ? btPadLock : btNormal;
      tab.FPadLockIndex = cell.Padlock;
      tab.FKeyIndex = cell.Region;
      tab.SetTokenSpecial(cell.Special);
      if (tab.FTokenSpecial != cell.Special)
        FailAt(level.FileName, level.Pos(column, row),
               "the board atlas has no picture \"" +
                   BoardPattern::Numbered(BoardPattern::kSpecialTileBase, cell.Special) + "\"");
      PutObject(tab, cell);
      for (const TChestText& chest : cell.Chests) {
        tab.SetChest(chest.Number, true);
        tab.SetChestItem(chest.Number, chest.Content);
        tab.SetChestItemQtde(chest.Number, chest.Amount);
      }
    }
  }
}

// Late chests enter from their cell in place of a new token, so their cell must be where tokens enter.
void CheckLateChests(const TBoard& board, const TLevelText& level) {
  for (int32_t row = 0; row < level.Rows; ++row)
    for (int32_t column = 0; column < level.Columns; ++column)
      for (const TChestText& chest : level.Cell(column, row).Chests)
        if (chest.Number > 3 && !board.Tab(column + 1, row + 1)->FSpawn)
          FailAt(level.FileName, level.Pos(column, row),
                 "chest " + std::to_string(chest.Number) + " enters later from its cell, which must be the top cell "
                 "of its column where new tokens enter");
}

// The game completes an obstacle objective by itself once none are left, so a larger need is a mistake.
void CheckNeeds(const TBoard& board, const TLevelText& level) {
  const TBoardStatistics census = board.GetBoardStatistics();
  const std::array<std::tuple<const char*, int32_t, int32_t>, 4> needs = {{{"ice", level.NeedIce, census.Ice},
                                                                           {"chain", level.NeedChain, census.Chain},
                                                                           {"box", level.NeedBox, census.Box},
                                                                           {"rock", level.NeedRock, census.Rock}}};
  for (const auto& [name, need, count] : needs)
    if (need > count)
      FailAt(level.FileName, {level.BreakLine, 0},
             "break " + std::string(name) + " " + std::to_string(need) + " but the board holds only " +
                 std::to_string(count));
}

void SetUpBoard(TBoard& board, const TLevelText& level) {
  TBoardInfo& info = board.Info;
  info.MoveXSpeed = info.MoveYSpeed = kMoveSpeed;
  info.TipoLevel = level.Type;
  info.NoEscuro = level.Dark;
  info.Rotativo = level.Rotating;
  info.Gift = level.Gift;
  info.Obstacle = level.Obstacle;
  info.Padding = level.Padding;
  board.FBackgroundName = level.Background;
  board.FUsableTokens.Clear();
  for (const int32_t kind : level.Kinds)
    board.FUsableTokens.Add(board.FImageInterface->Patterns.Items(board.PatternIndex(TBoard::TokenPatternName(kind))));
  board.FLevelTime = level.Time;
  TBoardObjective& objective = board.FBoardObjective;
  objective.FToken1Need = level.Collect[0];
  objective.FToken2Need = level.Collect[1];
  objective.FToken3Need = level.Collect[2];
  objective.FIceNeed = level.NeedIce;
  objective.FChainNeed = level.NeedChain;
  objective.FBoxNeed = level.NeedBox;
  objective.FRockNeed = level.NeedRock;
}

// The game's reader must give back exactly the board that was written.
void CheckReadBack(const std::vector<uint8_t>& bytes, const TLevelText& level, TJWLImageList& images) {
  TMatch3Engine reader(&images);
  reader.SetDataFolder(DataFolder);
  reader.LoadLevelFromBytes(bytes);
  if (reader.Board()->FBackgroundName != level.Background)
    FailAt(level.FileName, {level.BackgroundLine, 0},
           "background \"" + level.Background + "\" has no picture images/backgrounds/" + level.Background +
               ".jpg in the data folder; the game would show \"" + reader.Board()->FBackgroundName + "\"");
  if (reader.SaveLevelToBytes() != bytes) FailAt(level.FileName, {}, "the game reads this level back differently");
}

}  // namespace

void LoadLevelAtlas(TJWLImageList& images, const std::string& dataFolder) {
  DataFolder = dataFolder;
  if (!DataFolder.empty() && DataFolder.back() != '/') DataFolder += '/';
  // The level screen asks for the ".png" and falls back to the atlas of the same name.
  const std::string picture = DataFolder + "images/gameobjects.png";
  images.LoadImage(file_Exists(picture) ? picture : DataFolder + "images/gameobjects.jwlimg", "gameobjects");
}

std::vector<uint8_t> CompileLevel(const TLevelText& source, TJWLImageList& images) {
  CheckLevelRules(source);
  const TLevelText level = DrawKinds(source);
  const int32_t columns = level.Columns + 2, rows = level.Rows + 2;
  const auto [offsetX, offsetY] = level.Offset.value_or(
      std::pair{kCentreX - columns * level.CellWidth / 2, kCentreY - rows * level.CellHeight / 2});

  TMatch3Engine engine(&images);
  engine.FBoard = std::make_unique<TBoard>(&engine, columns, rows, level.CellWidth, level.CellHeight, offsetX, offsetY);
  TBoard& board = *engine.FBoard;
  CheckPictures(level, board);
  SetUpBoard(board, level);
  FillCells(board, level);
  // Spawn cells and frames are the board's own, as the level screen would make them.
  board.CreateSpawns();
  board.CreateBorders();
  CheckLateChests(board, level);
  CheckNeeds(board, level);

  std::vector<uint8_t> bytes = engine.SaveLevelToBytes();
  CheckReadBack(bytes, level, images);
  return bytes;
}
