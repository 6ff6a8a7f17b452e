// Award checks of the profile's setters: thresholds, one announcement per award, the game saved.
#include "game/app/Game.h"
#include "game/progress/game_player.h"
#include "profile_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Each test gets a game whose award announcer collects announcements in FAwards, and a profile
// named Ann wired to that announcer.
class PlayerAwardsTest : public TSaveFolderTest {
 protected:
  // The game is declared before player because members are built in declaration order, and
  // player's initializer takes the address of the game's announcer.
  TGame game;
  TPlayer player = Heard("Ann");

  // A profile whose awards the game hears of, as the profiles its player control makes active.
  TPlayer Heard(const char* name) {
    TPlayer heard(name);
    // The profile keeps only this pointer, so the game must outlive the profile.
    heard.SetAwardListener(&game.FAwardAnnouncer);
    return heard;
  }

  // An earned award makes the game write config.dat into the save folder, so the file's presence
  // shows the game was saved.
  bool GameSaved() const { return std::filesystem::exists(SaveGameFolder + "config.dat"); }
};

TEST_F(PlayerAwardsTest, EachCountingSetterAnnouncesItsAwardOnceAtItsThreshold) {
  struct TCase {
    const char* award;
    const char* pattern;
    std::function<void(TPlayer&, float)> set;
    std::function<bool(const TPlayer&)> flag;
    float threshold;
    float below;
  };
  const TCase cases[] = {
      {"award5", "chest", [](TPlayer& p, float v) { p.SetChestCollected(int32_t(v)); },
       [](const TPlayer& p) { return p.ChestCollector(); }, 10, 9},
      {"award1", "bag", [](TPlayer& p, float v) { p.SetGoldenTilesCollected(int32_t(v)); },
       [](const TPlayer& p) { return p.GoldenTilesCollector(); }, 2000, 1999},
      {"award3", "shield", [](TPlayer& p, float v) { p.SetMatchs(int32_t(v)); },
       [](const TPlayer& p) { return p.MatchMaker(); }, 2000, 1999},
      {"award2", "seal", [](TPlayer& p, float v) { p.SetScore(v); },
       [](const TPlayer& p) { return p.AMillionScore(); }, 1000000.0f, 999999.9f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.award);
    TPlayer ann = Heard("Ann");
    // The game lives across all cases, so its queue and its saved file are cleared for each one.
    game.FAwards.clear();
    std::filesystem::remove(SaveGameFolder + "config.dat");

    c.set(ann, c.below);
    EXPECT_FALSE(c.flag(ann));
    EXPECT_TRUE(game.FAwards.empty());
    EXPECT_FALSE(GameSaved());

    // Reaching the threshold exactly earns the award, with a pop-up delay of 1 for every counting
    // award.
    c.set(ann, c.threshold);
    EXPECT_TRUE(c.flag(ann));
    ASSERT_EQ(game.FAwards.size(), 1u);
    EXPECT_EQ(game.FAwards[0].Award, c.award);
    EXPECT_EQ(game.FAwards[0].Pattern, c.pattern);
    EXPECT_FLOAT_EQ(game.FAwards[0].Delay, 1.0f);
    EXPECT_TRUE(GameSaved());

    // Larger totals later, or a total falling back and rising again, announce nothing more.
    c.set(ann, c.threshold * 2);
    c.set(ann, c.below);
    c.set(ann, c.threshold);
    EXPECT_EQ(game.FAwards.size(), 1u);
  }
}

