// Screen manager: registration, the shown stack, transitions and event routing.
#include "engine/core/jwlScreenManager.h"

#include "support/log_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the manager asks of it.
class TRecordingScreen : public TJWLGameScreen {
 public:
  using TJWLGameScreen::TJWLGameScreen;
  // Shared by every recording screen: the fixture points it at its journal in SetUp and nulls it
  // in TearDown, and Note records nothing while it is null.
  static inline std::vector<std::string>* Journal = nullptr;

  int Updates = 0;
  int Shows = 0;
  int Hides = 0;
  uint32_t ExitOnUpdate = 0;  // leave for this ident on the next update when set

  void Init() override { Note("init"); }
  void Shutdown() override { Note("shutdown"); }
  void Update(float) override {
    ++Updates;
    // Cleared before ExitScreen, so the request fires only once, even if the exit leads back into
    // this screen's Update.
    if (ExitOnUpdate) {
      const uint32_t next = ExitOnUpdate;
      ExitOnUpdate = 0;
      ExitScreen(next);
    }
  }
  void Render() override { Note("render"); }
  void Show() override {
    ++Shows;
    Note("show");
  }
  void Hide() override {
    ++Hides;
    Note("hide");
  }
  void MousePressed(int x, int y, int button, TJWLShiftSet) override {
    Note("pressed " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(button));
  }

 private:
  void Note(const std::string& what) {
    // Each entry starts with the screen's ident, such as "7 init", so a test can tell which screen
    // acted.
    if (Journal) Journal->push_back(std::to_string(FIdent) + " " + what);
  }
};

class ScreenManagerTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;
  TJWLScreenManager manager;

  void SetUp() override { TRecordingScreen::Journal = &journal; }
  // Clear runs before the journal is detached, so the shutdown entries of the remaining screens
  // still reach this fixture's journal.
  void TearDown() override {
    manager.Clear();
    TRecordingScreen::Journal = nullptr;
  }

  // Adding through the manager calls Init, as the "7 init" entry shows. Both transition times are
  // one second unless given.
  TRecordingScreen* Register(uint32_t ident, float onTime = 1.0f, float offTime = 1.0f) {
    auto* screen = manager.Add<TRecordingScreen>(ident);
    screen->FTransitionOnTime = onTime;
    screen->FTransitionOffTime = offTime;
    return screen;
  }
};

TEST_F(ScreenManagerTest, RegistrationInitialisesAndUnknownIdentRaises) {
  auto* screen = Register(7);
  EXPECT_EQ(journal, std::vector<std::string>{"7 init"});
  EXPECT_EQ(screen->FNextIdent, 0u);
  EXPECT_EQ(screen->FTransitionPosition, 0.0f);
  // Showing an ident that was never added throws this exact message and leaves no screen active.
  try {
    manager.ShowScreen(42);
    FAIL() << "no exception";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Unknown screen ident: 42");
  }
  EXPECT_EQ(manager.GetActive(), nullptr);
}

TEST_F(ScreenManagerTest, TransitionOnReachesActiveAndClamps) {
  auto* screen = Register(1, 0.5f);
  manager.ShowScreen(1);
  EXPECT_EQ(screen->FState, scTransitionOn);
  // With a 0.5 s on-time, each 0.2 s update adds 0.4. That gives 0.4, then 0.8 (still
  // transitioning), then 1.2, which clamps to 1.0 and makes the screen active.
  manager.Update(0.2f);
  EXPECT_NEAR(screen->FTransitionPosition, 0.4f, 1e-6);
  manager.Update(0.2f);
  EXPECT_EQ(screen->FState, scTransitionOn);
  manager.Update(0.2f);
  EXPECT_EQ(screen->FState, scActive);
  EXPECT_EQ(screen->FTransitionPosition, 1.0f);
  EXPECT_EQ(screen->Updates, 3);
}

TEST_F(ScreenManagerTest, ZeroTimesCompleteWithinOneUpdate) {
  auto* screen = Register(1, 0.0f);
  manager.ShowScreen(1);
  // A zero on-time completes even on an update of zero seconds, and lands exactly on 1.
  manager.Update(0.0f);
  EXPECT_EQ(screen->FState, scActive);
  EXPECT_EQ(screen->FTransitionPosition, 1.0f);
}

TEST_F(ScreenManagerTest, ExitWithZeroOffTimeShowsNextInTheSameCall) {
  auto* first = Register(1, 0.0f, 0.0f);
  auto* second = Register(2);
  manager.ShowScreen(1);
  // With a zero off-time, ExitScreen itself hides this screen and shows the next one, with no
  // Update call needed.
  first->ExitScreen(2);
  EXPECT_EQ(first->Hides, 1);
  EXPECT_EQ(manager.GetActive(), second);
  EXPECT_FALSE(manager.IsVisible(1));
}

