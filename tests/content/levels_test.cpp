// The shipped levels: each loads through the game's reader with its objectives and kinds; each mechanic first
// appears on the level where the level screen shows its help; every padlocked region can be opened; the compiler rebuilds every file byte for byte, from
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

// The level screen shows the help of each mechanic on a fixed level of the player: that level must have it, and
// no level before it, so that every mechanic is met with its help. Where the mechanic has an objective counter,
// the level of its help asks for it too.
struct TMechanic {
  std::string Name;
  int HelpLevel;
  std::function<int(const TBoardStatistics&)> Count;
  std::function<int(const TBoardObjective&)> Need;  // empty where no counter is kept
};

const std::vector<TMechanic>& Mechanics() {
  static const std::vector<TMechanic> table = {
      {"gold tiles", 1, [](const TBoardStatistics& s) { return s.SpecialToken1 - s.SpecialToken2; },
       [](const TBoardObjective& o) { return o.FSpecialTokenNeed; }},
      {"keys and padlocks", 1, [](const TBoardStatistics& s) { return s.KeyPadLock; }, {}},
      {"boxes", 2, [](const TBoardStatistics& s) { return s.Box; },
       [](const TBoardObjective& o) { return o.FBoxNeed; }},
      {"chests", 2, [](const TBoardStatistics& s) { return s.ChestsNoLevel; },
       [](const TBoardObjective& o) { return o.FChestsNeed; }},
      {"box-bombs", 3, [](const TBoardStatistics& s) { return s.Bomb; }, {}},
      {"ice", 4, [](const TBoardStatistics& s) { return s.Ice; }, [](const TBoardObjective& o) { return o.FIceNeed; }},
      {"rocks", 9, [](const TBoardStatistics& s) { return s.Rock; },
       [](const TBoardObjective& o) { return o.FRockNeed; }},
      {"chains", 12, [](const TBoardStatistics& s) { return s.Chain; },
       [](const TBoardObjective& o) { return o.FChainNeed; }},
      {"metal tiles", 19, [](const TBoardStatistics& s) { return s.SpecialToken2; }, {}},
  };
  return table;
}

TEST_F(TLevelsTest, EveryLevelLoadsWithItsObjectivesAndKinds) {
  for (int level = 1; level <= kShippedLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const TBoard& board = Load(level);
    const std::vector<int32_t> kinds = board.UsableKinds();
    EXPECT_GE(std::set<int32_t>(kinds.begin(), kinds.end()).size(), 3u);
    const TBoardObjective& o = board.FBoardObjective;
    EXPECT_GT(o.FToken1Need + o.FToken2Need + o.FToken3Need, 0);
    EXPECT_EQ(std::set<int32_t>({o.FToken1Index, o.FToken2Index, o.FToken3Index}).size(), 3u);
    const TBoardStatistics census = board.GetBoardStatistics();
    // Every obstacle asked for is on the board. The objective counts only the chests standing on the board at
    // the start, so a level has no chest that drops in later: the player would be told of one chest too few.
    EXPECT_LE(o.FIceNeed, census.Ice);
    EXPECT_LE(o.FChainNeed, census.Chain);
    EXPECT_LE(o.FBoxNeed, census.Box);
    EXPECT_LE(o.FRockNeed, census.Rock);
    EXPECT_EQ(o.FChestsNeed, census.ChestsNoLevel);
    EXPECT_EQ(census.Chests, 0) << "a chest waits to drop in";
    EXPECT_GT(board.FLevelTime, 0);
    // The board with its frame ring lies inside the design space.
    EXPECT_GE(board.BoardXToX(0), 0);
    EXPECT_GE(board.BoardYToY(0), 0);
    EXPECT_LE(board.BoardXToX(board.Info.TotalColunas), 1024);
    EXPECT_LE(board.BoardYToY(board.Info.TotalLinhas), 768);
  }
}

TEST_F(TLevelsTest, EveryMechanicFirstAppearsOnTheLevelOfItsHelp) {
  for (int level = 1; level <= kShippedLevels; ++level) {
    const TBoard& board = Load(level);
    const TBoardStatistics census = board.GetBoardStatistics();
    for (const TMechanic& mechanic : Mechanics()) {
      const int count = mechanic.Count(census);
      if (level < mechanic.HelpLevel)
        EXPECT_EQ(count, 0) << "level " << level << " has " << mechanic.Name << " before their help on level "
                            << mechanic.HelpLevel;
      if (level != mechanic.HelpLevel) continue;
      EXPECT_GT(count, 0) << "level " << level << " shows the help on " << mechanic.Name << " without any";
      if (mechanic.Need) EXPECT_GT(mechanic.Need(board.FBoardObjective), 0) << mechanic.Name << " are not asked for";
    }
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
