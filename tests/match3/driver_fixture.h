// Engine and driver test helpers: levels drawn as rows of text and a driver over the test atlas that starts
// them in a play mode and waits for play.
#pragma once

#include "game/match3/BoardObject.h"
#include "game/match3/Match3Driver.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace match3_test {

using TCell = TMatch3Driver::TCell;
using TDirection = TMatch3Driver::TDirection;

// Rows of the whole grid, outer ring included: '#' outside the playfield, '.' an empty playfield cell,
// '1'..'5' a token of that kind in every mode.
inline TLevelSpec LevelFromRows(const std::vector<std::string>& rows) {
  const auto cols = static_cast<int32_t>(rows.at(0).size());
  TLevelSpec level = TLevelSpec::Grid(cols, static_cast<int32_t>(rows.size()));
  for (int32_t r = 0; r < static_cast<int32_t>(rows.size()); ++r)
    for (int32_t c = 0; c < cols; ++c) {
      const char ch = rows[static_cast<size_t>(r)].at(static_cast<size_t>(c));
      TCellSpec& cell = level.At(c, r);
      cell.Visible = ch != '#';
      cell.ClassName = ch >= '1' && ch <= '5' ? "TBoardToken" : "NoToken";
      cell.Tipo1 = cell.TipoPopChain = ch - '0';
    }
  return level;
}

class TDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { AddGameObjects(Images); }

  // Loads the level in the mode (with the button up) and lets the board fade in until play starts.
  void Start(const TLevelSpec& level, TMatchMode mode) {
    if (Driver.Engine().Mouse().Down()) Driver.Release({-1000, -1000});
    Driver.LoadLevel(WriteLevel(level), mode);
    Driver.Wait(1.1f);
    ASSERT_EQ(Driver.Board().FLevelStatus, lsPlaying);
    Driver.ClearSounds();
  }
  void Start(const std::vector<std::string>& rows, TMatchMode mode) { Start(LevelFromRows(rows), mode); }

  TBoardObject* ObjectAt(TCell cell) const { return Driver.Board().Tab(cell.Column, cell.Row)->FBoardObject; }
  TBoardTab* TabAt(TCell cell) const { return Driver.Board().Tab(cell.Column, cell.Row); }

  TJWLImageList Images;
  TMatch3Driver Driver{Images, 7};
};

// A 4 x 5 playfield without any line of three; swapping (3,4) down makes a line of 1s on row 4, swapping
// (1,2) with (2,2) makes none.
inline const std::vector<std::string>& BoardSemLinhas() {
  static const std::vector<std::string> rows = {
      "######",  //
      "#3414#",  //
      "#1243#",  //
      "#3424#",  //
      "#1142#",  //
      "#2313#",  //
      "######"};
  return rows;
}

}  // namespace match3_test