TEST_F(ScreenManagerTest, AnimatedExitWithZeroOnTimeEndsInTheNextUpdate) {
  auto* first = Register(1, 0.0f, 1.0f);
  auto* second = Register(2);
  manager.ShowScreen(1);
  manager.Update(0.016f);
  first->ExitOnUpdate = 2;
  manager.Update(0.016f);  // the screen asks to leave during its own update
  // The request starts the off transition, but the screen stays the manager's active one until the
  // next update.
  EXPECT_EQ(first->FState, scTransitionOff);
  EXPECT_TRUE(first->isExiting);
  EXPECT_EQ(manager.GetActive(), first);
  const int updatesBefore = first->Updates;
  // The off transition runs at the on-time rate, so a zero on-time finishes it in this update
  // despite the one-second off-time.
  manager.Update(0.016f);
  EXPECT_EQ(first->FState, scHidden);
  EXPECT_EQ(first->Updates, updatesBefore + 1);  // updated in the update that hid it
  EXPECT_EQ(first->FNextIdent, 0u);
  EXPECT_EQ(manager.GetActive(), second);
  EXPECT_EQ(second->FState, scTransitionOn);
}

// Leaving for a screen that was never registered would leave no screen shown, and no input taken: the
// screen stays, and the log says why, whether its exit is animated or not.
TEST_F(ScreenManagerTest, LeavingForAnUnregisteredScreenKeepsTheScreen) {
  // The manager lives across both passes, so each pass registers its own ident: 1 for the instant
  // exit and 2 for the animated one.
  for (const float offTime : {0.0f, 1.0f}) {
    SCOPED_TRACE(offTime);
    const TLogFile log;
    auto* screen = Register(offTime > 0 ? 2 : 1, 0.0f, offTime);
    manager.ShowScreen(screen->FIdent);
    manager.Update(0.016f);
    EXPECT_NO_THROW(screen->ExitScreen(16));
    // Three half-second updates are enough to finish the animated exit. Yet the unknown ident is
    // logged only once, and the screen returns to active without a Hide.
    for (int frame = 0; frame < 3; ++frame) EXPECT_NO_THROW(manager.Update(0.5f));
    EXPECT_EQ(manager.GetActive(), screen);
    EXPECT_EQ(screen->FState, scActive);
    EXPECT_FALSE(screen->isExiting);
    EXPECT_EQ(screen->Hides, 0);
    EXPECT_EQ(log.Count("Unknown screen ident: 16"), 1);
  }
}

TEST_F(ScreenManagerTest, ExitRunsAtTheOnTimeRate) {
  auto* first = Register(1, 2.0f, 0.5f);
  Register(2);
  manager.ShowScreen(1);
  first->FState = scActive;
  first->FTransitionPosition = 1;
  first->ExitScreen(2);
  // Each second removes half of the position at the 2 s on-time. So 1.0 drops to 0.5, and the next
  // update reaches 0, hides the screen and activates screen 2.
  manager.Update(1.0f);
  EXPECT_NEAR(first->FTransitionPosition, 0.5f, 1e-6);  // 1 s at 2 s per transition, not 0.5 s
  EXPECT_EQ(first->FState, scTransitionOff);
  manager.Update(1.0f);
  EXPECT_EQ(first->FState, scHidden);
  EXPECT_TRUE(manager.IsActive(2));
}

TEST_F(ScreenManagerTest, OnlyTheTopUpdatesAndEveryShownScreenRendersBottomFirst) {
  auto* bottom = Register(1);
  auto* top = Register(2);
  manager.ShowScreen(1);
  manager.Update(0.25f);
  manager.ShowScreen(2);
  // Screen 1 got one quarter second before screen 2 covered it. From here on only screen 2 is
  // updated.
  manager.Update(0.25f);
  manager.Update(0.25f);
  EXPECT_EQ(bottom->Updates, 1);
  EXPECT_NEAR(bottom->FTransitionPosition, 0.25f, 1e-6);  // frozen under the other screen
  EXPECT_EQ(top->Updates, 2);
  journal.clear();
  // Rendering walks the stack from bottom to top, so the covered screen is drawn first and the top
  // one over it.
  manager.Render();
  EXPECT_EQ(journal, (std::vector<std::string>{"1 render", "2 render"}));
  EXPECT_TRUE(manager.IsVisible(1));
  EXPECT_TRUE(manager.IsActive(2));
  EXPECT_FALSE(manager.IsActive(1));
  EXPECT_TRUE(top->GetActive());
  EXPECT_FALSE(bottom->GetActive());
}

TEST_F(ScreenManagerTest, EventsReachOnlyTheTopScreen) {
  Register(1);
  Register(2);
  // Nothing is shown yet, so the event is dropped without throwing.
  manager.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, 1, 2, 0));  // empty stack: dropped
  manager.ShowScreen(1);
  manager.ShowScreen(2);
  journal.clear();
  manager.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, 10, 20, 1));
  EXPECT_EQ(journal, std::vector<std::string>{"2 pressed 10,20,1"});
}

TEST_F(ScreenManagerTest, ClearShutsDownEveryScreen) {
  Register(1);
  Register(2);
  manager.ShowScreen(2);
  journal.clear();
  // Every registered screen is shut down, here in ident order, including screen 1, which was never
  // shown.
  manager.Clear();
  EXPECT_EQ(journal, (std::vector<std::string>{"1 shutdown", "2 shutdown"}));
  EXPECT_EQ(manager.Find(1), nullptr);
  EXPECT_EQ(manager.GetActive(), nullptr);
}

}  // namespace
