// Obstacles and special tiles: rock stages, simultaneous hits, box-bombs and their bombs, metal tiles.
#include "engine/graphics/jwlParticle.h"
#include "game/match3/BoardBomb.h"
#include "game/progress/game_player.h"
#include "rules_fixture.h"

namespace match3_test {
namespace {

class TRulesObstacleTest : public TRulesTest {
 protected:
  TBoardRock* RockAt(TCell cell) const { return dynamic_cast<TBoardRock*>(ObjectAt(cell)); }
};

TEST_F(TRulesObstacleTest, ARockWithThreeStagesNeedsThreeHits) {
  struct TCase {
    int32_t Hits;
    bool Standing;
    int32_t Stage;
    float Score;
  };
  const TCase cases[] = {{1, true, 2, 0}, {2, true, 3, 0}, {3, false, 0, 50}};
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Hits);
    TLevelSpec level = SemRefill({"#####", "#...#", "#123#", "#231#", "#####"});
    level.At(2, 2).ClassName = "TBoardRock";
    Start(level, mmSwap);
    for (int32_t i = 0; i < test.Hits; ++i) RockAt({2, 2})->Quebra();
    ASSERT_TRUE(Driver.RunUntilRest());
    TBoardRock* rock = RockAt({2, 2});
    EXPECT_EQ(rock != nullptr, test.Standing);
    if (rock != nullptr) EXPECT_EQ(rock->FPatternIndex, Driver.Board().PatternIndex("rock" + std::to_string(test.Stage)));
    EXPECT_EQ(Driver.Objective().FRock, test.Standing ? 0 : 1);
    EXPECT_EQ(Driver.Score(), test.Score);
    EXPECT_TRUE(Driver.Played("sfx-breaking-rock-tile"));
  }
}

TEST_F(TRulesObstacleTest, AMatchBesideARockHitsIt) {
  TLevelSpec level = SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11324#", "#######"});
  level.At(4, 5).ClassName = "TBoardRock";  // beside the line-to-be
  Start(level, mmSwap);
  Driver.Swap({3, 4}, TDirection::Down);
  ASSERT_TRUE(Driver.RunUntilRest());
  ASSERT_NE(RockAt({4, 5}), nullptr);
  EXPECT_EQ(RockAt({4, 5})->Number, 2);
}

TEST_F(TRulesObstacleTest, TwoMatchesBesideOneRockInOneFrameHitItTwice) {
  TLevelSpec level = SemRefill({"######", "#....#", "#1234#", "#3412#", "#2341#", "#4123#", "######"});
  level.At(3, 4).ClassName = "TBoardRock";
  Start(level, mmSwap);
  ASSERT_TRUE(Driver.RunUntilRest());
  // A line of 1s ends above the rock, a line of 2s runs down beside it; both are laid out on the resting
  // board, so the periodic check finds them in the same frame.
  for (const TCell cell : {TCell{1, 3}, TCell{2, 3}, TCell{3, 3}}) TokenAt(cell)->SetTipo(1);
  for (const TCell cell : {TCell{4, 3}, TCell{4, 4}, TCell{4, 5}}) TokenAt(cell)->SetTipo(2);
  TokenAt({1, 2})->SetTipo(3);
  TokenAt({4, 2})->SetTipo(4);
  TokenAt({3, 5})->SetTipo(4);
  while (Driver.Matches() == 0) Driver.Step();
  EXPECT_EQ(Driver.Matches(), 2);
  ASSERT_NE(RockAt({3, 4}), nullptr);
  EXPECT_EQ(RockAt({3, 4})->Number, 3);
}

TEST_F(TRulesObstacleTest, ABoxBombLightsABombThatClearsItsBlockTwoSecondsLater) {
  TLevelSpec level = SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11214#", "#######"});
  level.At(2, 3).ClassName = "TBoardRock";
  level.At(3, 4).ClassName = "TBoardBoxBomb";
  Start(level, mmSwap);
  Driver.Swap({4, 5}, TDirection::Left);  // 1 1 1 on row 5, under the box-bomb
  Driver.Wait(0.5f);
  ASSERT_EQ(Driver.Object({3, 4}), "TBomb");
  EXPECT_EQ(Driver.Objective().FBox, 0);
  EXPECT_EQ(Driver.Board().GetBoardStatistics().Bomb, 0);
  EXPECT_FALSE(Driver.Board().TaTudoParado());  // a lit bomb keeps the board busy
  Driver.Wait(1.3f);
  EXPECT_EQ(RockAt({2, 3})->Number, 1);  // not yet
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_TRUE(Driver.Played("sfx-bomb-explode"));
  Driver.Wait(1);  // the explosions fly to their cells
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(RockAt({2, 3})->Number, 2);
  EXPECT_EQ(Driver.Object({3, 4}), "");
  // The block around the bomb is empty; the columns beside it kept what stood above the block.
  EXPECT_EQ(Driver.Snapshot(),
            (std::vector<std::string>{"#######", "#.....#", "#.3..3#", "#2R..4#", "#3...2#", "#4.424#", "#######"}));
  EXPECT_EQ(Driver.Objective().FBox, 0);
}

