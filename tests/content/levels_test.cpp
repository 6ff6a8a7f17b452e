// The shipped levels: each loads through the game's reader with its objectives, kinds and what it
// introduces; every padlocked region can be opened; the compiler rebuilds every file byte for byte, from
// its source and from its own decompiled text.
#include "level_support.h"
#include "tool_run.h"

#include "game/match3/BoardKeyChest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

class TLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadBoardAtlas(Images);
    Engine.SetDataFolder(kDataFolder);
  }
  void TearDown() override { DataFolder.clear(); }

  TBoard& Load(int level) {
    Engine.LoadLevel(LevelFileName(kDataFolder, level));  // where the game looks for level N
    return *Engine.Board();
  }

  TJWLImageList Images;
  TMatch3Engine Engine{&Images, 11};
};

// What each level brings in: its census must hold it and its objectives must ask for it.
struct TIntroduces {
  int Level;
  std::function<bool(const TBoardStatistics&, const TBoardObjective&)> Check;
};

const std::vector<TIntroduces>& Introductions() {
  static const std::vector<TIntroduces> table = {
      {1, [](const TBoardStatistics& s, const TBoardObjective&) {
         return s.Ice + s.Chain + s.Box + s.Bomb + s.Rock + s.KeyPadLock + s.ChestsNoLevel + s.SpecialToken1 == 0;
       }},
      {2, [](const TBoardStatistics& s, const TBoardObjective&) {
         return s.Ice + s.Chain + s.Box + s.Bomb + s.Rock + s.KeyPadLock + s.ChestsNoLevel + s.SpecialToken1 == 0;
       }},
      {3, [](const TBoardStatistics& s, const TBoardObjective& o) { return s.Ice > 0 && o.FIceNeed > 0; }},
      {4, [](const TBoardStatistics& s, const TBoardObjective& o) { return s.Box > 0 && o.FBoxNeed > 0; }},
      {5, [](const TBoardStatistics& s, const TBoardObjective& o) { return s.Bomb > 0 && o.FBoxNeed > 0; }},
      {6, [](const TBoardStatistics& s, const TBoardObjective& o) { return s.Chain > 0 && o.FChainNeed > 0; }},
      {7, [](const TBoardStatistics& s, const TBoardObjective& o) { return s.Rock > 0 && o.FRockNeed > 0; }},
      {8, [](const TBoardStatistics& s, const TBoardObjective&) { return s.KeyPadLock > 0; }},
      {9, [](const TBoardStatistics& s, const TBoardObjective& o) { return s.ChestsNoLevel > 0 && o.FChestsNeed > 0; }},
      {10, [](const TBoardStatistics& s, const TBoardObjective& o) {
         return s.SpecialToken1 > s.SpecialToken2 && s.SpecialToken2 > 0 && o.FSpecialTokenNeed == s.SpecialToken1;
       }},
  };
  return table;
}

TEST_F(TLevelsTest, EveryLevelLoadsWithItsObjectivesKindsAndWhatItIntroduces) {
  ASSERT_EQ(Introductions().size(), static_cast<size_t>(kShippedLevels));
  for (const TIntroduces& entry : Introductions()) {
    SCOPED_TRACE("level " + std::to_string(entry.Level));
    const TBoard& board = Load(entry.Level);
    const std::vector<int32_t> kinds = board.UsableKinds();
    EXPECT_GE(std::set<int32_t>(kinds.begin(), kinds.end()).size(), 3u);
    const TBoardObjective& o = board.FBoardObjective;
    EXPECT_GT(o.FToken1Need + o.FToken2Need + o.FToken3Need, 0);
    EXPECT_EQ(std::set<int32_t>({o.FToken1Index, o.FToken2Index, o.FToken3Index}).size(), 3u);
    const TBoardStatistics census = board.GetBoardStatistics();
    EXPECT_TRUE(entry.Check(census, o));
    // Every obstacle asked for is on the board.
    EXPECT_LE(o.FIceNeed, census.Ice);
    EXPECT_LE(o.FChainNeed, census.Chain);
    EXPECT_LE(o.FBoxNeed, census.Box);
    EXPECT_LE(o.FRockNeed, census.Rock);
    EXPECT_GT(board.FLevelTime, 0);
    // The board with its frame ring lies inside the design space.
    EXPECT_GE(board.BoardXToX(0), 0);
    EXPECT_GE(board.BoardYToY(0), 0);
    EXPECT_LE(board.BoardXToX(board.Info.TotalColunas), 1024);
    EXPECT_LE(board.BoardYToY(board.Info.TotalLinhas), 768);
  }
}

