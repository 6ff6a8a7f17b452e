// The bot's picture of the board: read from the driver's reports, cell by cell.
#include "bot/BotBoard.h"

#include <cstdlib>
#include <string>

namespace {

// Maps the driver's object type name to TBotObject; an empty name is no object, and any unlisted
// name becomes Other, which neither Matchable nor Falls accepts.
TBotObject ObjectOf(const std::string& name) {
  if (name.empty()) return TBotObject::None;
  if (name == "TBoardToken") return TBotObject::Token;
  if (name == "TBoardPowerUp") return TBotObject::PowerUp;
  if (name == "TBoardKey") return TBotObject::Key;
  if (name == "TBoardChest") return TBotObject::Chest;
  if (name == "TBoardRock") return TBotObject::Rock;
  if (name == "TBoardBox") return TBotObject::Box;
  if (name == "TBoardBoxBomb") return TBotObject::BoxBomb;
  if (name == "TBomb") return TBotObject::Bomb;
  return TBotObject::Other;
}

// rfind with position 0 is a prefix test, so any name that begins with "ice" or "chain" counts as
// that prison.
TBotPrison PrisonOf(const std::string& name) {
  if (name.rfind("ice", 0) == 0) return TBotPrison::Ice;
  if (name.rfind("chain", 0) == 0) return TBotPrison::Chain;
  return TBotPrison::None;
}

}  // namespace

TBotBoard::TBotBoard(int32_t columns, int32_t rows)
    : FColumns(columns), FRows(rows), FCells(static_cast<size_t>(columns * rows)) {}

TBotBoard TBotBoard::Read(const TMatch3Driver& driver) {
  const std::vector<std::string> snapshot = driver.Snapshot();
  const int32_t rows = static_cast<int32_t>(snapshot.size());
  // The width comes from the first snapshot row, so every row is taken to be that long.
  const int32_t columns = rows > 0 ? static_cast<int32_t>(snapshot.front().size()) : 0;
  TBotBoard board(columns, rows);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      const TCell cell{c, r};
      TBotCell& at = board.At(cell);
      at.Playable = snapshot[static_cast<size_t>(r)][static_cast<size_t>(c)] != '#';
      // A '#' cell keeps its blank defaults, and the driver is not queried for it.
      if (!at.Playable) continue;
      at.Padlock = driver.Padlock(cell);
      at.Object = ObjectOf(driver.Object(cell));
      at.Kind = driver.Kind(cell);
      at.Prison = PrisonOf(driver.Prison(cell));
      at.Special = driver.SpecialTile(cell);
    }
  return board;
}

bool TBotBoard::Inside(TCell cell) const {
  return cell.Column >= 0 && cell.Row >= 0 && cell.Column < FColumns && cell.Row < FRows;
}

const TBotCell& TBotBoard::At(TCell cell) const {
  // Row-major index: on a 4-column board, (2,1) maps to 1*4+2 = 6.
  return Inside(cell) ? FCells[static_cast<size_t>(cell.Row * FColumns + cell.Column)] : FOutside;
}

TBotCell& TBotBoard::At(TCell cell) {
  if (!Inside(cell)) {
    // FOutside is reset on every call, so anything written through an earlier outside reference is
    // cleared before it is handed out again.
    FOutside = {};
    return FOutside;
  }
  return FCells[static_cast<size_t>(cell.Row * FColumns + cell.Column)];
}

bool TBotBoard::Matchable(TCell cell) const {
  const TBotObject object = At(cell).Object;
  return object == TBotObject::Token || object == TBotObject::PowerUp;
}

bool TBotBoard::Falls(TCell cell) const {
  const TBotCell& at = At(cell);
  switch (at.Object) {
    // A token in ice or chains stays put, so it can neither fall nor be swapped.
    case TBotObject::Token: return at.Prison == TBotPrison::None;
    case TBotObject::PowerUp:
    case TBotObject::Key:
    case TBotObject::Chest: return true;
    default: return false;
  }
}

bool TBotBoard::Swappable(TCell cell) const { return At(cell).Playable && Falls(cell); }

// No object is required: an empty playable cell is still explodable.
bool TBotBoard::Explodable(TCell cell) const { return At(cell).Playable && !At(cell).Padlock; }

bool Adjacent(TBotBoard::TCell a, TBotBoard::TCell b) {
  // Manhattan distance of exactly 1: a diagonal pair gives 2 and the same cell gives 0, so neither
  // counts.
  return std::abs(a.Column - b.Column) + std::abs(a.Row - b.Row) == 1;
}
