// The shipped levels in play: each one, in every play mode and for a few seeds, fills at the start and comes
// to rest with every open cell holding something, through the headless driver.
#include "level_support.h"

#include "game/match3/Match3Driver.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelsInPlay, EveryLevelFillsAndSettlesInEveryMode) {
  TJWLImageList images;
  LoadBoardAtlas(images);
  for (int level = 1; level <= kShippedLevels; ++level) {
    for (const TMatchMode mode : {mmSwap, mmPop, mmChain}) {
      for (const uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("level " + std::to_string(level) + ", mode " + std::to_string(mode) + ", seed " +
                     std::to_string(seed));
        TMatch3Driver driver(images, seed);
        driver.LoadLevel(BuiltLevel(level), mode);
        driver.Wait(1.1f);  // the board fades in before play starts
        ASSERT_TRUE(driver.RunUntilRest());
        const TBoard& board = driver.Board();
        EXPECT_EQ(board.FLevelStatus, lsPlaying);
        int open = 0;
        for (int32_t c = 1; c < board.Info.TotalColunas - 1; ++c) {
          for (int32_t r = 1; r < board.Info.TotalLinhas - 1; ++r) {
            const TBoardTab& tab = *board.Tab(c, r);
            if (!tab.FVisible || !tab.LiberadoKey() || tab.FTipo == btPadLock || tab.FEmptyAtStart) continue;
            ++open;
            EXPECT_NE(tab.FBoardObject, nullptr) << "empty cell at " << c << ", " << r;
          }
        }
        EXPECT_GT(open, 20);
      }
    }
  }
  DataFolder.clear();
}

}  // namespace
