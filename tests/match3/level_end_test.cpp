// The end of a level: objective counters and their displayed counts, the completion at rest, the time limit
// of timed play, the completion's bonus, awards and what the profile receives, and the score pop-ups.
#include "game/match3/BoardScoreBonus.h"
#include "game/progress/game_player.h"
#include "rules_fixture.h"

#include <cfloat>
#include <cstdint>
#include <functional>
#include <limits>

namespace match3_test {
namespace {

// A line of three 1s on row 5 once (3, 4) is swapped down; nothing refills.
const std::vector<std::string> kLinhaDeUns = {"#######", "#.....#", "#23423#", "#34234#",
                                              "#42142#", "#11324#", "#######"};

// Awards the profile earns, in order.
struct TAwardRecorder : TPlayerAwardListener {
  // Keeps only the award's name. The pattern and delay are ignored.
  void AwardEarned(const std::string& award, const std::string& /*pattern*/, float /*delay*/) override { Awards.push_back(award); }
  std::vector<std::string> Awards;
};

class TLevelEndTest : public TRulesTest {
 protected:
  // Breaks the token's prison stage by stage, as matches beside nothing would, letting each break's 2 s pass
  // so the token is not cleared outright.
  void Liberta(TCell cell) {
    // Stops as soon as Preso() turns false. Each hit is followed by 2.1 s, just over the 2 s
    // break. The cap of 10 hits ends the loop if the prison never goes.
    for (int32_t hit = 0; hit < 10 && TokenAt(cell)->Preso(); ++hit) {
      TokenAt(cell)->FazMatch(false);
      Driver.Wait(2.1f);
    }
  }
  // Calls Quebra with no wait between hits. It stops when the cell holds no TBoardTokenQuebra or
  // the obstacle is flagged Kill, with a cap of 10 hits.
  void QuebraAteSumir(TCell cell) {
    for (int32_t hit = 0; hit < 10; ++hit) {
      auto* obstaculo = dynamic_cast<TBoardTokenQuebra*>(ObjectAt(cell));
      if (obstaculo == nullptr || obstaculo->Kill) return;
      obstaculo->Quebra();
    }
  }

  // The recorder is attached here, but the driver gets the profile only in tests that call
  // SetPlayer.
  TLevelEndTest() { Player.SetAwardListener(&Awards); }

  // A level whose only objective is the one the test sets.
  static TLevelSpec SemObjetivos(TLevelSpec level) {
    level.Needs = {};
    return level;
  }
  // The line of 1s, with a need of tokens of the first slot only (the test gives the slot its kind).
  static TLevelSpec ComTokens(int32_t need) {
    TLevelSpec level = SemObjetivos(SemRefill(kLinhaDeUns));
    // The need is set on the line of 1s that SemRefill keeps from refilling.
    level.Needs[2] = need;
    return level;
  }
  TBoardObjective& Objective() { return Driver.Board().FBoardObjective; }
  // The sprite is still in the board's list.
  bool NaLista(const bslCSprite2D* sprite) const {
    // Scans the board's FCount sprites and compares pointers. It never dereferences the sprite, so
    // a freed one is simply not found.
    const bslCSEngine2D& sprites = Driver.Board().FBoardSprites;
    for (int32_t i = 0; i < sprites.FCount; ++i)
      if (sprites.GetSprite(i) == sprite) return true;
    return false;
  }
  // Steps until the level is won; false when maxFrames pass first.
  bool RunUntilWon(int32_t maxFrames = 1200) {
    // Gives up after maxFrames steps (1200 by default) and then reports false.
    for (int32_t i = 0; i < maxFrames && Driver.LevelEnd() != TMatch3Driver::TLevelEnd::Won; ++i) Driver.Step();
    return Driver.LevelEnd() == TMatch3Driver::TLevelEnd::Won;
  }
  int32_t Count(const std::string& sound) const {
    int32_t n = 0;
    // Counts only sounds recorded since Start cleared the list.
    for (const auto& s : Driver.Sounds()) n += s.Name == sound ? 1 : 0;
    return n;
  }