// The awards the level end, the power-ups and the kingdom detect: just short of the condition nothing
// happens, at it the award comes once with its picture and pop-up delay.
TEST_F(PlayerAwardsTest, EachEventAwardComesAtItsConditionOnceWithItsDelay) {
  struct TCase {
    const char* award;
    const char* pattern;
    float delay;
    std::function<void(TPlayer&)> shortOf;
    std::function<void(TPlayer&)> reach;
    std::function<bool(const TPlayer&)> flag;
  };
  // In these cases, a level time of 60 is too slow while 59.9 earns the award. Completions in swap
  // and pop modes alone do not give the crown, but a chain completion does. The hammer's delay is
  // 10 rather than 1.
  const TCase cases[] = {
      {"award6", "helmet", 1, [](TPlayer& p) { p.LevelsCompletedInARun(19); },
       [](TPlayer& p) { p.LevelsCompletedInARun(20); }, [](const TPlayer& p) { return p.SavingtheWorld(); }},
      {"award11", "dragon", 1, [](TPlayer& p) { p.LevelCompletedIn(60); },
       [](TPlayer& p) { p.LevelCompletedIn(59.9f); }, [](const TPlayer& p) { return p.SpeedofLight(); }},
      {"award8", "crown", 1,
       [](TPlayer& p) {
         p.LevelCompletedInMode(mmSwap);
         p.LevelCompletedInMode(mmPop);
         p.LevelCompletedInMode(mmSwap);
       },
       [](TPlayer& p) { p.LevelCompletedInMode(mmChain); }, [](const TPlayer& p) { return p.NaturalAbility(); }},
      {"award10", "bow", 1, [](TPlayer&) {}, [](TPlayer& p) { p.UsouOsQuatroPowerUps(); },
       [](const TPlayer& p) { return p.HiddenPowers(); }},
      {"award7", "hammer", 10, [](TPlayer&) {}, [](TPlayer& p) { p.AllBuildingsBuilt(); },
       [](const TPlayer& p) { return p.MasterofConstruction(); }},
      {"award12", "gloves", 1, [](TPlayer&) {}, [](TPlayer& p) { p.FirstBuildingCompleted(); },
       [](const TPlayer& p) { return p.JusttheStart(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.award);
    TPlayer ann = Heard("Ann");
    game.FAwards.clear();
    c.shortOf(ann);
    EXPECT_FALSE(c.flag(ann));
    EXPECT_TRUE(game.FAwards.empty());

    c.reach(ann);
    // Calling reach twice shows that the second call announces nothing.
    c.reach(ann);
    EXPECT_TRUE(c.flag(ann));
    ASSERT_EQ(game.FAwards.size(), 1u);
    EXPECT_EQ(game.FAwards[0].Award, c.award);
    EXPECT_EQ(game.FAwards[0].Pattern, c.pattern);
    EXPECT_FLOAT_EQ(game.FAwards[0].Delay, c.delay);
  }
}

// The flag travels with the profile file: a reloaded profile is not given the award again.
TEST_F(PlayerAwardsTest, AnAwardSavedWithTheProfileIsNotGivenAgainAfterLoading) {
  player.SetChestCollected(10);
  player.AllBuildingsBuilt();
  ASSERT_TRUE(player.Save());
  game.FAwards.clear();

  TPlayer reloaded = Heard("");
  // Loading restores the award flags, so repeating the chest and building events adds nothing.
  // Only the newly reached match total, award3, is announced.
  ASSERT_TRUE(reloaded.Load(player.FileName()));
  reloaded.SetChestCollected(11);
  reloaded.AllBuildingsBuilt();
  reloaded.SetMatchs(2000);
  ASSERT_EQ(game.FAwards.size(), 1u);
  EXPECT_EQ(game.FAwards[0].Award, "award3");
}

TEST_F(PlayerAwardsTest, AnAwardAlreadyHeldIsNotAnnouncedAgain) {
  // The flag is set directly, so reaching the match total finds the award already held. Nothing is
  // announced and the game is not saved.
  player.SetMatchMaker(true);
  player.SetMatchs(2500);
  EXPECT_TRUE(game.FAwards.empty());
  EXPECT_FALSE(GameSaved());
}

// Box 200, rock 150, ice 100, chain 80: any three of them do nothing.
TEST_F(PlayerAwardsTest, ObstacleAwardNeedsAllFourTotals) {
  using TSetter = void (TPlayer::*)(int32_t);
  struct TBreak {
    const char* name;
    TSetter set;
    int32_t threshold;
  };
  const TBreak breaks[] = {{"box", &TPlayer::SetBreakBox, 200},
                           {"rock", &TPlayer::SetBreakRock, 150},
                           {"ice", &TPlayer::SetBreakIce, 100},
                           {"chain", &TPlayer::SetBreakChain, 80}};
  for (const auto& last : breaks) {
    SCOPED_TRACE(last.name);
    TPlayer ann = Heard("Ann");
    game.FAwards.clear();
    // The other three totals are set far above their thresholds, so only the last one decides the
    // award.
    for (const auto& other : breaks)
      if (&other != &last) (ann.*other.set)(other.threshold * 3);
    (ann.*last.set)(last.threshold - 1);
    EXPECT_FALSE(ann.ThroughObstacles());
    EXPECT_TRUE(game.FAwards.empty());

    (ann.*last.set)(last.threshold);
    EXPECT_TRUE(ann.ThroughObstacles());
    ASSERT_EQ(game.FAwards.size(), 1u);
    EXPECT_EQ(game.FAwards[0].Award, "award4");
    EXPECT_EQ(game.FAwards[0].Pattern, "armor");

    (ann.*last.set)(last.threshold + 1);
    EXPECT_EQ(game.FAwards.size(), 1u);
  }
}

TEST_F(PlayerAwardsTest, AwardsQueueInTheOrderTheyAreEarned) {
  player.SetChestCollected(10);
  player.SetMatchs(2000);
  // Announcements queue in call order: chest before matches.
  ASSERT_EQ(game.FAwards.size(), 2u);
  EXPECT_EQ(game.FAwards[0].Award, "award5");
  EXPECT_EQ(game.FAwards[1].Award, "award3");
}

// The profiles a player control makes active, created or loaded, announce their awards to its listener.
TEST_F(PlayerAwardsTest, TheActiveProfileIsHeardWhetherCreatedOrLoaded) {
  TPlayerControl control;
  // The control passes its listener to each profile it makes active.
  control.SetAwardListener(&game.FAwardAnnouncer);
  control.CreatePlayer("Ann");
  control.ActivePlayer()->SetChestCollected(10);
  ASSERT_EQ(game.FAwards.size(), 1u);
  EXPECT_EQ(game.FAwards[0].Award, "award5");

  ASSERT_TRUE(control.Save());
  const std::string fileName = control.ActivePlayer()->FileName();
  // Creating Bob and then loading Ann's file checks that a loaded profile is wired to the listener
  // as well.
  control.CreatePlayer("Bob");
  ASSERT_TRUE(control.Load(fileName));
  control.ActivePlayer()->SetMatchs(2000);
  ASSERT_EQ(game.FAwards.size(), 2u);
  EXPECT_EQ(game.FAwards[1].Award, "award3");
}

TEST(PlayerAwardsWithoutListener, FlagIsStillSet) {
  // The test asserts that there is no global Game, then checks that the setter still sets the flag
  // with no one listening.
  ASSERT_EQ(Game, nullptr);
  TPlayer player("Ann");
  player.SetChestCollected(10);
  EXPECT_TRUE(player.ChestCollector());
}

}  // namespace