// The boards are shapes, not just rectangles: every level has holes inside its frame ring.
TEST_F(TLevelsTest, BoardsHaveShapes) {
  for (int level = 1; level <= kShippedLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const TBoard& board = Load(level);
    int holes = 0;
    for (int32_t c = 1; c < board.Info.TotalColunas - 1; ++c)
      for (int32_t r = 1; r < board.Info.TotalLinhas - 1; ++r) holes += board.Tab(c, r)->FVisible ? 0 : 1;
    EXPECT_GT(holes, 0);
  }
}

// Each locked region has one padlock and one key, and that key starts where it can fall: outside its own
// region, and behind no chain of regions that locks itself in.
TEST_F(TLevelsTest, EveryPadlockedRegionHasAKeyThatCanReachIt) {
  int regionsSeen = 0;
  for (int level = 1; level <= kShippedLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const TBoard& board = Load(level);
    std::map<int32_t, int> padlocks, regionCells;
    std::map<int32_t, const TBoardTab*> keys;
    for (const auto& column : board.FTabs) {
      for (const TBoardTab* tab : column) {
        if (tab->FTipo == btPadLock) ++padlocks[tab->FPadLockIndex];
        if (tab->FKeyIndex != 0) ++regionCells[tab->FKeyIndex];
        if (const auto* key = dynamic_cast<const TBoardKey*>(tab->FBoardObject)) {
          EXPECT_EQ(keys.count(key->FKeyIndex), 0u) << "key " << key->FKeyIndex << " twice";
          keys[key->FKeyIndex] = tab;
        }
      }
    }
    for (const auto& [region, cells] : regionCells) {
      ++regionsSeen;
      EXPECT_EQ(padlocks[region], 1) << "region " << region;
      ASSERT_EQ(keys.count(region), 1u) << "region " << region;
      std::set<int32_t> behind = {region};
      for (int32_t lockedIn = keys[region]->FKeyIndex; lockedIn != 0;) {
        ASSERT_TRUE(behind.insert(lockedIn).second) << "key " << region << " is locked in for good";
        ASSERT_EQ(keys.count(lockedIn), 1u);
        lockedIn = keys[lockedIn]->FKeyIndex;
      }
      const TBoardTab* keyTab = keys[region];
      EXPECT_TRUE(keyTab->FVisible);
      EXPECT_NE(keyTab->FTipo, btPadLock);
    }
    for (const auto& [number, count] : padlocks) EXPECT_EQ(keys.count(number), 1u) << "padlock " << number;
  }
  EXPECT_GT(regionsSeen, 0);
}

TEST(LevelCompiler, CompilingTwiceGivesTheBuiltBytes) {
  TTempDir folder;
  for (int level = 1; level <= kShippedLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::vector<uint8_t> built = ReadBytes(BuiltLevel(level));
    ASSERT_FALSE(built.empty());
    for (const char* name : {"a.lvl", "b.lvl"}) {
      const TToolResult result =
          RunTool(kLevelCompiler, {"compile", "--data", kDataFolder, LevelSource(level), folder.Path(name)});
      ASSERT_EQ(result.ExitCode, 0) << result.Output;
      EXPECT_EQ(ReadBytes(folder.Path(name)), built);
    }
  }
}

TEST(LevelCompiler, DecompilingAndCompilingGivesIdenticalBytes) {
  TTempDir folder;
  for (int level = 1; level <= kShippedLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string built = BuiltLevel(level);
    const TToolResult text =
        RunTool(kLevelCompiler, {"decompile", "--data", kDataFolder, built, folder.Path("l.level")});
    ASSERT_EQ(text.ExitCode, 0) << text.Output;
    EXPECT_EQ(text.Output, "");  // no warning that something was normalised
    const TToolResult again =
        RunTool(kLevelCompiler, {"compile", "--data", kDataFolder, folder.Path("l.level"), folder.Path("l.lvl")});
    ASSERT_EQ(again.ExitCode, 0) << again.Output;
    EXPECT_EQ(ReadBytes(folder.Path("l.lvl")), ReadBytes(built));
  }
}

}  // namespace