  TPlayer Player{"Tester"};
  TAwardRecorder Awards;
};

// Each case edits the level in Prepara before Start and acts once in Age. After a 4 s wait and
// rest, it reads the counter picked by the pointer-to-member Contador.
TEST_F(TLevelEndTest, EveryObjectiveCounterGrowsFromItsSource) {
  struct TCase {
    const char* Name;
    std::function<void(TLevelSpec&)> Prepara;
    std::function<void()> Age;
    int32_t TBoardObjective::*Contador;
    int32_t Esperado;
  };
  // Returns a fresh closure per cell, so each table entry can hold its own std::function<void()>.
  const auto quebraAteSumir = [this](TCell cell) { return [this, cell] { QuebraAteSumir(cell); }; };
  const auto libertaPrisao = [this] { Liberta({2, 3}); };
  const std::vector<TCase> cases = {
      {"freed tokens of the first kind", [](TLevelSpec&) {},
       [this] {
         // Index 1 ties the first token counter to the 1s, so the swap's line of three 1s should
         // count 3.
         Objective().FToken1Index = 1;
         Driver.Swap({3, 4}, TDirection::Down);
       },
       &TBoardObjective::FToken1, 3},
      {"freed tokens of the third kind", [](TLevelSpec&) {},
       [this] {
         Objective().FToken3Index = 1;
         Driver.Swap({3, 4}, TDirection::Down);
       },
       &TBoardObjective::FToken3, 3},
      {"a gold tile", [](TLevelSpec& l) { l.At(2, 3).TokenSpecial = 1; },
       [this] { TokenAt({2, 3})->FazMatch(false); }, &TBoardObjective::FSpecialToken, 1},
      {"a chest at the bottom",
       [](TLevelSpec& l) {
         // (5,5) is the bottom-right playfield cell. Left empty at the start with a chest, it
         // should count one chest, with nothing done in Age.
         TCellSpec& cell = l.At(5, 5);
         cell.ClassName = "NoToken";
         cell.EmptyAtStart = true;
         cell.Chests[0] = true;
       },
       [] {}, &TBoardObjective::FChests, 1},
      {"ice", [](TLevelSpec& l) { l.At(2, 3).Preso = "ice1"; }, libertaPrisao, &TBoardObjective::FIce, 1},
      {"a chain", [](TLevelSpec& l) { l.At(2, 3).Preso = "chain1"; }, libertaPrisao, &TBoardObjective::FChain, 1},
      {"a box", [](TLevelSpec& l) { l.At(2, 3).ClassName = "TBoardBox"; }, quebraAteSumir({2, 3}),
       &TBoardObjective::FBox, 1},
      {"a box-bomb is no box", [](TLevelSpec& l) { l.At(2, 3).ClassName = "TBoardBoxBomb"; }, quebraAteSumir({2, 3}),
       &TBoardObjective::FBox, 0},
      {"a rock", [](TLevelSpec& l) { l.At(2, 3).ClassName = "TBoardRock"; }, quebraAteSumir({2, 3}),
       &TBoardObjective::FRock, 1},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    TLevelSpec level = SemRefill(kLinhaDeUns);
    test.Prepara(level);
    Start(level, mmSwap);
    test.Age();
    // The wait covers the 2.1 s pauses between prison breaks before the board is run to rest.
    Driver.Wait(4);
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_EQ(Objective().*test.Contador, test.Esperado);
  }
}

// The frame listener records the frame the displayed count FToken1Anim first reaches 3 and the
// frame the status first leaves lsPlaying. It also notes whether lsCompletedWaitingStopEverything
// was ever seen, and sums rest time from that count until lsCompleted.
TEST_F(TLevelEndTest, TheObjectivesCompleteWhenTheLastDisplayedCountReachesItsNeedAndTheLevelAfterOneSecondOfRest) {
  Start(ComTokens(3), mmSwap);
  Objective().FToken1Index = 1;
  // With 2 already counted and shown, any token from the swap meets the need of 3.
  Objective().FToken1 = Objective().FToken1Anim = 2;  // two collected and shown before
  TBoard& board = Driver.Board();
  int32_t frame = 0, frameContagem = -1, frameEstado = -1, frameGanhou = -1;
  float repouso = 0;
  bool esperou = false;
  Driver.SetFrameListener([&] {
    ++frame;
    if (frameGanhou >= 0) return;
    if (frameContagem < 0 && Objective().FToken1Anim >= 3) frameContagem = frame;
    if (frameEstado < 0 && board.FLevelStatus != lsPlaying) frameEstado = frame;
    esperou = esperou || board.FLevelStatus == lsCompletedWaitingStopEverything;
    if (board.FLevelStatus == lsCompleted) frameGanhou = frame;
    else if (frameContagem >= 0 && board.TaTudoParado()) repouso += Driver.FrameTime();
  });
  Driver.Wait(2);  // at rest, one token short: play goes on
  EXPECT_EQ(Driver.LevelEnd(), TMatch3Driver::TLevelEnd::Playing);
  Driver.Swap({3, 4}, TDirection::Down);
  ASSERT_TRUE(RunUntilWon());
  // The count reached 3 while the column above the line was still to fall: play went on in the waiting
  // state until everything stopped, and the level ended after one second of rest.
  EXPECT_EQ(frameEstado, frameContagem);
  EXPECT_TRUE(esperou);
  EXPECT_EQ(Driver.Statistics().FMatchs, 1);
  // Rest is summed in whole frames, so the second may fall one frame short or run up to two frames
  // over.
  EXPECT_GE(repouso, 1.0f - Driver.FrameTime());
  EXPECT_LE(repouso, 1.0f + 2 * Driver.FrameTime());
}

// With no needs, 0.8 s of rest is not enough, and 1.2 s wins. The win gives one completion with
// bonus 0, the jingle and one save.
TEST_F(TLevelEndTest, ALevelWithoutNeedsIsCompletedAfterOneSecondOfRest) {
  TLevelSpec level = SemObjetivos(SemRefill(kLinhaDeUns));
  Start(level, mmSwap);
  ASSERT_TRUE(Driver.RunUntilRest());
  Driver.Wait(0.8f);
  EXPECT_EQ(Driver.LevelEnd(), TMatch3Driver::TLevelEnd::Playing);
  Driver.Wait(0.4f);
  EXPECT_EQ(Driver.LevelEnd(), TMatch3Driver::TLevelEnd::Won);
  ASSERT_EQ(Driver.Completions().size(), 1u);
  EXPECT_EQ(Driver.Completions()[0].Bonus, 0);
  EXPECT_TRUE(Driver.Played("sfx-level-finished-jingle"));
  EXPECT_EQ(Driver.Saves(), 1);
}

// The 0.6 s of rest before the swap is lost once the board moves. After the new rest, 0.8 s still
// plays on, and 1.1 s wins.
TEST_F(TLevelEndTest, TheSecondOfRestStartsAgainWhenTheBoardMoves) {
  Start(SemObjetivos(SemRefill(kLinhaDeUns)), mmSwap);
  ASSERT_TRUE(Driver.RunUntilRest());
  Driver.Wait(0.6f);
  Driver.Swap({3, 4}, TDirection::Down);  // the line clears and the column above falls
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Driver.Board().FLevelStatus, lsCompletedWaitingStopEverything);
  Driver.Wait(0.8f);
  EXPECT_EQ(Driver.LevelEnd(), TMatch3Driver::TLevelEnd::Playing);
  Driver.Wait(0.3f);
  EXPECT_EQ(Driver.LevelEnd(), TMatch3Driver::TLevelEnd::Won);
  EXPECT_EQ(Driver.Statistics().FMatchs, 1);
}

// Ice need is 5, with three iced tokens. After two are freed the counter reads 2 and play goes on.
// Once the third breaks it reads 3, and 0.55 s later it reads the full 5.
TEST_F(TLevelEndTest, AnObstacleNeedTheBoardCanNoLongerServeIsGivenOnceTheLastOneIsGone) {
  // Ice need 5, three iced tokens on the board.
  TLevelSpec level = SemObjetivos(SemRefill(kLinhaDeUns));
  level.Needs[4] = 5;
  for (const TCell cell : {TCell{1, 2}, TCell{2, 3}, TCell{5, 4}}) level.At(cell.Column, cell.Row).Preso = "ice1";
  Start(level, mmSwap);
  Liberta({1, 2});
  Liberta({2, 3});
  Driver.Wait(1.5f);
  EXPECT_EQ(Objective().FIce, 2);  // one prison left: the need can still be served
  EXPECT_EQ(Driver.LevelEnd(), TMatch3Driver::TLevelEnd::Playing);
  TokenAt({5, 4})->FazMatch(false);
  Driver.Wait(2.1f);
  TokenAt({5, 4})->FazMatch(false);
  Driver.Step();
  EXPECT_EQ(Objective().FIce, 3);
  Driver.Wait(0.55f);
  EXPECT_EQ(Objective().FIce, 5);
  EXPECT_TRUE(RunUntilWon());
}

// Drives TBoardObjective alone, with step sizes from 1/60 s up to 0.3 s. The 0.25 s and 0.125 s
// steps land the displayed count exactly on the need. Each objective reaching its need must play
// one "sfx-task-complete". The displayed count stops at the need 3, even though FToken1 is later
// raised to 7.
TEST_F(TLevelEndTest, TheTaskSoundPlaysOnceWhenTheDisplayedCountReachesTheNeed) {
  // Frame times that land the displayed count exactly on the need must not lose the sound.
  for (const float dt : {1.0f / 60, 0.25f, 0.125f, 0.3f}) {
    SCOPED_TRACE(dt);
    TBoardObjective objective;
    objective.FToken1Need = 3;
    objective.FIceNeed = 2;
    objective.FToken1 = 3;
    std::vector<std::string> sons;
    const auto sfx = [&sons](const std::string& name) { sons.push_back(name); };
    for (float t = 0; t < 2; t += dt) objective.doMove(dt, sfx);
    EXPECT_EQ(sons, std::vector<std::string>{"sfx-task-complete"});
    EXPECT_EQ(objective.FToken1Anim, 3);
    // More tokens than the need, and the second objective reached: one sound each.
    objective.FToken1 = 7;
    objective.FIce = 2;
    for (float t = 0; t < 2; t += dt) objective.doMove(dt, sfx);
    EXPECT_EQ(sons, (std::vector<std::string>{"sfx-task-complete", "sfx-task-complete"}));
    // GetCompleted reads statistics through the callable, given default-constructed statistics
    // here.
    EXPECT_TRUE(objective.GetCompleted([] { return TBoardStatistics{}; }));
  }
}

// In play the need is 2, and the line clears three 1s, so FToken1 ends at 3 while the sound plays
// once.
TEST_F(TLevelEndTest, TheTaskSoundPlaysOnceInPlay) {
  Start(ComTokens(2), mmSwap);
  Objective().FToken1Index = 1;
  Driver.Swap({3, 4}, TDirection::Down);
  ASSERT_TRUE(RunUntilWon());
  Driver.Wait(2);
  EXPECT_EQ(Objective().FToken1, 3);
  EXPECT_EQ(Count("sfx-task-complete"), 1);
}

// With a 120 s limit, gmTimed ends in TimeOver at exactly 120 s with "formTimeOver" shown.
// gmRelaxed keeps playing past 129 s.
TEST_F(TLevelEndTest, TimedPlayStopsAtTheLevelTime) {
  struct TCase {
    TGameMode Mode;
    TMatch3Driver::TLevelEnd Fim;
    float Tempo;
    std::vector<std::string> Forms;
  };
  const TCase cases[] = {{gmTimed, TMatch3Driver::TLevelEnd::TimeOver, 120, {"formTimeOver"}},
                         {gmRelaxed, TMatch3Driver::TLevelEnd::Playing, 0, {}}};
  for (const TCase& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.Mode));
    Player.SetGameMode(test.Mode);
    Driver.SetPlayer(&Player);
    TLevelSpec level = SemRefill(kLinhaDeUns);
    level.LevelTime = 120;
    Driver.SetFrameTime(0.05f);
    Start(level, mmSwap);
    // Subtracts the time played during Start, so the wait ends 0.5 s short of the limit.
    Driver.Wait(119.5f - Driver.PlayedTime());
    EXPECT_EQ(Driver.LevelEnd(), TMatch3Driver::TLevelEnd::Playing);
    EXPECT_TRUE(Driver.Forms().empty());
    Driver.Wait(10);
    EXPECT_EQ(Driver.LevelEnd(), test.Fim);
    EXPECT_EQ(Driver.Forms(), test.Forms);
    if (test.Fim == TMatch3Driver::TLevelEnd::TimeOver) {
      EXPECT_EQ(Driver.PlayedTime(), test.Tempo);
      // Needs met after the time ran out do not win the level.
      Objective().FToken1Need = 0;
      Driver.Wait(3);
      EXPECT_EQ(Driver.LevelEnd(), TMatch3Driver::TLevelEnd::TimeOver);
      EXPECT_EQ(Driver.Forms(), test.Forms);
    } else {
      EXPECT_GT(Driver.PlayedTime(), 129);
    }
  }
}

