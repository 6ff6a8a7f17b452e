// The shipped levels can be finished and rise steadily: the bot drives the headless driver through every level in
// every play mode for ten seeds, in relaxed play; the median of its moves per level and mode stays under the
// level's ceiling. And in timed play it wins every level in every mode within the level's time.
#include "level_support.h"
#include "tool_run.h"

#include "bot/BotPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A game of the first ten levels that the bot has not won in this many moves counts as unfinished; it is far
// beyond what the level's time allows.
constexpr int kMaxMoves = 150;
// Ten frames a second, as on a slow machine: the rules run on time, not on frames, and the 300 games of the
// table stay quick under the sanitizers.
constexpr float kFrameTime = 1.0f / 10.0f;

// The most moves the bot's median may take on each of the first ten levels, in swap, pop and chain
// mode. The first levels teach in a few moves and each level may ask a little more than the one before; a level
// far above its neighbours is a wall a new player stops at. A pop or a chain clears one group and cannot set up
// the next, so those modes take two to three times the swaps, most of all where chests and keys wait for the
// cells under them. The ceilings lie a third or more above the medians measured, for small changes of the rules.
struct TCeiling {
  int Swap, Pop, Chain;
};
constexpr TCeiling kMedianCeiling[] = {
    {0, 0, 0},                                 // no level 0
    {12, 16, 20}, {22, 30, 34}, {20, 36, 40}, {22, 30, 42}, {24, 36, 48},
    {24, 46, 46}, {32, 66, 76}, {30, 44, 46}, {34, 74, 74}, {46, 46, 50},
};
// Seeds played per level and mode: enough for a median that one unlucky board does not move.
constexpr uint64_t kSeeds = 10;
// The bot looks only one move ahead, and now and then a board runs away from it; more than this many of the ten
// unfinished is a level that strands players.
constexpr long kMaxUnfinished = 2;

// Moves the bot needed to win; kMaxMoves + 1 when it did not.
int PlayedMoves(TJWLImageList& images, int level, TMatchMode mode, uint64_t seed) {
  const std::vector<uint8_t> bytes = ReadBytes(BuiltLevel(level));
  TBotPlayer bot(images, {.Mode = mode, .Timed = false, .MoveCap = kMaxMoves, .FrameTime = kFrameTime});
  const TBotGame game = bot.Play(bytes, seed);
  EXPECT_NE(game.End, TBotEnd::Restless) << "seed " << seed << ": the board never came to rest";
  if (game.Won()) return game.Moves;
  std::printf("seed %llu: %s after %d moves\n", static_cast<unsigned long long>(seed), EndName(game.End), game.Moves);
  return kMaxMoves + 1;
}

class LevelsPlayedByTheBot : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { LoadBoardAtlas(Images); }
  void TearDown() override { DataFolder.clear(); }
  TJWLImageList Images;
};

TEST_P(LevelsPlayedByTheBot, EveryModeIsFinishedInAMedianOfMovesThatFitsTheLevel) {
  const int level = GetParam();
  for (const TMatchMode mode : {mmSwap, mmPop, mmChain}) {
    SCOPED_TRACE("level " + std::to_string(level) + ", " + ModeName(mode) + " mode");
    std::vector<int> moves;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) moves.push_back(PlayedMoves(Images, level, mode, seed));
    std::sort(moves.begin(), moves.end());
    const int median = (moves[(moves.size() - 1) / 2] + moves[moves.size() / 2]) / 2;
    std::string all;
    for (const int m : moves) all += " " + std::to_string(m);
    std::printf("level %d, %s mode: median %d moves (%s )\n", level, ModeName(mode), median, all.c_str());
    EXPECT_LE(std::count(moves.begin(), moves.end(), kMaxMoves + 1), kMaxUnfinished)
        << "level " << level << " in " << ModeName(mode) << " mode is left unfinished too often";
    const TCeiling& ceiling = kMedianCeiling[level];
    EXPECT_LE(median, mode == mmSwap ? ceiling.Swap : mode == mmPop ? ceiling.Pop : ceiling.Chain)
        << "level " << level << " in " << ModeName(mode) << " mode is a wall: moves per seed" << all;
  }
}

// Seeds of the timed games: a few, to keep the cost small.
constexpr uint64_t kTimedSeeds[] = {1, 2};

TEST_P(LevelsPlayedByTheBot, EveryModeIsWonInTimedPlayWithinTheLevelsTime) {
  const int level = GetParam();
  const std::vector<uint8_t> bytes = ReadBytes(BuiltLevel(level));
  for (const TMatchMode mode : {mmSwap, mmPop, mmChain})
    for (const uint64_t seed : kTimedSeeds) {
      TBotPlayer bot(Images, {.Mode = mode, .Timed = true, .FrameTime = kFrameTime});
      const TBotGame game = bot.Play(bytes, seed);
      EXPECT_TRUE(game.Won()) << "level " << level << ", " << ModeName(mode) << " mode, seed " << seed << ": "
                              << EndName(game.End) << " after " << game.Moves << " moves, " << game.Seconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelsPlayedByTheBot, testing::Range(1, kShippedLevels + 1));

}  // namespace
