// What makes a level playable beyond single cells: token kinds the level uses, keys that can reach their
// padlocks, regions that can open, chests numbered once.
#include "level_board.h"

#include <map>
#include <set>

namespace {

// One numbered thing on the board: where it was written, for messages, and the region that locks
// it in.
struct TPlaced {
  TSourcePos Pos;
  int32_t Region = 0;  // the region the cell lies in
};

// A single pass over the cells collects keys, padlocks, region cells and chests. The cross-checks
// then run on the complete maps.
class TRulesCheck {
 public:
  explicit TRulesCheck(const TLevelText& level) : FLevel(level) {}

  // CheckKeys must come after every cell is collected, since a key may be written after its
  // padlock or the other way round.
  void Run() {
    for (int32_t row = 0; row < FLevel.Rows; ++row)
      for (int32_t column = 0; column < FLevel.Columns; ++column) Collect(column, row);
    CheckKeys();
  }

 private:
  [[noreturn]] void Fail(TSourcePos pos, const std::string& message) const { FailAt(FLevel.FileName, pos, message); }

  void Collect(int32_t column, int32_t row) {
    const TCellText& cell = FLevel.Cell(column, row);
    const TSourcePos pos = FLevel.Pos(column, row);
    const std::set<int32_t> kinds(FLevel.Kinds.begin(), FLevel.Kinds.end());
    // A kind of 0 means the compiler draws it (Kind) or it equals the swap kind (PopKind), so 0 is
    // not checked against the level's kinds.
    for (const int32_t kind : {cell.Kind, cell.PopKind})
      if (kind != 0 && kinds.count(kind) == 0)
        Fail(pos, "token kind " + std::to_string(kind) + " is not among the level's kinds");
    if (cell.Object == TCellObject::Key) Place(FKeys, cell.Key, {pos, cell.Region}, "key");
    if (cell.Padlock != 0) Place(FPadlocks, cell.Padlock, {pos, 0}, "padlock");
    // emplace keeps the first cell seen for each region, so region messages point at that cell.
    if (cell.Region != 0) FRegions.emplace(cell.Region, pos);
    for (const TChestText& chest : cell.Chests) Place(FChests, chest.Number, {pos, cell.Region}, "chest");
  }

  // The first placement of a number wins. A second one fails and names the line of the first.
  void Place(std::map<int32_t, TPlaced>& where, int32_t number, TPlaced placed, const std::string& what) {
    const auto [first, added] = where.emplace(number, placed);
    if (!added)
      Fail(placed.Pos, what + " " + std::to_string(number) + " is already on line " +
                           std::to_string(first->second.Pos.Line));
  }

  void CheckKeys() const {
    for (const auto& [number, key] : FKeys)
      if (FPadlocks.count(number) == 0)
        Fail(key.Pos, "key " + std::to_string(number) + " has no padlock " + std::to_string(number) + " to open");
    for (const auto& [number, padlock] : FPadlocks)
      if (FKeys.count(number) == 0)
        Fail(padlock.Pos, "padlock " + std::to_string(number) + " has no key " + std::to_string(number));
    for (const auto& [number, pos] : FRegions)
      if (FPadlocks.count(number) == 0)
        Fail(pos, "region " + std::to_string(number) + " has no padlock " + std::to_string(number) +
                      ", so it never opens");
    // A key locked in a region can only leave once that region's own key has.
    for (const auto& [number, key] : FKeys) {
      std::set<int32_t> waiting = {number};
      // This walks outward from the key's region to the region holding that region's key, until a
      // key lies in region 0. FKeys.at cannot miss here, because the checks above made every
      // region have a padlock and every padlock a key. For example, key 1 in region 2 and key 2 in
      // region 1 gives waiting {1}, then 2, then 1 again, which fails.
      for (int32_t region = key.Region; region != 0; region = FKeys.at(region).Region)
        if (!waiting.insert(region).second)
          Fail(key.Pos, "key " + std::to_string(number) + " can never leave region " + std::to_string(key.Region) +
                            ": the keys that open it are locked in behind each other");
    }
  }

  const TLevelText& FLevel;
  std::map<int32_t, TPlaced> FKeys, FPadlocks, FChests;
  std::map<int32_t, TSourcePos> FRegions;  // the first cell of each
};

}  // namespace

void CheckLevelRules(const TLevelText& level) { TRulesCheck(level).Run(); }