TEST_F(TRulesObstacleTest, ChainsAndBoxesCountOnceTheirLastStageBreaks) {
  TPlayer jogador("Tester");
  Driver.SetPlayer(&jogador);
  TLevelSpec level = SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11324#", "#######"});
  level.At(1, 5).Preso = "chain1";  // in the line-to-be
  level.At(4, 5).ClassName = "TBoardBox";  // beside it
  Start(level, mmSwap);
  Driver.Swap({3, 4}, TDirection::Down);
  ASSERT_TRUE(Driver.RunUntilRest());
  ASSERT_NE(TokenAt({1, 5}), nullptr);
  EXPECT_EQ(TokenAt({1, 5})->FPresoPattern, "chain2");
  const auto* box = dynamic_cast<const TBoardBox*>(ObjectAt({4, 5}));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Number, 2);
  EXPECT_EQ(Driver.Objective().FChain, 0);
  EXPECT_EQ(Driver.Objective().FBox, 0);
  EXPECT_EQ(jogador.BreakBox(), 1);  // every hit counts for the player
  EXPECT_EQ(jogador.BreakChain(), 0);
  const float antes = Driver.Score();

  // The second stages, once the chain's window has passed.
  Driver.Wait(2.1f);
  TokenAt({1, 5})->FazMatch(false);
  dynamic_cast<TBoardBox*>(ObjectAt({4, 5}))->Quebra();
  ASSERT_TRUE(Driver.RunUntilRest());
  ASSERT_NE(TokenAt({1, 5}), nullptr);
  EXPECT_FALSE(TokenAt({1, 5})->Preso());
  EXPECT_EQ(dynamic_cast<const TBoardBox*>(ObjectAt({4, 5})), nullptr);
  EXPECT_EQ(Driver.Objective().FChain, 1);
  EXPECT_EQ(Driver.Objective().FBox, 1);
  EXPECT_EQ(Driver.Score() - antes, 20 + 50);
  EXPECT_EQ(jogador.BreakBox(), 2);
  EXPECT_EQ(jogador.BreakChain(), 1);
  EXPECT_TRUE(Driver.Played("sfx_box_breaking"));
}

TEST_F(TRulesObstacleTest, TheLastSpecialTilesSparkleEveryFifteenSeconds) {
  Images.Add("particles");
  TJWLParticleEffect& hint = Driver.Engine().Particles().Effects().Add();
  hint.Name = "hint";
  hint.EmissionCount = 1;
  hint.Life = {60, 60};  // alive until the test looks
  struct TCase {
    int32_t Total, Restantes;
    bool Brilha;
  };
  // The reminder comes once at most a fifth of the tiles (at least one) is left.
  const TCase cases[] = {{1, 1, true}, {6, 1, true}, {6, 2, false}, {5, 5, false}};
  for (const TCase& test : cases) {
    SCOPED_TRACE(testing::Message() << test.Restantes << " of " << test.Total);
    TLevelSpec level = SemRefill({"########", "#......#", "#......#", "########"});
    for (int32_t i = 0; i < test.Total; ++i) level.At(1 + i, 1).TokenSpecial = 1;
    Start(level, mmSwap);
    for (int32_t i = test.Restantes; i < test.Total; ++i) TabAt({1 + i, 1})->FTokenSpecial = 0;  // broken
    Driver.Board().GlowSpecialToken = 0;  // the reminder's clock starts now
    const TJWLParticleManager& frente = Driver.Engine().ParticlesFront();
    const size_t antes = frente.SystemsAlive().size();
    Driver.Wait(14.5f);
    EXPECT_EQ(frente.SystemsAlive().size(), antes);
    Driver.Wait(1.0f);
    EXPECT_EQ(frente.SystemsAlive().size(), antes + (test.Brilha ? static_cast<size_t>(test.Restantes) : 0));
    if (test.Brilha) EXPECT_FLOAT_EQ(frente.SystemsAlive().back()->Position.X, TabAt({1, 1})->X);
  }
}

TEST_F(TRulesObstacleTest, AMetalTileNeedsTwoDeaths) {
  TLevelSpec level = SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11324#", "#######"});
  level.At(1, 5).TokenSpecial = 2;
  Start(level, mmSwap);
  struct TStep {
    int32_t Tile;
    int32_t Objective;
    float Score;
  };
  const TStep steps[] = {{1, 0, 30 + 10}, {0, 1, 30 + 10}};
  for (const TStep& step : steps) {
    if (&step == &steps[0]) {
      Driver.Swap({3, 4}, TDirection::Down);
    } else {
      ASSERT_NE(TokenAt({1, 5}), nullptr);
      TokenAt({1, 5})->FazMatch(false);
    }
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_EQ(TabAt({1, 5})->FTokenSpecial, step.Tile);
    EXPECT_EQ(Driver.Objective().FSpecialToken, step.Objective);
    EXPECT_EQ(Driver.Score(), step.Score);  // the gold tile's 20 is shown, not scored
  }
  EXPECT_TRUE(Driver.Played("sfx-breaking-metal-tile"));
  EXPECT_TRUE(Driver.Played("sfx-collect-gold-tile"));
}

}  // namespace
}  // namespace match3_test
