// Mouse polling into screen events, the click that ends a pause, and drawing held by a background load.
#include "game_with_screen.h"

#include "game/globals/Game_Global.h"
#include "platform/bsl_window.h"
#include "platform/internal/bsl_frame_hooks.h"
#include "platform/internal/bsl_window_internal.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class TListeningScreen : public TJWLGameScreen {
 public:
  using TJWLGameScreen::TJWLGameScreen;
  std::vector<std::string> Heard;
  int Renders = 0;
  void Init() override {}
  void Shutdown() override {}
  void Update(float) override {}
  void Render() override { ++Renders; }
  void MousePressed(int x, int y, int button, TJWLShiftSet) override { Note("pressed", x, y, button); }
  void MouseReleased(int x, int y, int button, TJWLShiftSet) override { Note("released", x, y, button); }
  void MouseMoved(int x, int y, TJWLShiftSet) override { Note("moved", x, y, 0); }

 private:
  void Note(const char* what, int x, int y, int button) {
    Heard.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y) + " b" +
                    std::to_string(button));
  }
};

// The platform's mouse as a window would report it (no view: window pixels are design units).
void Mouse(int x, int y, bool leftHeld) { bsl::InputSetMousePosition(x, y, leftHeld ? 1u : 0u); }
void Button(bsl::TWindowEventKind kind, int button, int x, int y) {
  bsl::TWindowEvent event;
  event.Kind = kind;
  event.Button = button;
  event.X = x;
  event.Y = y;
  bsl::InputHandleEvent(event);
}

void PressLeft(int x, int y) {
  Mouse(x, y, true);
  Button(bsl::TWindowEventKind::MouseDown, 0, x, y);
}
void ReleaseLeft(int x, int y) {
  Mouse(x, y, false);
  Button(bsl::TWindowEventKind::MouseUp, 0, x, y);
}

class MouseEventsTest : public TGameWithScreen<TListeningScreen> {
 protected:
  void SetUp() override {
    TGameWithScreen::SetUp();
    GamePaused = false;
  }
  void TearDown() override {
    TGameWithScreen::TearDown();
    GamePaused = false;
    Mouse(0, 0, false);
  }
};

TEST_F(MouseEventsTest, ChangesBecomeMovePressAndReleaseEvents) {
  Mouse(100, 200, false);
  game->Update(0.016f);
  Mouse(100, 200, true);
  Button(bsl::TWindowEventKind::MouseDown, 0, 100, 200);
  game->Update(0.016f);
  game->Update(0.016f);  // still held: no second press
  Mouse(110, 200, false);
  Button(bsl::TWindowEventKind::MouseUp, 0, 110, 200);
  game->Update(0.016f);
  Button(bsl::TWindowEventKind::MouseDown, 2, 110, 200);  // right click: pressed as button 1
  game->Update(0.016f);
  Button(bsl::TWindowEventKind::MouseUp, 2, 110, 200);
  game->Update(0.016f);
  EXPECT_EQ(screen->Heard, (std::vector<std::string>{"moved 100,200 b0", "pressed 100,200 b0", "moved 110,200 b0",
                                                     "released 110,200 b0", "pressed 110,200 b1",
                                                     "released 110,200 b1"}));
}

TEST_F(MouseEventsTest, TheClickThatEndsAPauseReachesNoScreen) {
  Mouse(50, 60, false);
  game->Update(0.016f);
  screen->Heard.clear();
  GamePaused = true;
  const float timeBefore = TimePlaying;
  game->Update(0.016f);  // no click: nothing advances
  EXPECT_TRUE(GamePaused);
  EXPECT_EQ(TimePlaying, timeBefore);
  Mouse(50, 60, true);
  Button(bsl::TWindowEventKind::MouseDown, 0, 50, 60);
  game->Update(0.016f);
  EXPECT_FALSE(GamePaused);
  EXPECT_GT(TimePlaying, timeBefore);  // the rest of that frame runs
  game->Update(0.016f);  // the button is still held
  Mouse(50, 60, false);
  Button(bsl::TWindowEventKind::MouseUp, 0, 50, 60);
  game->Update(0.016f);
  EXPECT_TRUE(screen->Heard.empty()) << screen->Heard.front();
  // The next click is an ordinary one.
  Mouse(50, 60, true);
  Button(bsl::TWindowEventKind::MouseDown, 0, 50, 60);
  game->Update(0.016f);
  EXPECT_EQ(screen->Heard, std::vector<std::string>{"pressed 50,60 b0"});
}

// Held through the pause, let go, then the unpausing click: its release ends the press the screen saw.
TEST_F(MouseEventsTest, APressHeldIntoThePauseStillGetsItsRelease) {
  PressLeft(50, 60);
  game->Update(0.016f);
  GamePaused = true;
  ReleaseLeft(50, 60);
  game->Update(0.016f);
  PressLeft(50, 60);
  game->Update(0.016f);
  EXPECT_FALSE(GamePaused);
  ReleaseLeft(50, 60);
  game->Update(0.016f);
  PressLeft(50, 60);
  game->Update(0.016f);
  EXPECT_EQ(screen->Heard, (std::vector<std::string>{"moved 50,60 b0", "pressed 50,60 b0", "released 50,60 b0",
                                                     "pressed 50,60 b0"}));
}

// The custom cursor is on from the first start, before anything can draw it: a pointer must show.
TEST_F(MouseEventsTest, TheSystemCursorHidesOnlyWhileTheCustomCursorIsDrawn) {
  wnd_ShowCursor(true);
  game->ShowCustomCursor(true);
  game->Render();
  EXPECT_TRUE(bsl::SystemCursorShown()) << "no custom cursor exists yet";

  std::vector<std::string> drawnAt;
  game->FDrawCustomCursor = [&](int x, int y) { drawnAt.push_back(std::to_string(x) + "," + std::to_string(y)); };
  Mouse(30, 40, false);
  game->Render();
  EXPECT_FALSE(bsl::SystemCursorShown());
  EXPECT_EQ(drawnAt, std::vector<std::string>{"30,40"});

  LoadingThread = true;  // nothing is drawn during a background load, the cursor neither
  game->Render();
  LoadingThread = false;
  EXPECT_TRUE(bsl::SystemCursorShown());
  game->Render();
  game->ShowCustomCursor(false);
  EXPECT_TRUE(bsl::SystemCursorShown());
  game->Render();
  EXPECT_TRUE(bsl::SystemCursorShown());
  EXPECT_EQ(drawnAt.size(), 2u);
}

TEST_F(MouseEventsTest, ScreensDrawNothingDuringABackgroundLoad) {
  game->Render();
  EXPECT_EQ(screen->Renders, 1);
  LoadingThread = true;
  game->Render();
  LoadingThread = false;
  EXPECT_EQ(screen->Renders, 1);
}

}  // namespace
