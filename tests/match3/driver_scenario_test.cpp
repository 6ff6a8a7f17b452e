// Whole moves through the driver: a line cleared and refilled, a cascade, and replays that repeat exactly.
#include "driver_fixture.h"

#include "support/temp_dir.h"

#include <algorithm>

namespace match3_test {
namespace {

// As BoardSemLinhas, but once row 4 is cleared the 2s of row 3 fall beside the 2 at (4,4): a cascade.
const std::vector<std::string> kCascata = {
    "######",  //
    "#3414#",  //
    "#1243#",  //
    "#3224#",  //
    "#1142#",  //
    "#2313#",  //
    "######"};

class TDriverScenarioTest : public TDriverTest {
 protected:
  static bool Cheio(const std::vector<std::string>& rows) {
    return std::none_of(rows.begin(), rows.end(), [](const std::string& row) { return row.find('.') != row.npos; });
  }
};

TEST_F(TDriverScenarioTest, LineOfThreeIsClearedAndRefilled) {
  Start(BoardSemLinhas(), mmSwap);
  TBoardObject* linha[] = {ObjectAt({1, 4}), ObjectAt({2, 4}), ObjectAt({3, 5})};
  Driver.Swap({3, 4}, TDirection::Down);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_GE(Driver.Matches(), 1);
  EXPECT_GE(Driver.Score(), 30);
  EXPECT_TRUE(Driver.Played("sfx_match"));
  EXPECT_FALSE(Driver.Played("sfx-wrong-move"));
  // The three tokens are gone and the board is full again.
  for (const auto& column : Driver.Board().FTabs)
    for (const TBoardTab* tab : column)
      for (const TBoardObject* morto : linha) EXPECT_NE(tab->FBoardObject, morto);
  EXPECT_TRUE(Cheio(Driver.Snapshot()));
  // What stood above the line fell one row: (1,3) held a 3, (2,3) a 4.
  EXPECT_EQ(Driver.Snapshot()[4].substr(1, 2), "34");
}

TEST_F(TDriverScenarioTest, FallingTokensMakeACascade) {
  Start(kCascata, mmSwap);
  Driver.Swap({3, 4}, TDirection::Down);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_GE(Driver.Matches(), 2);
  EXPECT_GE(Driver.Score(), 60);
  EXPECT_TRUE(Cheio(Driver.Snapshot()));
}

TEST_F(TDriverScenarioTest, SameSeedAndMovesReplayTheSameGame) {
  const auto joga = [](uint64_t seed) {
    TJWLImageList images;
    AddGameObjects(images);
    TMatch3Driver driver(images);
    driver.Seed(seed);
    driver.LoadLevel(WriteLevel(LevelFromRows(kCascata)), mmSwap);
    driver.Wait(1.1f);
    driver.Swap({3, 4}, TDirection::Down);
    EXPECT_TRUE(driver.RunUntilRest());
    return std::make_pair(driver.Snapshot(), driver.Score());
  };
  EXPECT_EQ(joga(42), joga(42));
}

TEST_F(TDriverScenarioTest, EmptyCellsAreFilledWhenTheLevelStarts) {
  std::vector<std::string> rows = BoardSemLinhas();
  rows[1] = "#....#";
  rows[2] = "#....#";
  TTempDir dir;
  const std::string file = dir.Path("01.lvl");
  JWLSaveFile(file, WriteLevel(LevelFromRows(rows)));
  Driver.LoadLevel(file, mmSwap);
  EXPECT_TRUE(Cheio(Driver.Snapshot()));
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Driver.Engine().FLevelName, file);
}

}  // namespace
}  // namespace match3_test
