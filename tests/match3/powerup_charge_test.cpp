// The power-up charge and the meter button: the caps the player's tools set, the tool each charge reaches,
// arming with the wait for a release, the ready sound, putting a tool away, and the charge a tool uses up.
#include "game/match3/PowerUpArming.h"
#include "powerup_fixture.h"

namespace match3_test {
namespace {

class TPowerUpChargeTest : public TPowerUpTest {};

// Cases show the cap is 30 per tool owned, counted in the order axe, bomb, arrow, spikes and
// stopping at the first one missing; without the axe the cap is 0 whatever else is owned.
TEST(PowerUpCharge, TheToolsThePlayerOwnsCapTheCharge) {
  struct TCase {
    bool Axe, Bomb, Arrow, Spikes;
    float Value, Stored;
  };
  // Worked rows: axe and bomb without arrow cap 130 at 60; axe, bomb and arrow cap 130 at 90 but
  // leave 85 alone; all four leave 150 as it is.
  const TCase cases[] = {
      {true, true, true, true, 150, 150},  {false, true, true, true, 150, 0}, {false, false, false, false, 10, 0},
      {true, false, false, false, 29, 29}, {true, false, false, false, 75, 30}, {true, false, true, true, 75, 30},
      {true, true, false, false, 75, 60},  {true, true, false, true, 130, 60}, {true, true, true, false, 130, 90},
      {true, true, true, false, 85, 85},
  };
  for (const TCase& c : cases) {
    // Labels each row by its four flags and its value, so a failing row can be told apart.
    SCOPED_TRACE(testing::Message() << c.Axe << c.Bomb << c.Arrow << c.Spikes << " " << c.Value);
    TPlayer jogador("Tester");
    jogador.SetPowerUpAxe(c.Axe);
    jogador.SetPowerUpBomb(c.Bomb);
    jogador.SetPowerUpArrow(c.Arrow);
    jogador.SetPowerUpBomSpike(c.Spikes);
    TPlayLevelStatistics statistics;
    // Passing the player is what lets the setter apply the cap; the case below passes nullptr
    // instead.
    statistics.SetMatchsAcumulados(c.Value, &jogador);
    EXPECT_EQ(statistics.FMatchsAcumulados, c.Stored);
  }
  // Nobody playing: nothing caps it.
  TPlayLevelStatistics statistics;
  statistics.SetMatchsAcumulados(500, nullptr);
  EXPECT_EQ(statistics.FMatchsAcumulados, 500);
}

TEST(PowerUpCharge, EachToolNeedsThirtyMoreThanTheOneBefore) {
  // Thresholds fall at 30, 60, 90 and 120; values past 120, such as 400, stay on the highest tool.
  const std::pair<float, TBoardPowerUpType> cases[] = {{0, bpNone},    {29.9f, bpNone},    {30, bpAxe},
                                                       {59.5f, bpAxe}, {60, bpBomb},       {75, bpBomb},
                                                       {90, bpArrow},  {119, bpArrow},     {120, bpBombSpikes},
                                                       {400, bpBombSpikes}};
  for (const auto& [carga, tool] : cases) EXPECT_EQ(TPlayLevelStatistics::PowerUpDaCarga(carga), tool) << carga;
}

TEST_F(TPowerUpChargeTest, MatchesChargeOnlyAPlayerWhoOwnsTheAxe) {
  for (const bool axe : {true, false}) {
    SCOPED_TRACE(axe);
    Jogador.SetPowerUpAxe(axe);
    // Swapping the 1 on (3,4) down with the 3 on (3,5) makes row 5 read 1,1,1,2,4, one line of
    // three, while row 4 becomes 4,2,3,4,2 with no line.
    Start(SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11324#", "#######"}), mmSwap);
    Driver.Swap({3, 4}, TDirection::Down);
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_EQ(Driver.Matches(), 1);
    // Without the axe the cap is 0, so the match adds no charge.
    EXPECT_EQ(Driver.Charge(), axe ? 1 : 0);
  }
}

TEST_F(TPowerUpChargeTest, APressOnTheMeterArmsTheHighestToolReachedAndUsingItEmptiesTheCharge) {
  Start(SemRefill(BoardDiagonal()), mmSwap);
  // 75 lies between 60 and 90, so the bomb is the highest tool reached.
  Driver.Board().FPlayLevelStatistics.FMatchsAcumulados = 75;
  EXPECT_EQ(Driver.ReachableTool(), bpBomb);
  EXPECT_TRUE(Driver.Arm());
  EXPECT_EQ(Driver.ArmedTool(), bpBomb);
  EXPECT_TRUE(Driver.Played("click"));
  EXPECT_EQ(Driver.Charge(), 75);  // kept until the tool is used
  Driver.Aim({3, 3});
  EXPECT_EQ(Driver.ArmedTool(), bpNone);
  EXPECT_EQ(Driver.Charge(), 0);
  EXPECT_TRUE(Driver.Played("sfx-powerup-bomb"));
  // The second flag is the bomb's, in the order axe, bomb, arrow, spikes.
  EXPECT_EQ(Driver.Board().UsouPower, (std::array<bool, 4>{false, true, false, false}));
}

TEST_F(TPowerUpChargeTest, APressThatArmsNothingStillWaitsForItsRelease) {
  Start(SemRefill(BoardDiagonal()), mmSwap);
  TBoard& board = Driver.Board();
  const TMatch3Driver::TPoint meter{55, 723};
  // Guards that the press coordinates really land on the meter button.
  ASSERT_TRUE(PointInRect(Vector2f(55, 723), TPowerUpArming::Botao()));
  // 20 is below the axe's 30, so the press arms nothing.
  board.FPlayLevelStatistics.FMatchsAcumulados = 20;
  Driver.Press(meter);
  EXPECT_EQ(Driver.ArmedTool(), bpNone);
  // Even so, the press is held as consumed until its release.
  EXPECT_TRUE(board.FPowerUpNeedMouseUp);
  // The charge reaches the axe while the button is still held: the same press does not arm it.
  board.FPlayLevelStatistics.FMatchsAcumulados = 40;
  // Five frames at 40 while the button is still down.
  Driver.Step(5);
  EXPECT_EQ(Driver.ArmedTool(), bpNone);
  Driver.Release(meter);
  EXPECT_FALSE(board.FPowerUpNeedMouseUp);
  // Only a fresh press after the release arms the axe.
  EXPECT_TRUE(Driver.Arm());
  EXPECT_EQ(Driver.ArmedTool(), bpAxe);
}

TEST_F(TPowerUpChargeTest, TheMeterSoundsEachTimeTheChargeReachesANewTool) {
  Start(SemRefill(BoardDiagonal()), mmSwap);
  TBoard& board = Driver.Board();
  // Each value is held for one frame; 45 after 30, the second 60 and the drop to 0 reach no new
  // tool and so add no sound.
  for (const float carga : {10.0f, 30.0f, 45.0f, 60.0f, 60.0f, 0.0f, 35.0f}) {
    board.FPlayLevelStatistics.FMatchsAcumulados = carga;
    Driver.Step();
  }
  EXPECT_EQ(Vezes("sfx-powerup-ready"), 3);  // the axe, the bomb, the axe again after the charge was used
}

TEST_F(TPowerUpChargeTest, AClickWhereNoToolCanGoPutsTheToolAwayAndKeepsTheCharge) {
  struct TCase {
    const char* Name;
    TCell Target;
  };
  // The hole is the '#' on row 4, column 3 of the layout below; the padlock and the key are set up
  // on (5,3) and (1,3).
  const TCase cases[] = {{"a hole", {3, 4}}, {"the padlock", {5, 3}}, {"the key", {1, 3}}, {"outside the grid", {9, 9}},
                         {"the empty top row", {2, 1}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TLevelSpec level = SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42#42#", "#23423#", "#######"});
    level.At(1, 3).ClassName = "TBoardKey";
    level.At(1, 3).Key = 1;
    level.At(1, 4).ClassName = "TBoardRock";  // the key stays above it
    level.At(5, 3).ClassName = "NoToken";
    // The padlock cell carries no token, so the axe has nothing to hit there.
    level.At(5, 3).Tipo = btPadLock;
    level.At(5, 3).PadLockIndex = 1;
    Start(level, mmSwap);
    // Kept to prove the rejected click changed no cell.
    const std::vector<std::string> antes = Driver.Snapshot();
    // 45 reaches only the axe.
    ArmaCom(45);
    Driver.Press(Driver.Centre(c.Target));
    EXPECT_EQ(Driver.ArmedTool(), bpNone);
    // A rejected click still waits for its release before the next press counts.
    EXPECT_TRUE(Driver.Board().FPowerUpNeedMouseUp);
    Driver.Release(Driver.Centre(c.Target));
    EXPECT_EQ(Driver.Charge(), 45);
    EXPECT_FALSE(Driver.Played("sfx-powerup-axe"));
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_EQ(Driver.Snapshot(), antes);
    // The next press on the meter arms it again.
    EXPECT_TRUE(Driver.Arm());
  }
}

}  // namespace
}  // namespace match3_test
