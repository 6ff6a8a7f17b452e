// Windows, pop-ups and dialogs of the extended engine: where their animations start and where they end.
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "gui_ex_sound_double.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Project and viewport are both 1024x768, with two 200x100 windows at (100, 50). RandomSide
// returns Side, so each test picks the slide side.
class GuiExWindows : public ::testing::Test {
 protected:
  GuiExWindows() {
    Engine.Project().SetWidth(1024);
    Engine.Project().SetHeight(768);
    Engine.SetViewport({0, 0, 1024, 768});
    Engine.SetSoundEngine(&Sound);
    Window = Add("Window");
    Other = Add("Other");
    Engine.RandomSide = [this] { return Side; };
  }
  TJWLControl* Add(const std::string& name) {
    TJWLControl* c = Engine.Factory().CreateControl("TJWLWindow", Engine, Engine.GetRoot());
    c->SetName(name);
    c->SetLeft(100);
    c->SetTop(50);
    c->SetWidth(200);
    c->SetHeight(100);
    return c;
  }
  void Run(float seconds) {
    // Steps of 0.05 s until at least the given time has passed. Rounding in the float sum may add
    // one step, so tests run past their animations.
    for (float t = 0; t < seconds; t += 0.05f) Engine.Update(0.05f);
  }
  TVector2f At(const TJWLControl& c) const { return {c.Left(), c.Top()}; }

  TJWLGuiEngineEX Engine;
  TRecordingSound Sound;
  TJWLControl* Window = nullptr;
  TJWLControl* Other = nullptr;
  int Side = 0;
};

