// Helpers of the rule scenarios: levels whose top playfield row never spawns (so a settled board is the same
// on every run), and quick access to the objects on cells.
#pragma once

#include "driver_fixture.h"
#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardToken.h"

#include <string>
#include <vector>

namespace match3_test {

// Every empty playfield cell ('.') is marked empty at start: the first fill leaves it empty and, with row 1
// empty, nothing ever enters the board.
inline TLevelSpec SemRefill(const std::vector<std::string>& rows) {
  TLevelSpec level = LevelFromRows(rows);
  for (TCellSpec& cell : level.Cells)
    if (cell.Visible && cell.ClassName == "NoToken") cell.EmptyAtStart = true;
  return level;
}

class TRulesTest : public TDriverTest {
 protected:
  TBoardToken* TokenAt(TCell cell) const { return dynamic_cast<TBoardToken*>(ObjectAt(cell)); }
  std::vector<std::string> Settle() {
    EXPECT_TRUE(Driver.RunUntilRest());
    return Driver.Snapshot();
  }
};

}  // namespace match3_test