// "award11" is given for 59 s and 59.99 s but not for 60 s. Below 60 s counts, and 60 s itself
// does not.
TEST_F(TLevelEndTest, ALevelCompletedInLessThanSixtySecondsGivesTheSpeedAward) {
  const std::pair<float, bool> cases[] = {{59.0f, true}, {59.99f, true}, {60.0f, false}, {75.0f, false}};
  for (const auto& [tempo, premio] : cases) {
    SCOPED_TRACE(tempo);
    TPlayer player("Tester");
    TAwardRecorder awards;
    player.SetAwardListener(&awards);
    Driver.SetPlayer(&player);
    Start(SemRefill(kLinhaDeUns), mmSwap);
    // Calling CompletouLevel directly skips the second of rest.
    Driver.Board().FPlayLevelStatistics.FTime = tempo;
    Driver.Board().CompletouLevel();
    EXPECT_EQ(player.SpeedofLight(), premio);
    EXPECT_EQ(awards.Awards, premio ? std::vector<std::string>{"award11"} : std::vector<std::string>{});
  }
}

// With swap and pop already used and 18 levels in a row, the swap level earns only award11. The
// chain level adds award8 and award6, as the profile has then used every mode and reached 20 in a
// row. The pop level adds nothing.
TEST_F(TLevelEndTest, LevelsCompletedInAllThreeModesAndTwentyInARunGiveTheirAwards) {
  Driver.SetPlayer(&Player);
  Player.SetUsouSwap(true);
  Player.SetUsouPop(true);
  Driver.SetLevelsInARow(18);
  const TMatchMode modes[] = {mmSwap, mmChain, mmPop};
  const std::vector<std::string> esperados[] = {{"award11"}, {"award11", "award8", "award6"},
                                                 {"award11", "award8", "award6"}};
  for (size_t i = 0; i < std::size(modes); ++i) {
    Start(SemRefill(kLinhaDeUns), modes[i]);
    Driver.Board().CompletouLevel();
    EXPECT_EQ(Awards.Awards, esperados[i]) << i;
  }
  EXPECT_TRUE(Player.UsouChain());
  EXPECT_TRUE(Player.NaturalAbility());
  EXPECT_TRUE(Player.SavingtheWorld());
}