void ExpectAt(TVector2f actual, TVector2f expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

// Where a slide is a moment after it began.
constexpr float kStartTolerance = 0.5f;

// From above, below, the left and the right, sliding to the centre and fading in.
TEST_F(GuiExWindows, ASlideInStartsOffTheChosenSideAndEndsCentredAndOpaqueInFront) {
  // Start points for sides 0 to 3: above, below, left and right. Centre (412, 334) =
  // ((1024-200)/2, (768-100)/2); the left start -200 is minus the width.
  const TVector2f starts[] = {{412, -100}, {412, 100 + 768}, {-200, 334}, {200 + 1024, 334}};
  for (Side = 0; Side < 4; ++Side) {
    Window->SetVisible(false);
    // Sent to the back so the test can check that showing brings the window to the front, the last
    // child.
    Window->SendToBack();
    Engine.ShowWindow(*Window, {-1, -1}, anMove, 0.5f, true);
    EXPECT_EQ(Sound.Take(), Strings{"PlaySfx sfx_dialogmove once 1"});
    // A tiny step samples the slide at its start.
    Engine.Update(0.0001f);
    ExpectAt(At(*Window), starts[Side], kStartTolerance);
    EXPECT_LT(Window->Alpha(), 0.01f);
    Run(0.6f);
    ExpectAt(At(*Window), {412, 334});
    EXPECT_FLOAT_EQ(Window->Alpha(), 1);
    EXPECT_TRUE(Window->Visible());
    EXPECT_EQ(&Engine.GetRoot().Controls()[Engine.GetRoot().Controls().Count() - 1], Window);
  }
}

TEST_F(GuiExWindows, CenterWindowUsesTheProjectAreaAndFocusesTheWindow) {
  Engine.Project().SetWidth(800);
  Engine.Project().SetHeight(600);
  Side = 3;
  // Centred in 800x600 at ((800-200)/2, (600-100)/2) = (300, 250). Side 3 starts at the right, 200
  // + 800.
  Engine.CenterWindow("Window", true, true, anMove, 0.2f);
  EXPECT_EQ(Engine.Focused(), Window);
  Engine.Update(0.0001f);
  ExpectAt(At(*Window), {200 + 800, 250}, kStartTolerance);
  Run(0.3f);
  ExpectAt(At(*Window), {300, 250});
  // An unknown name leaves no control focused.
  Engine.CenterWindow("Nobody", true, true, anMove, 0.2f);
  EXPECT_EQ(Engine.Focused(), nullptr);
}

TEST_F(GuiExWindows, AFadeShowsInPlaceWithoutSliding) {
  // A fade keeps the given position. Halfway through 0.2 s, alpha is 0.5.
  Engine.ShowWindow(*Window, {30, 40}, anFade, 0.2f, true);
  Engine.Update(0.1f);
  ExpectAt(At(*Window), {30, 40});
  EXPECT_NEAR(Window->Alpha(), 0.5f, 0.01f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(Window->Alpha(), 1);
}

TEST_F(GuiExWindows, ASlideOutEndsOffTheChosenSideAndHidden) {
  Side = 1;
  // Side 1 slides down; x stays 100 and y ends at 100 + 768.
  Engine.HideWindow(*Window, anMove, 0.3f);
  Run(0.4f);
  ExpectAt(At(*Window), {100, 100 + 768});
  EXPECT_FALSE(Window->Visible());
  EXPECT_FALSE(Window->AnimationActive());
}

TEST_F(GuiExWindows, TheNewStyleSpinsAndGrowsInAndOut) {
  // Style 1: halfway through 0.3 s the scale is 0.5 and the rotation -180, so a full show is one
  // turn.
  Engine.ShowWindowNew(*Window, 1, true, 0.3f);
  Engine.Update(0.15f);
  EXPECT_NEAR(Window->Scale(), 0.5f, 0.01f);
  EXPECT_NEAR(Window->Rotation(), -180, 0.5f);
  Run(0.3f);
  ExpectAt(At(*Window), {412, 334});
  EXPECT_FLOAT_EQ(Window->Scale(), 1);
  EXPECT_FLOAT_EQ(Window->Rotation(), 0);
  EXPECT_TRUE(Window->Visible());
  Engine.HideWindowNew(*Window, 1, 0.3f);
  Run(0.4f);
  // Hiding adds another turn, ending at -360 rather than back at 0.
  EXPECT_FLOAT_EQ(Window->Rotation(), -360);
  EXPECT_FALSE(Window->Visible());
  Engine.ShowWindowNew(*Window, 2, true, 0.3f);  // no other style exists
  EXPECT_FALSE(Window->AnimationActive());
}

// A pop-up grows out of the mouse and, once closed, shrinks back there and returns to its place hidden.
TEST_F(GuiExWindows, APopUpComesFromTheMouseAndGoesBackToIt) {
  // Mouse at (600, 400). The popup starts centred there, so its corner is (600-100, 400-50) =
  // (500, 350).
  Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, 600, 400, 0));
  Engine.ShowPopUp(*Window, true);
  EXPECT_TRUE(Engine.PopUpState(*Window).Appearing);
  Engine.Update(0.0001f);
  ExpectAt(At(*Window), {500, 350}, kStartTolerance);
  Run(0.4f);
  ExpectAt(At(*Window), {100, 50});
  EXPECT_FLOAT_EQ(Window->Scale(), 1);
  EXPECT_FLOAT_EQ(Window->Alpha(), 1);

  // Closing with a 0.2 s delay. Appearing turns false at once, but the shrink waits.
  Engine.ClosePopUp(*Window, 0.2f);
  EXPECT_FALSE(Engine.PopUpState(*Window).Appearing);
  Run(0.15f);
  ExpectAt(At(*Window), {100, 50});  // still waiting out the delay
  Engine.Update(0.2f);
  EXPECT_LT(Window->Scale(), 1);
  Run(0.5f);
  ExpectAt(At(*Window), {100, 50});
  EXPECT_FALSE(Window->Visible());
  // The remembered place is the one before the pop-up first moved.
  ExpectAt(Engine.PopUpState(*Window).OriginalPos, {100, 50});
}

TEST_F(GuiExWindows, CloseModalHidesTheNamedControlElseTheModalOne) {
  // An empty name closes the modal control, Other, with the closemenu sound.
  Engine.SetModal(*Other, true);
  Engine.CloseModal("");
  EXPECT_FALSE(Other->Visible());
  EXPECT_EQ(Sound.Take(), Strings{"PlaySfx closemenu once 1"});
  Engine.CloseModal("Window");
  EXPECT_FALSE(Window->Visible());
}

}  // namespace
