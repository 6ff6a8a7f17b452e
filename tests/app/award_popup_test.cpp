// The award queue and its pop-up, as the build makes the window, on a real extended engine: one pop-up at
// a time after its delay, sliding in and out, and nothing while a level is being played.
#include "engine/gui/jwlGuiLabel.h"
#include "engine/gui/jwlGuiTagTable.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/graphics/jwlImageList.h"
#include "game/app/Game_Awards.h"
#include "game/match3/Board.h"
#include "game/match3/Match3Engine.h"
#include "game_with_screen.h"
#include "lua_events_world.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr float kFrame = 0.25f;  // exact in binary, so the countdowns land where the test says

class AwardPopUp : public ::testing::Test {
 protected:
  AwardPopUp() {
    EXPECT_TRUE(Engine.LoadFromFile(TLuaEventsWorld::kGuiFolder + "formAwardUnlocked.jwlgui", false));
    Engine.Init(true);
    Tags.Add("award5name", "Chest Collector");
    Tags.Add("award5objective", "Open 10 chests.");
    Tags.Add("award3name", "Match Maker");
  }

  TJWLControl& Control(const std::string& name) {
    TJWLControl* control = Engine.ComponentByName(name);
    if (!control) throw std::runtime_error("no control " + name);
    return *control;
  }
  std::string Caption(const std::string& label) { return dynamic_cast<TJWLLabel&>(Control(label)).Caption(); }
  bool Shown() { return Control("formAwardUnlocked").Visible() && Control("formAwardUnlocked").Alpha() > 0; }

  // One game frame: the queue, then the engine that draws the pop-up.
  void Frame() {
    UpdateAwardQueue(Awards, kFrame, TAwardShow{&Engine, &Tags});
    Engine.Update(kFrame);
    Clock += kFrame;
  }
  // Frames until the title reads name; the time it took, or -1 after a minute.
  float UntilTitle(const std::string& name) {
    const float start = Clock;
    while (Caption("auName") != name) {
      if (Clock - start > 60) return -1;
      Frame();
    }
    return Clock - start;
  }

  TJWLGuiEngineEX Engine;
  jwlTagTable::TJWLGuiTranslations Tags;
  TAwardList Awards;
  float Clock = 0;
};

TEST_F(AwardPopUp, AwardsEarnedTogetherAreShownOneAfterTheOther) {
  Awards.push_back({"award5", "chest", 1});
  Awards.push_back({"award3", "shield", 1});
  EXPECT_FALSE(Shown());

  EXPECT_FLOAT_EQ(UntilTitle("Chest Collector"), 1.0f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Caption("auDescription"), "Open 10 chests.");
  ASSERT_EQ(Awards.size(), 2u);

  // The first keeps the queue ten seconds after its pop-up; only then does the second count down its own.
  while (Awards.size() == 2 && Clock < 30) Frame();
  EXPECT_FLOAT_EQ(Clock, 1.0f + 10.0f + kFrame);
  EXPECT_EQ(Awards.front().Award, "award3");
  EXPECT_FLOAT_EQ(UntilTitle("Match Maker"), 1.0f);
  // A tag missing from the table shows as itself.
  EXPECT_EQ(Caption("auDescription"), "award3objective");

  while (!Awards.empty() && Clock < 60) Frame();
  EXPECT_TRUE(Awards.empty());
}

// A countdown of whole frames ends exactly on zero; the award must still be shown before it leaves.
TEST_F(AwardPopUp, CountdownEndingExactlyOnZeroStillShowsThePopUp) {
  Awards.push_back({"award5", "chest", 4 * kFrame});
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(Caption("auName"), "Chest Collector");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Awards.size(), 1u);
}

TEST_F(AwardPopUp, WindowSlidesInToTheCentreStaysAndSlidesOut) {
  TJWLControl& window = Control("formAwardUnlocked");
  const float top = window.Top(), width = window.Width();
  const float outside = -width - 50, centred = 512 - width / 2;
  Awards.push_back({"award5", "chest", kFrame});
  Frame();
  ASSERT_TRUE(Shown());
  EXPECT_LT(window.Left(), centred);

  const float announced = Clock;
  while (Clock - announced < 2 + kFrame) Frame();
  EXPECT_FLOAT_EQ(window.Left(), centred);
  EXPECT_FLOAT_EQ(window.Top(), top);
  const TJWLControl& picture = Control("auImage");
  EXPECT_FLOAT_EQ(picture.Left() * 2 + picture.Width(), width);

  while (Clock - announced < 5.75f) Frame();
  EXPECT_FLOAT_EQ(window.Left(), centred);
  while (Clock - announced < 6.5f + kFrame) Frame();
  EXPECT_FLOAT_EQ(window.Left(), outside);
  EXPECT_FLOAT_EQ(window.Top(), top);
}

// The game holds its queue while the level screen is on top and its board is in play.
using AwardQueueOfTheGame = TGameWithScreen<TIdleScreen, 3>;

TEST_F(AwardQueueOfTheGame, WaitsWhileALevelIsPlayedAndRunsOnceItEnds) {
  TJWLImageList images;
  TMatch3Engine match3{&images, 11};
  TBoard board(&match3, 3, 3, 50, 50, 0, 0);
  board.FLevelStatus = lsPlaying;
  game->UnlockAward("award5", "chest", 1);

  for (int i = 0; i < 8; ++i) game->Update(kFrame);
  EXPECT_FLOAT_EQ(game->FAwards.front().Delay, 1.0f);

  board.FLevelStatus = lsCompleted;
  game->Update(kFrame);
  EXPECT_FLOAT_EQ(game->FAwards.front().Delay, 1.0f - kFrame);
}

}  // namespace