// Worked numbers: 2 chests (3000) plus 37 gold tokens at 2 each (74) make 3074. 5 tiles at 20 make
// 100. 1 chest, 3 tiles and 10 tokens make 1500 + 60 + 20. GoldKinds comes back in ascending
// order: {2,7}.
TEST_F(TLevelEndTest, TheBonusPaysChestsSpecialTilesAndGoldTokens) {
  struct TCase {
    int32_t Chests, Tiles;
    std::vector<std::pair<int32_t, int32_t>> Tokens;  // kind, tokens
    int64_t Bonus;
    std::vector<int32_t> Kinds;
  };
  const TCase cases[] = {
      {2, 0, {{3, 37}}, 3074, {3}},
      {0, 5, {}, 100, {}},
      {1, 3, {{7, 4}, {2, 6}}, 1500 + 60 + 20, {2, 7}},
      {0, 0, {}, 0, {}},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Bonus);
    TPlayer player("Tester");
    player.SetGold(100);
    player.SetScore(1000);
    player.SetLevel(7);
    Driver.SetPlayer(&player);
    Start(SemRefill(kLinhaDeUns), mmSwap);
    TBoard& board = Driver.Board();
    Objective().FChests = test.Chests;
    Objective().FSpecialToken = test.Tiles;
    for (const auto& [kind, n] : test.Tokens) board.FPlayLevelStatistics.AdicionaTokensGold(kind, n);
    board.FPlayLevelStatistics.FGold = 40;
    board.FPlayLevelStatistics.FScore = 249.6f;
    board.CompletouLevel();
    ASSERT_EQ(Driver.Completions().size(), 1u);
    const TLevelResults& r = Driver.Completions()[0];
    EXPECT_EQ(r.Bonus, test.Bonus);
    EXPECT_EQ(r.GoldKinds, test.Kinds);
    // The score of 249.6 is rounded to 250 in the results. The profile still gains the unrounded
    // 249.6.
    EXPECT_EQ(r.Score, 250);
    EXPECT_EQ(r.PlayerGold, 100);
    EXPECT_EQ(r.Progress, 7);
    EXPECT_EQ(player.Gold(), 100 + test.Bonus);
    EXPECT_FLOAT_EQ(player.Score(), 1000 + 249.6f);
    EXPECT_EQ(player.Level(), 8);
    EXPECT_EQ(Driver.Gold(), 40 + test.Bonus);
    EXPECT_EQ(Driver.Score(), 0);
  }
}

