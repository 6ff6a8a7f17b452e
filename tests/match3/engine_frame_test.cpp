// The match-3 engine and the play board's frame: particle managers, the start of play, pause, time scale,
// the cancelling of an armed power-up, the play mode of token kinds, focus and the cursor record.
#include "driver_fixture.h"

#include "engine/graphics/jwlParticle.h"
#include "game/match3/BoardM3.h"
#include "game/match3/BoardToken.h"

namespace match3_test {
namespace {

class TEngineTest : public TDriverTest {};

// Checks the engine's two particle managers. The back one has a quota of 500 and frees finished
// effects itself. The front one has a quota of 2000 and does not. Both read one effect library, so
// an effect added to either is found by both.
TEST_F(TEngineTest, ParticleManagersShareOneEffectLibrary) {
  {
    TMatch3Engine engine(&Images);
    EXPECT_EQ(engine.Particles().Quota(), 500);
    EXPECT_TRUE(engine.Particles().AutoFreeEffects());
    EXPECT_EQ(engine.ParticlesFront().Quota(), 2000);
    EXPECT_FALSE(engine.ParticlesFront().AutoFreeEffects());
    EXPECT_EQ(&engine.ParticlesFront().Effects(), &engine.Particles().Effects());
  }
  // With the owner's manager the engine uses it as its back manager.
  TJWLParticleManager global(10);
  {
    // The third argument is a manager the owner supplies. The test expects the engine to use it as
    // Particles() instead of building its own, and to point the front manager's library at that
    // manager's effects.
    TMatch3Engine engine(&Images, 1, &global);
    EXPECT_EQ(&engine.Particles(), &global);
    EXPECT_EQ(&engine.ParticlesFront().Effects(), &global.Effects());
  }
}

// Adds a picture named "particles" and an effect named "match" before the level loads. It then
// expects every system the front manager starts for the first match to use that picture as its
// texture.
TEST_F(TEngineTest, BoardEffectsStartParticlesWithThePicturesOfTheEngine) {
  TJWLImage& particles = Images.Add("particles");
  TJWLParticleEffect& match = Driver.Engine().Particles().Effects().Add();
  match.Name = "match";
  match.EmissionCount = 5;
  match.Life = {0.5f, 0.5f};
  Start(BoardSemLinhas(), mmSwap);
  // No system is alive before any match, so every system checked below came from the swap.
  EXPECT_TRUE(Driver.Engine().ParticlesFront().SystemsAlive().empty());
  Driver.Swap({3, 4}, TDirection::Down);
  // Steps one frame at a time, for at most 120 frames, until the first match is counted. The
  // effect lives only 0.5 s, so its systems are still alive when inspected.
  for (int32_t frame = 0; frame < 120 && Driver.Matches() == 0; ++frame) Driver.Step();
  ASSERT_EQ(Driver.Matches(), 1);
  // One burst per matched token, over the board, textured with the engine's "particles" picture.
  const auto& alive = Driver.Engine().ParticlesFront().SystemsAlive();
  // At least three systems, one per token of the line of three 1s that the swap makes.
  ASSERT_GE(alive.size(), 3u);
  for (const TJWLParticleSystem* system : alive) EXPECT_EQ(system->Texture, &particles);
}

// Traces the fade-in. At 0.9 s after loading the board is still lsStart and refuses moves. After
// 0.2 s more (1.1 s, the wait Start uses) play has begun.
TEST_F(TEngineTest, PlayStartsOnceTheBoardHasFadedIn) {
  Driver.LoadLevel(WriteLevel(LevelFromRows(BoardSemLinhas())), mmSwap);
  EXPECT_TRUE(dynamic_cast<TBoardM3*>(&Driver.Board()) != nullptr);
  Driver.Wait(0.9f);
  EXPECT_EQ(Driver.Board().FLevelStatus, lsStart);
  EXPECT_FALSE(Driver.Board().getPodeMover());
  Driver.Wait(0.2f);
  EXPECT_EQ(Driver.Board().FLevelStatus, lsPlaying);
  EXPECT_TRUE(Driver.Board().getPodeMover());
  EXPECT_TRUE(Driver.Board().PodeJogarAgora());
}

// While the board is paused, a move only records the position. A press with button 1 records it
// and also ends the pause.
TEST_F(TEngineTest, MouseEventsStoreThePositionAndAPressEndsThePause) {
  Start(BoardSemLinhas(), mmSwap);
  TMatch3Engine& engine = Driver.Engine();
  engine.SetPaused(true);
  engine.MouseMoved(100, 200);
  EXPECT_TRUE(engine.FPaused);
  EXPECT_EQ(engine.FMousePos.X, 100);
  EXPECT_EQ(engine.FMousePos.Y, 200);
  engine.MousePressed(120, 210, 1);
  EXPECT_FALSE(engine.FPaused);
  EXPECT_EQ(engine.FMousePos.X, 120);
  // The right button moves the cursor but never holds the board's button.
  EXPECT_FALSE(engine.Mouse().Down());
  EXPECT_FALSE(engine.Mouse().Click());
}

// The fourth argument of the press makes it report DblClick as well. Click and DblClick last only
// until the next Step. Down lasts until the release, and Up is cleared by the Step after the
// release.
TEST_F(TEngineTest, CursorEventsLastOneFrame) {
  Start(BoardSemLinhas(), mmSwap);
  TMatch3Engine& engine = Driver.Engine();
  engine.MousePressed(10, 10, 0, 2);
  EXPECT_TRUE(engine.Mouse().Down());
  EXPECT_TRUE(engine.Mouse().Click());
  EXPECT_TRUE(engine.Mouse().DblClick());
  Driver.Step();
  EXPECT_TRUE(engine.Mouse().Down());
  EXPECT_FALSE(engine.Mouse().Click());
  EXPECT_FALSE(engine.Mouse().DblClick());
  engine.MouseReleased(10, 10, 0);
  EXPECT_TRUE(engine.Mouse().Up());
  EXPECT_FALSE(engine.Mouse().Down());
  Driver.Step();
  EXPECT_FALSE(engine.Mouse().Up());
}

// SetVelocidade(2) doubles the time the board receives. After one Step, both BoardMoveCount and
// the growth of FTickCount equal twice the driver's frame time.
TEST_F(TEngineTest, TimeScaleReachesTheBoard) {
  Start(BoardSemLinhas(), mmSwap);
  Driver.Engine().SetVelocidade(2);
  const float antes = Driver.Board().FTickCount;
  Driver.Step();
  EXPECT_FLOAT_EQ(Driver.Board().BoardMoveCount, 2 * Driver.FrameTime());
  // The check compares with a tolerance because FTickCount is a float running sum, and the
  // difference of two such sums is not exact.
  EXPECT_NEAR(Driver.Board().FTickCount - antes, 2 * Driver.FrameTime(), 1e-5);
}

// 4.6 s after Start every token's FGlowPos still sits at -1000. Half a second later the wave is
// under way.
TEST_F(TEngineTest, GlowWaveRunsFromTheTopLeftFiveSecondsIntoPlay) {
  Start(BoardSemLinhas(), mmSwap);
  const auto glow = [this](TCell cell) { return ObjectAt(cell)->FGlowPos; };
  Driver.Wait(4.6f);
  EXPECT_EQ(glow({1, 1}), -1000);
  EXPECT_EQ(glow({4, 5}), -1000);
  Driver.Wait(0.5f);
  // Each token starts 10 pixels further back per cell of distance from (1,1), so the wave spreads outwards.
  EXPECT_GT(glow({1, 1}), -10);
  EXPECT_LT(glow({1, 1}), 50);
  // The offset follows straight-line distance from (1,1). (4,5) is 3 columns and 4 rows away, a
  // distance of 5 cells, so it lags by 5 × 10 = 50. (2,1) is one cell away and lags by 10.
  EXPECT_NEAR(glow({4, 5}) - glow({1, 1}), -50, 0.01);
  EXPECT_NEAR(glow({2, 1}) - glow({1, 1}), -10, 0.01);
}

// The case table checks what a press off the board does to an armed arrow. With
// FPowerUpNeedMouseUp false, the press disarms it to bpNone. With the flag true, the same press
// leaves it armed. In both cases the flag ends up true.
TEST_F(TEngineTest, ClickElsewhereDisarmsAPowerUp) {
  struct TCase {
    bool NeedMouseUp;
    TBoardPowerUpType Expected;
  };
  for (const TCase c : {TCase{false, bpNone}, TCase{true, bpArrow}}) {
    SCOPED_TRACE(c.NeedMouseUp);
    Start(BoardSemLinhas(), mmSwap);
    TBoard& board = Driver.Board();
    board.FActivePowerup = bpArrow;
    board.FPowerUpNeedMouseUp = c.NeedMouseUp;
    // Hovering does not disarm it; the click does, and then a release is awaited.
    Driver.Move({2000, 2000});
    EXPECT_EQ(board.FActivePowerup, bpArrow);
    Driver.Press({2000, 2000});
    EXPECT_EQ(board.FActivePowerup, c.Expected);
    EXPECT_TRUE(board.FPowerUpNeedMouseUp);
  }
}

// Selects (2,2) with a click, then arms a bomb. One Step later the selection is expected to be
// cleared.
TEST_F(TEngineTest, ArmedPowerUpKeepsNothingSelected) {
  Start(BoardSemLinhas(), mmSwap);
  Driver.Click(Driver.Centre({2, 2}));
  ASSERT_EQ(Driver.Board().FTabSelecionado, TabAt({2, 2}));
  Driver.Board().FActivePowerup = bpBomb;
  Driver.Board().FPowerUpNeedMouseUp = true;
  Driver.Step();
  EXPECT_EQ(Driver.Board().FTabSelecionado, nullptr);
}

// Cell (2,2) has Tipo1 1 in every case. Swap mode shows kind 1 even with TipoPopChain 2. Pop and
// chain modes use a positive TipoPopChain (2, 3) and fall back to Tipo1 for 0 and -1. The token's
// pattern must be "token" followed by the chosen kind.
TEST_F(TEngineTest, PlayModeChoosesEachTokensKind) {
  struct TCase {
    TMatchMode Mode;
    int32_t TipoPopChain;
    int32_t Expected;
  };
  const TCase cases[] = {{mmSwap, 2, 1}, {mmPop, 2, 2}, {mmChain, 3, 3}, {mmPop, 0, 1}, {mmChain, -1, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Mode) << " " << c.TipoPopChain);
    TLevelSpec level = LevelFromRows(BoardSemLinhas());
    level.At(2, 2).Tipo1 = 1;
    level.At(2, 2).TipoPopChain = c.TipoPopChain;
    Start(level, c.Mode);
    EXPECT_EQ(Driver.Board().FMatchMode, c.Mode);
    EXPECT_EQ(Driver.Kind({2, 2}), c.Expected);
    const auto& token = dynamic_cast<const TBoardToken&>(*ObjectAt({2, 2}));
    EXPECT_EQ(token.FPatternIndex, Driver.Board().PatternIndex("token" + std::to_string(c.Expected)));
  }
}

// (1,1) is chained with "chain1", and (4,5) holds a padlock without a token. Swap mode refuses
// focus to the chained cell, while pop and chain modes give it. The padlock and the outer-ring
// cell (0,0) never get focus. FMouseInside is still expected on every hovered tab.
TEST_F(TEngineTest, FocusFollowsTheCursorOverOpenCells) {
  TLevelSpec level = LevelFromRows(BoardSemLinhas());
  level.At(1, 1).Preso = "chain1";
  level.At(4, 5).Tipo = btPadLock;
  level.At(4, 5).PadLockIndex = 1;
  level.At(4, 5).ClassName = "NoToken";
  struct TCase {
    TMatchMode Mode;
    TCell Cell;
    bool Focused;
  };
  const TCase cases[] = {
      {mmSwap, {2, 2}, true},  {mmSwap, {1, 1}, false}, {mmPop, {1, 1}, true},
      {mmChain, {1, 1}, true}, {mmSwap, {4, 5}, false}, {mmSwap, {0, 0}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Mode) << " (" << c.Cell.Column << "," << c.Cell.Row << ")");
    Start(level, c.Mode);
    Driver.Move(Driver.Centre(c.Cell));
    EXPECT_EQ(Driver.Board().FTabEmFoco, c.Focused ? TabAt(c.Cell) : nullptr);
    EXPECT_TRUE(TabAt(c.Cell)->FMouseInside);
  }
}

}  // namespace
}  // namespace match3_test
