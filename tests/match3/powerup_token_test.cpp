// The on-board power-up: made by five or more in pop and chain modes, its picture and kind, matching any
// colour in pop and chain modes but not in swap mode, its cross explosion by each trigger, chained explosions,
// its first second of immunity, and the help shown the first time one appears.
#include "powerup_fixture.h"

#include <functional>

namespace match3_test {
namespace {

class TPowerUpTokenTest : public TPowerUpTest {
 protected:
  // The diagonal board with a power-up on (3,3) in the mode.
  TBoardPowerUp* ComPowerUpNoMeio(TMatchMode mode) {
    Start(SemRefill(BoardDiagonal()), mode);
    return PowerUpEm({3, 3});
  }
};

// The diagonal board once the power-up on (3,3) has exploded: its column and its row are gone.
const std::vector<std::string> kCruzNoMeio = {"#######", "#.....#", "#.....#", "#23.23#",
                                             "#42.42#", "#23.23#", "#######"};
// The same when it went with a group of 4s: the 3 above (2,3) fell into that emptied cell before the explosion
// sent there arrived, and was hit in its turn.
const std::vector<std::string> kCruzComGrupo = {"#######", "#.....#", "#.....#", "#2..23#",
                                               "#42.42#", "#23.23#", "#######"};

TEST_F(TPowerUpTokenTest, FiveOrMoreInPopAndChainLeaveAPowerUpThatKeepsItsPicture) {
  const std::vector<std::string> rows = {"#######", "#.....#", "#23423#", "#11111#", "#42342#", "#######"};
  struct TCase {
    TMatchMode Mode;
    TCell Leader;
  };
  for (const TCase& c : {TCase{mmPop, {3, 3}}, TCase{mmChain, {5, 3}}}) {
    SCOPED_TRACE(c.Mode);
    Start(SemRefill(rows), c.Mode);
    if (c.Mode == mmPop)
      Driver.Pop(c.Leader);
    else
      Driver.Chain({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}});
    EXPECT_TRUE(Driver.Played("sfx-bonus-powerup-create"));
    auto* powerUp = dynamic_cast<TBoardPowerUp*>(ObjectAt(c.Leader));
    ASSERT_NE(powerUp, nullptr);
    ASSERT_TRUE(Driver.RunUntilRest());
    // It counts as the kind it was drawn for pop and chain modes, but shows its own picture.
    EXPECT_EQ(powerUp->FTipo, powerUp->FTipoPopChain);
    EXPECT_GE(powerUp->FTipo, 1);
    EXPECT_EQ(powerUp->FPatternIndex, Driver.Board().PatternIndex("onboard_powerup"));
    EXPECT_EQ(Driver.Score(), 50);
  }
}

TEST_F(TPowerUpTokenTest, TheLeaderThatMakesThePowerUpHitsItsNeighboursOnce) {
  TLevelSpec level =
      SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11311#", "#24.42#", "#######"});
  level.At(3, 6).ClassName = "TBoardRock";  // under the leader, beside no other token of the line
  level.At(3, 6).Visible = true;
  Start(level, mmSwap);
  Driver.Swap({3, 4}, TDirection::Down);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Driver.Object({3, 5}), "TBoardPowerUp");
  const auto* rock = dynamic_cast<const TBoardRock*>(ObjectAt({3, 6}));
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(rock->Number, 2);
}

TEST_F(TPowerUpTokenTest, ItMatchesAnyColourInPopAndChainModes) {
  // Pop: a click on a 4 beside it takes the power-up and the 4 beyond it.
  ComPowerUpNoMeio(mmPop);
  Driver.Pop({2, 3});
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Vezes("sfx-bonus-powerup-used"), 1);
  EXPECT_EQ(Driver.Snapshot(), kCruzComGrupo);

  // Chain: 4, the power-up, 4.
  ComPowerUpNoMeio(mmChain);
  Driver.Chain({{2, 3}, {3, 3}, {3, 2}});
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Vezes("sfx-bonus-powerup-used"), 1);
  EXPECT_EQ(Driver.Snapshot(), kCruzComGrupo);

  // A chain cannot start on it, and a click on it alone is a group of one.
  ComPowerUpNoMeio(mmChain);
  Driver.Chain({{3, 3}, {2, 3}, {2, 2}});
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Driver.Object({3, 3}), "TBoardPowerUp");
  EXPECT_EQ(Driver.Matches(), 0);
  ComPowerUpNoMeio(mmPop);
  Driver.Pop({3, 3});
  EXPECT_TRUE(Driver.Played("sfx-wrong-move"));
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Driver.Object({3, 3}), "TBoardPowerUp");
  EXPECT_EQ(Driver.Matches(), 0);
}