// The completion is seen three times: RunUntilWon and two direct calls. Payment happens once: 10
// gold + 1500 for the chest gives 1510. There is one result, one save and one jingle.
TEST_F(TLevelEndTest, TheProfileIsPaidOnceWhenTheCompletionIsSeenTwice) {
  Player.SetGold(10);
  Driver.SetPlayer(&Player);
  Start(SemObjetivos(SemRefill(kLinhaDeUns)), mmSwap);
  Objective().FChests = 1;
  Driver.Board().FPlayLevelStatistics.FScore = 70;
  ASSERT_TRUE(RunUntilWon());
  Driver.Board().CompletouLevel();
  Driver.Wait(3);
  Driver.Board().CompletouLevel();
  EXPECT_EQ(Player.Gold(), 1510);
  EXPECT_EQ(Player.Score(), 70);
  EXPECT_EQ(Player.Level(), 2);
  EXPECT_EQ(Driver.Completions().size(), 1u);
  EXPECT_EQ(Driver.Saves(), 1);
  EXPECT_EQ(Count("sfx-level-finished-jingle"), 1);
}

// Gold and level at their int32 limits, and score at FLT_MAX, stay at those limits after
// completion instead of wrapping. The level's gold and the chests' 3000 likewise stop at the int32
// limit.
TEST_F(TLevelEndTest, AProfileAtItsLimitsStopsThereInsteadOfWrapping) {
  Player.SetGold(std::numeric_limits<int32_t>::max() - 10);
  Player.SetScore(FLT_MAX);
  Player.SetLevel(std::numeric_limits<int32_t>::max());
  Driver.SetPlayer(&Player);
  Start(SemRefill(kLinhaDeUns), mmSwap);
  Objective().FChests = 2;
  Driver.Board().FPlayLevelStatistics.FGold = std::numeric_limits<int32_t>::max() - 5;
  Driver.Board().FPlayLevelStatistics.FScore = FLT_MAX;
  Driver.Board().CompletouLevel();
  EXPECT_EQ(Player.Gold(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Player.Score(), FLT_MAX);
  EXPECT_EQ(Player.Level(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Driver.Gold(), std::numeric_limits<int32_t>::max());
}

// Awards waiting stretch the results window's delay from 2.5 s to 10.5 s and push the first award
// back by 2 s.
TEST_F(TLevelEndTest, AwardsWaitingHoldTheWindowAndTheFirstAwardBack) {
  for (const bool esperando : {false, true}) {
    SCOPED_TRACE(esperando);
    Driver.SetAwardsWaiting(esperando);
    Start(SemRefill(kLinhaDeUns), mmSwap);
    const float antes = Driver.FirstAwardDelay();
    Driver.Board().CompletouLevel();
    ASSERT_EQ(Driver.Completions().size(), 1u);
    EXPECT_EQ(Driver.Completions()[0].WindowDelay, esperando ? 10.5f : 2.5f);
    EXPECT_EQ(Driver.FirstAwardDelay() - antes, esperando ? 2.0f : 0.0f);
  }
}

// 0.3 s after completion, the tab at the fade origin is below alpha 200 while (1,1) is still 255.
// By 1.8 s every tab is at 0.
TEST_F(TLevelEndTest, CompletionVanishesTheCellsInAWaveFromTheAppearOrigin) {
  Start(SemRefill(kLinhaDeUns), mmSwap);
  TBoard& board = Driver.Board();
  board.CompletouLevel();
  Driver.Wait(0.3f);
  // The origin is fading while the far corner still waits.
  const TBoardTab& origem = *TabAt({board.OrigemFadeColuna, board.OrigemFadeLinha});
  const TBoardTab& canto = *TabAt({1, 1});
  EXPECT_LT(origem.FAlpha, 200);
  EXPECT_EQ(canto.FAlpha, 255);
  Driver.Wait(1.5f);
  for (const auto& coluna : board.FTabs)
    for (const TBoardTab* tab : coluna) EXPECT_EQ(tab->FAlpha, 0);
}

// AdicionaScore(30, kind, 100, 200) scores 30 for kinds 1 to 3. Kinds 4 and 5 show the pop-up
// without scoring. Kind 0 does neither. A negative Subida means the pop-up sinks.
TEST_F(TLevelEndTest, PopUpsOfGoldShowWithoutScoring) {
  struct TCase {
    int32_t Kind;
    float Score;
    bool PopUp;
    float Subida;  // pixels per second
    float Vida;    // seconds
  };
  const TCase cases[] = {{1, 30, true, 10, 1}, {2, 30, true, 20, 2},    {3, 30, true, 30, 3},
                         {4, 0, true, -20, 2}, {5, 0, true, 35, 3.5f}, {0, 0, false, 0, 0}};
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Kind);
    Start(SemRefill(kLinhaDeUns), mmSwap);
    TBoard& board = Driver.Board();
    const int32_t antes = board.FBoardSprites.FCount;
    board.AdicionaScore(30, test.Kind, 100, 200);
    EXPECT_EQ(Driver.Score(), test.Score);
    if (!test.PopUp) {
      EXPECT_EQ(board.FBoardSprites.FCount, antes);
      continue;
    }
    // The new pop-up is appended, so it sits at the old sprite count.
    auto* popUp = dynamic_cast<TScoreBonus*>(board.FBoardSprites.GetSprite(antes));
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->Layer, 10);
    EXPECT_EQ(popUp->FText, "+30");
    const float y0 = popUp->FY;
    Driver.Wait(0.5f);
    // After 0.5 s the pop-up should have moved Subida × 0.5 pixels, within 5% of its speed.
    EXPECT_NEAR(y0 - popUp->FY, test.Subida * 0.5f, std::abs(test.Subida) * 0.05f);
    // The total wait is 0.5 + (Vida − 0.6), which stops 0.1 s before the pop-up's life ends. The
    // 0.2 s wait after it passes that end.
    Driver.Wait(test.Vida - 0.6f);
    EXPECT_TRUE(NaLista(popUp));  // alive until its time is up
    Driver.Wait(0.2f);
    EXPECT_FALSE(NaLista(popUp));
  }
}

}  // namespace
}  // namespace match3_test