TEST_F(TPowerUpTokenTest, InSwapModeItMatchesOnlyAnotherPowerUp) {
  // Between two 2s it makes no line of three.
  TLevelSpec level = SemRefill(BoardDiagonal());
  level.At(2, 3).Tipo1 = level.At(2, 3).TipoPopChain = 2;
  level.At(4, 3).Tipo1 = level.At(4, 3).TipoPopChain = 2;
  Start(level, mmSwap);
  PowerUpEm({3, 3});
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Driver.Matches(), 0);
  EXPECT_EQ(Driver.Object({3, 3}), "TBoardPowerUp");
  // Three power-ups in a column are a line.
  PowerUpEm({3, 4}, 0);
  PowerUpEm({3, 5}, 0);
  Driver.Wait(1.2f);
  EXPECT_EQ(Driver.Matches(), 1);
}

TEST_F(TPowerUpTokenTest, EachTriggerExplodesItInACross) {
  struct TCase {
    const char* Name;
    TMatchMode Mode;
    std::function<void()> Trigger;
    std::vector<std::string> Settled;
  };
  const std::vector<TCase> cases = {
      {"double-click", mmSwap, [this] { Driver.DoubleClick(Driver.Centre({3, 3})); }, kCruzNoMeio},
      {"hit by an explosion", mmSwap,
       [this] { Driver.Board().ExplodeSePuder(*TabAt({1, 2}), 3, 3); }, kCruzNoMeio},
      {"matched", mmPop, [this] { Driver.Pop({2, 3}); }, kCruzComGrupo},
      // Swapped to the right: it explodes on (4,3), taking the 4 that went to its old cell.
      {"swapped", mmSwap, [this] { Driver.Swap({3, 3}, TDirection::Right); },
       {"#######", "#.....#", "#2....#", "#334.3#", "#423.2#", "#234.3#", "#######"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_NE(ComPowerUpNoMeio(c.Mode), nullptr);
    Driver.ClearSounds();
    c.Trigger();
    Driver.Wait(1.5f);
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_EQ(Vezes("sfx-bonus-powerup-used"), 1);
    EXPECT_FALSE(Driver.Played("sfx-wrong-move"));
    EXPECT_EQ(Driver.Snapshot(), c.Settled);
  }
}

TEST_F(TPowerUpTokenTest, AnExplosionSetsOffAnotherPowerUpOnlyOnceThatOneIsASecondOld) {
  for (const float idade : {1.2f, 0.3f}) {
    SCOPED_TRACE(idade);
    ComPowerUpNoMeio(mmSwap);
    // Two cells below: in reach of the first one's cross.
    PowerUpEm({3, 5}, idade);
    Driver.ClearSounds();
    Driver.DoubleClick(Driver.Centre({3, 3}));
    Driver.Wait(1.5f);
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_EQ(Vezes("sfx-bonus-powerup-used"), idade >= 1 ? 2 : 1);
    EXPECT_EQ(Driver.Object({3, 5}), idade >= 1 ? "" : "TBoardPowerUp");
  }
}

TEST_F(TPowerUpTokenTest, TheFirstPowerUpEverShowsItsHelpOnce) {
  Start(SemRefill(BoardDiagonal()), mmSwap);
  PowerUpEm({2, 2});
  PowerUpEm({4, 4});
  EXPECT_EQ(Driver.HelpShown(), std::vector<std::string>{"helpbonuspowerup"});
  EXPECT_TRUE(Jogador.Messages().helpbonuspowerup);
}

TEST_F(TPowerUpTokenTest, ABoardSavedWithAPowerUpReadsBackWhole) {
  TLevelSpec level = SemRefill(BoardDiagonal());
  level.At(4, 4).Chests[1] = true;  // read after the power-up's cell
  level.At(4, 4).ClassName = "NoToken";
  Start(level, mmSwap);
  const TBoardPowerUp* antes = PowerUpEm({3, 3});
  ASSERT_NE(antes, nullptr);
  const int32_t tipo = antes->FTipoPopChain;
  const std::vector<std::string> snapshot = Driver.Snapshot();
  const std::vector<uint8_t> bytes = Driver.Engine().SaveLevelToBytes();
  Driver.Engine().LoadLevelFromBytes(bytes);
  EXPECT_EQ(Driver.Snapshot(), snapshot);
  const auto* depois = dynamic_cast<const TBoardPowerUp*>(ObjectAt({3, 3}));
  ASSERT_NE(depois, nullptr);
  EXPECT_EQ(depois->FTipoPopChain, tipo);
  EXPECT_EQ(depois->FPatternIndex, Driver.Board().PatternIndex("onboard_powerup"));
}

}  // namespace
}  // namespace match3_test
