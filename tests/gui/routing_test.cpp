// Mouse and key routing through HandleEvent: hover, press and release, drag, focus and Tab, listeners,
// modal controls, game dialogs, disabled and invisible controls.
#include "gui_fixture.h"
#include "engine/gui/jwlGuiDump.h"
#include "engine/gui/jwlGuiEdit.h"
#include "platform/backend/window_backend.h"
#include "platform/bsl_input.h"
#include "platform/internal/bsl_frame_hooks.h"

#include <stdexcept>

namespace {

using Strings = std::vector<std::string>;

// A spans x 0 to 100 and B spans x 200 to 300, both 50 high on the root, so x 10 hits A, 210 hits
// B and 500 hits nothing. Heard() returns the events recorded since its last call.
class GuiRouting : public TGuiTest {
 protected:
  GuiRouting()
      : A(Add(Root(), "TJWLButton", "A", 0, 0, 100, 50)), B(Add(Root(), "TJWLButton", "B", 200, 0, 100, 50)) {}
  TTestButton& A;
  TTestButton& B;
};

TEST_F(GuiRouting, HoverMovesBetweenControlsAndLeavesThem) {
  Move(10, 10);
  EXPECT_EQ(Heard(), (Strings{"A entered"}));
  Move(20, 10);
  EXPECT_EQ(Heard(), Strings{});
  EXPECT_EQ(Engine.Hover(), &A);
  EXPECT_TRUE(A.HasState(csHover));
  Move(210, 10);
  EXPECT_EQ(Heard(), (Strings{"A exited", "B entered"}));
  EXPECT_FALSE(A.HasState(csHover));
  Move(500, 500);
  EXPECT_EQ(Heard(), (Strings{"B exited"}));
  EXPECT_EQ(Engine.Hover(), nullptr);
  EXPECT_FALSE(B.HasState(csHover));
}

// A press sets focus, pressed, dragged and hover on the same control. The release sends released,
// clicked and dropped in that order, and clears pressed and dragged.
TEST_F(GuiRouting, PressAndReleaseOnTheSameControl) {
  Press(10, 10);
  EXPECT_EQ(Heard(), (Strings{"A pressed"}));
  EXPECT_EQ(Engine.Focused(), &A);
  EXPECT_EQ(Engine.Pressed(), &A);
  EXPECT_EQ(Engine.Dragged(), &A);
  EXPECT_EQ(Engine.Hover(), &A);
  EXPECT_TRUE(A.HasState(csFocused) && A.HasState(csPressed) && A.HasState(csDragged) && A.HasState(csDown));
  Release(10, 10);
  EXPECT_EQ(Heard(), (Strings{"A released", "A clicked", "A dropped on A"}));
  EXPECT_EQ(Engine.Pressed(), nullptr);
  EXPECT_EQ(Engine.Dragged(), nullptr);
  EXPECT_FALSE(A.HasState(csPressed) || A.HasState(csDragged));
  Press(10, 10);  // the down bit toggles with every press
  EXPECT_FALSE(A.HasState(csDown));
}

TEST_F(GuiRouting, DragFromOneControlAndReleaseOnAnother) {
  Press(10, 10);
  Move(210, 10);
  // During a drag, exited and entered are reported before the dragged-over event for the control
  // now under the mouse.
  EXPECT_EQ(Heard(), (Strings{"A pressed", "A exited", "B entered", "A dragged over B"}));
  Release(210, 10);
  // The release goes to the control under the mouse; the dragged one hears where it was dropped.
  EXPECT_EQ(Heard(), (Strings{"B released", "A dropped on B"}));  // B was not pressed: no click
  EXPECT_EQ(Engine.Focused(), &A);
}

// While B is disabled, its press, release and drop are still heard, but no click. Once enabled, B
// clicks even though the mouse left it mid-press, because the release at 290, 45 lies inside B.
// That release hovers B again without an entered event.
TEST_F(GuiRouting, AClickNeedsAPressOnTheEnabledControlAndAReleaseInsideIt) {
  Press(10, 10);
  Release(10, 10);
  B.SetEnabled(false);
  Press(210, 10);
  Release(210, 10);
  B.SetEnabled(true);
  Press(210, 10);
  Move(5, 5);
  Release(290, 45);
  EXPECT_EQ(Heard(), (Strings{"A pressed", "A released", "A clicked", "A dropped on A", "B pressed", "B released",
                              "B dropped on B", "B pressed", "B exited", "A entered", "B dragged over A",
                              "B released", "B clicked", "B dropped on B"}));
  Press(210, 10);
  Release(10, 10);  // released on A, which was not pressed; a release hovers without entered or exited
  EXPECT_EQ(Heard(), (Strings{"B pressed", "A released", "B dropped on A"}));
}

// Reparenting keeps the name and takes A out of the root's list. A's screen left of 110 is outer's
// 100 plus inner's 10. Putting a control inside its own descendant throws std::logic_error and
// leaves its parent as it was.
TEST_F(GuiRouting, ControlsMoveBetweenParentsButNeverIntoThemselves) {
  TTestPanel& outer = Add<TTestPanel>(Root(), "TTestPanel", "Outer", 100, 100, 200, 200);
  TTestPanel& inner = Add<TTestPanel>(outer, "TTestPanel", "Inner", 10, 10, 50, 50);
  A.SetParent(inner);
  EXPECT_EQ(A.Parent(), &inner);
  EXPECT_EQ(A.Name(), "A");
  EXPECT_EQ(Root().Controls().IndexOf(A), -1);
  EXPECT_EQ(A.GetClientRect().Left, 110);
  EXPECT_THROW(outer.SetParent(inner), std::logic_error);
  EXPECT_THROW(Root().SetParent(outer), std::logic_error);
  EXPECT_EQ(inner.Parent(), &outer);
  A.MoveToFront();
  A.SendToBack();
  EXPECT_EQ(inner.Controls().Count(), 1u);
}

// Alpha multiplies down the tree, 0.5 times 0.5 giving 0.25, and angles add, 10 plus 5 giving 15.
// C's client point (1, 2) maps to x 100 + 10 + 1 = 111 and y 50 + 5 margin + 10 + 2 = 67.
TEST_F(GuiRouting, AlphaAnglesSnapshotsAndZOrderFollowTheTree) {
  TTestPanel& panel = Add<TTestPanel>(Root(), "TTestPanel", "Panel", 100, 50, 200, 200);
  panel.SetMarginTop(5);
  TTestButton& c = Add(panel, "TJWLButton", "C", 10, 10, 20, 20);
  TTestButton& d = Add(panel, "TJWLButton", "D", 0, 0, 20, 20);
  panel.SetAlpha(0.5f);
  c.SetAlpha(0.5f);
  panel.SetRotation(10);
  c.SetRotation(5);
  EXPECT_FLOAT_EQ(c.GetFinalAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(c.GetClientAngle(), 15);
  EXPECT_EQ(c.ClientToScreen({1, 2}).X, 111);
  EXPECT_EQ(c.ClientToScreen({1, 2}).Y, 67);
  EXPECT_EQ(c.ScreenToClient({111, 67}).Y, 2);
  // LoadProperties brings back the left, alpha and scale saved here. Visible comes back true as
  // well, since alpha 0 hides a control.
  c.SaveProperties();
  c.SetLeft(90);
  c.SetAlpha(0);
  c.SetScaleX(3);
  c.LoadProperties();
  EXPECT_EQ(c.Left(), 10);
  EXPECT_EQ(c.Alpha(), 0.5f);
  EXPECT_EQ(c.ScaleX(), 1);
  EXPECT_TRUE(c.Visible());
  // Index 0 is the bottom of the order: MoveDown raises C's index to 1, MoveUp lowers it and stops
  // at 0, and SendToBack puts D at 0.
  c.MoveDown();
  EXPECT_EQ(&panel.Controls()[1], &c);
  c.MoveUp();
  EXPECT_EQ(&panel.Controls()[0], &c);
  c.MoveUp();  // already at the bottom
  EXPECT_EQ(&panel.Controls()[0], &c);
  d.SendToBack();
  EXPECT_EQ(&panel.Controls()[0], &d);
  // IsChildOf(nullptr) is true for C, while the panel is not a child of its own child.
  EXPECT_TRUE(c.IsChildOf(&panel) && c.IsChildOf(nullptr) && !panel.IsChildOf(&c));
}

// Both passes visit the visible controls in list order, each container before its children, and
// skip B and Hidden. The grid callback runs for the root and for Panel before their children
// render. A hidden engine draws nothing, not even the grid.
TEST_F(GuiRouting, DrawingWalksVisibleControlsBottomToTopInTwoPasses) {
  TTestPanel& panel = Add<TTestPanel>(Root(), "TTestPanel", "Panel", 0, 0, 10, 10);
  Add(panel, "TJWLButton", "Low", 0, 0, 1, 1);
  Add(panel, "TJWLButton", "Hidden", 0, 0, 1, 1).SetVisible(false);
  Add(panel, "TJWLButton", "High", 0, 0, 1, 1);
  B.SetVisible(false);
  Engine.OnRenderGrid = [this](TJWLContainer& c) { Engine.Heard.push_back("grid " + c.Name()); };
  Engine.Render();
  EXPECT_EQ(Heard(), (Strings{"grid TJWLContainer", "A render", "Panel render", "grid Panel", "Low render", "High render", "A front",
                              "Panel front", "Low front", "High front"}));
  Engine.SetVisible(false);
  Engine.Render();
  EXPECT_EQ(Heard(), Strings{});
}

// ZoomX goes from 0.5 to 0.75 after 0.25 seconds and reaches 1.0 on the next update; ZoomY,
// starting at 1.2, lands on 1.0. X stays 10 on both frames that moved a zoom, then goes 10, 5, 0
// over the next two frames. Y goes from -4 to 0 in the first of them, and the reset flag clears
// when X reaches 0.
TEST_F(GuiRouting, TheCameraZoomsBackBeforeItMovesBack) {
  Engine.Camera = {.X = 10, .Y = -4, .ZoomX = 0.5f, .ZoomY = 1.2f};
  Engine.ResetaCamera(false);
  Engine.Update(0.25f);
  EXPECT_FLOAT_EQ(Engine.Camera.ZoomX, 0.75f);
  EXPECT_FLOAT_EQ(Engine.Camera.ZoomY, 1.0f);
  EXPECT_EQ(Engine.Camera.X, 10);  // zoom moved this frame
  Engine.Update(0.25f);
  Engine.Update(0.01f);
  EXPECT_FLOAT_EQ(Engine.Camera.ZoomX, 1.0f);
  EXPECT_EQ(Engine.Camera.X, 5);
  EXPECT_EQ(Engine.Camera.Y, 0);
  EXPECT_TRUE(Engine.CameraNeedReset());
  Engine.Update(0.01f);
  EXPECT_EQ(Engine.Camera.X, 0);
  EXPECT_FALSE(Engine.CameraNeedReset());
}

// The name lookup ignores case and searches below the root. The replacement takes Old's index and
// parent; once Old is gone, the same name finds nothing and the call returns false.
TEST_F(GuiRouting, AControlReplacesAnotherInPlaceByName) {
  TTestPanel& panel = Add<TTestPanel>(Root(), "TTestPanel", "Panel", 0, 0, 10, 10);
  Add(panel, "TJWLButton", "First", 0, 0, 1, 1);
  Add(panel, "TJWLButton", "Old", 0, 0, 1, 1);
  Add(panel, "TJWLButton", "Last", 0, 0, 1, 1);
  auto replacement = std::make_unique<TTestRadio>(Engine);
  replacement->SetName("Fresh");
  EXPECT_TRUE(Root().SetComponentByName("old", std::move(replacement)));
  ASSERT_EQ(panel.Controls().Count(), 3u);
  EXPECT_EQ(panel.Controls()[1].Name(), "Fresh");
  EXPECT_EQ(panel.Controls()[1].Parent(), &panel);
  EXPECT_FALSE(Root().SetComponentByName("Old", std::make_unique<TTestRadio>(Engine)));
}

// A release over empty space leaves pressed and dragged as they were. The next press moves both to
// B and clears A's pressed bit.
TEST_F(GuiRouting, AReleaseOverNothingKeepsThePressAndTheNextPressReplacesIt) {
  Press(10, 10);
  Release(500, 500);
  EXPECT_EQ(Engine.Pressed(), &A);
  EXPECT_EQ(Engine.Dragged(), &A);
  Press(210, 10);
  EXPECT_EQ(Engine.Pressed(), &B);
  EXPECT_EQ(Engine.Dragged(), &B);
  EXPECT_FALSE(A.HasState(csPressed));
}

// Top is added after A with the same rectangle, so it is hit first; when it is hidden the hit
// falls to A. Alpha 0.5 shows it again and alpha 0 hides it.
TEST_F(GuiRouting, InvisibleControlsAreSkippedAndTheOneBeneathIsHit) {
  TTestButton& top = Add(Root(), "TJWLButton", "Top", 0, 0, 100, 50);
  Press(10, 10);
  EXPECT_EQ(Engine.Pressed(), &top);
  top.SetVisible(false);
  Press(10, 10);
  EXPECT_EQ(Engine.Pressed(), &A);
  top.SetAlpha(0.5f);  // alpha above 0 shows it again
  EXPECT_EQ(Engine.ComponentAt(10, 10), &top);
  top.SetAlpha(0);
  EXPECT_FALSE(top.Visible());
}

// Panel's left margin of 10 puts Inner at screen x 410 to 460, so x 405 hits the panel and 415
// hits Inner. Passing Inner as the fourth argument skips it. After Transform the 10 by 10 box
// replaces Inner's rectangle: 405, 405 hits it, while 445, 440 falls through to the panel.
TEST_F(GuiRouting, ChildrenAreHitBeforeTheirContainerAndTheTopmostFirst) {
  TTestPanel& panel = Add<TTestPanel>(Root(), "TTestPanel", "Panel", 400, 400, 200, 200);
  panel.SetMarginLeft(10);
  TTestButton& inner = Add(panel, "TJWLButton", "Inner", 0, 0, 50, 50);
  EXPECT_EQ(Engine.ComponentAt(405, 410), &panel);  // the margin shifts the child right
  EXPECT_EQ(Engine.ComponentAt(415, 410), &inner);
  EXPECT_EQ(Engine.ComponentAt(415, 410, nullptr, &inner), &panel);
  panel.SetMarginLeft(0);
  inner.LocalPolygon().CreateBox(10, 10);  // a hit shape replaces the rectangle
  inner.Transform();
  EXPECT_EQ(Engine.ComponentAt(405, 405), &inner);
  EXPECT_EQ(Engine.ComponentAt(445, 440), &panel);
}

// A was hovered and focused before the dialog became modal, and both are cleared because A lies
// outside it. A focus set by hand outside the modal control is dropped by the next press outside,
// which nobody hears.
TEST_F(GuiRouting, ModalControlsBlockTheRest) {
  TTestPanel& dialog = Add<TTestPanel>(Root(), "TTestPanel", "Dialog", 400, 400, 200, 200);
  TTestButton& ok = Add(dialog, "TJWLButton", "Ok", 10, 10, 50, 20);
  Move(10, 10);
  Press(10, 10);
  Heard();
  Engine.SetModal(dialog, true);
  EXPECT_EQ(Engine.GetModal(), &dialog);
  EXPECT_EQ(Engine.Hover(), nullptr);    // un-hovered
  EXPECT_EQ(Engine.Focused(), nullptr);  // not inside the modal control
  Engine.SetFocused(&A);
  Press(10, 10);  // outside: the focus goes and nobody hears
  EXPECT_EQ(Engine.Focused(), nullptr);
  EXPECT_EQ(Heard(), Strings{});
  Press(415, 415);
  EXPECT_EQ(Heard(), (Strings{"Ok pressed"}));
  EXPECT_EQ(Engine.Focused(), &ok);
  Engine.SetModal(dialog, false);
  Press(10, 10);
  EXPECT_EQ(Heard(), (Strings{"A pressed"}));
}

// GetGameDialog returns the dialog only after its flag is set; being in the list is not enough.
// Then a control is accepted when it lies inside that dialog, even through a layer, or its parent
// is a game dialog, even one not in the list. The font button is accepted only once its own flag
// is set.
TEST_F(GuiRouting, AModalGameDialogLetsThroughOnlyWhatTheRulesAccept) {
  auto& dialog = Add<TTestGameDialog>(Root(), "TGameDialog", "Dialog", 400, 400, 300, 300);
  auto& inside = Add(dialog, "TJWLButton", "Inside", 10, 10, 50, 20);
  auto& layer = Add<TTestCamada>(dialog, "TJWLCamada", "Layer", 100, 100, 100, 100);
  auto& inLayer = Add(layer, "TJWLButton", "InLayer", 0, 0, 20, 20);
  auto& otherDialog = Add<TTestGameDialog>(Root(), "TGameDialog", "Other", 0, 300, 100, 100);
  auto& inOther = Add(otherDialog, "TJWLButton", "InOther", 0, 0, 20, 20);
  auto& font = Add<TTestButtonFont>(Root(), "TJWLButtonFont", "Font", 0, 100, 50, 50);
  Engine.GamesDialog().push_back(&dialog);
  EXPECT_EQ(Engine.GetGameDialog(), nullptr);  // open, but not modal
  EXPECT_TRUE(Engine.AcceptsMouse(A));
  dialog.SetFlag(true);
  EXPECT_EQ(Engine.GetGameDialog(), &dialog);
  EXPECT_FALSE(Engine.AcceptsMouse(A));
  EXPECT_TRUE(Engine.AcceptsMouse(inside));
  EXPECT_TRUE(Engine.AcceptsMouse(inLayer));
  EXPECT_TRUE(Engine.AcceptsMouse(inOther));  // its parent is a game dialog
  EXPECT_FALSE(Engine.AcceptsMouse(font));
  font.SetFlag(true);  // FocusableWithGameDialog
  EXPECT_TRUE(Engine.AcceptsMouse(font));
  Press(10, 10);
  EXPECT_EQ(Heard(), Strings{});
  Press(415, 415);
  EXPECT_EQ(Heard(), (Strings{"Inside pressed"}));
}

// Tab acts on the key release. The focus skips the invisible B, wraps from C back to A, and stays
// on A when no other sibling is visible.
TEST_F(GuiRouting, TabMovesTheFocusAlongVisibleSiblingsAndWraps) {
  TTestButton& C = Add(Root(), "TJWLButton", "C", 400, 0, 10, 10);
  Engine.SetFocused(&A);
  B.SetVisible(false);
  Key(JWL_KEY_RELEASED, K_TAB);
  EXPECT_EQ(Engine.Focused(), &C);
  Key(JWL_KEY_RELEASED, K_TAB);
  EXPECT_EQ(Engine.Focused(), &A);
  EXPECT_EQ(Heard(), Strings{});  // nobody else sees the Tab
  C.SetVisible(false);
  Key(JWL_KEY_RELEASED, K_TAB);  // every sibling invisible: the focus stays
  EXPECT_EQ(Engine.Focused(), &A);
  EXPECT_TRUE(A.HasState(csFocused));
}

// Pressing the edit starts text reading with its text, and typed text is appended: 3 + 300 = 303.
// Pressing another control stops reading, so the second event adds nothing.
TEST_F(GuiRouting, FocusingAnEditStartsTextInputWithItsTextAndLeavingItEndsIt) {
  auto& edit = Add<TJWLEdit>(Root(), "TJWLEdit", "Edit", 400, 0, 100, 20);
  edit.SetText("abc");
  Press(410, 10);
  EXPECT_EQ(key_GetText(), "abc");
  bsl::TWindowEvent typed;
  typed.Kind = bsl::TWindowEventKind::Text;
  typed.Text = std::string(300, 'x');  // no length limit
  bsl::InputHandleEvent(typed);
  EXPECT_EQ(key_GetText().size(), 303u);
  Press(10, 10);
  bsl::InputHandleEvent(typed);
  EXPECT_EQ(key_GetText().size(), 303u);  // no longer reading
  key_EndReadText();
}

// Enabled listeners hear each key in list order, and the disabled Off is skipped. A is both a
// listener and focused, yet it hears each event once; 120 is the code of 'x'.
TEST_F(GuiRouting, KeysReachEnabledListenersFirstThenTheFocusedControl) {
  TTestButton& off = Add(Root(), "TJWLButton", "Off", 400, 0, 10, 10);
  off.SetEnabled(false);
  Engine.Listeners() = {&B, &off, &A};
  Engine.SetFocused(&A);
  Key(JWL_KEY_PRESSED, 'x');
  Key(JWL_KEY_RELEASED, 'x');
  Engine.HandleEvent(MakeTextEvent("é", 0));
  EXPECT_EQ(Heard(), (Strings{"B key down 120", "A key down 120", "B key up 120", "A key up 120", "B text é",
                              "A text é"}));
}

// The lock lasts 0.5 seconds: mouse input is ignored until a 0.6-second update runs it out.
TEST_F(GuiRouting, MouseInputWaitsWhileTheLockRuns) {
  Engine.SetTravaGuiTickCont(0.5f);
  Move(10, 10);
  Press(10, 10);
  EXPECT_EQ(Heard(), Strings{});
  Engine.Update(0.6f);
  Press(10, 10);
  EXPECT_EQ(Heard(), (Strings{"A pressed"}));  // a press hovers without an entered event
}

class TThrowing : public TRecordingControl {
 public:
  using TRecordingControl::TRecordingControl;
  void mousePressed(const TJWLMouseEvent&) override { throw std::runtime_error("faulty control"); }
};

// Faulty sits at x 500. Its exception does not reach the test; the engine clears its hover,
// pressed and focused references, and the next press on A is routed normally.
TEST_F(GuiRouting, AFaultyControlDropsItsEventAndClearsTheReferences) {
  TJWLControl& faulty = Root().Controls().Add(std::make_unique<TThrowing>(Engine));
  faulty.SetLeft(500);
  Press(510, 10);
  EXPECT_EQ(Engine.Hover(), nullptr);
  EXPECT_EQ(Engine.Pressed(), nullptr);
  EXPECT_EQ(Engine.Focused(), nullptr);
  Press(10, 10);
  EXPECT_EQ(Heard(), (Strings{"A pressed"}));
}

TEST_F(GuiRouting, FreeingAControlDropsEveryReferenceToIt) {
  Engine.Listeners() = {&B};
  Engine.SetModal(B, true);
  Press(210, 10);
  ASSERT_EQ(Engine.Hover(), &B);
  Root().Controls().Remove(B);  // freed here
  EXPECT_EQ(Engine.Hover(), nullptr);
  EXPECT_EQ(Engine.Focused(), nullptr);
  EXPECT_EQ(Engine.Pressed(), nullptr);
  EXPECT_EQ(Engine.Dragged(), nullptr);
  EXPECT_EQ(Engine.GetModal(), nullptr);
  EXPECT_TRUE(Engine.Listeners().empty());
  // Mouse and key routing still runs after the removal, now with every reference to B cleared.
  Move(210, 10);
  Key(JWL_KEY_PRESSED, 'x');
}

// Right keeps its 10-pixel gap to the right edge: 600 - 10 - 40 = 550. Stretch keeps all four
// gaps: width 600 - 10 - 90 = 500 and height 400 - 250 - 10 = 140.
TEST_F(GuiRouting, AnchorsKeepDistancesWhenTheParentResizes) {
  TTestPanel& panel = Add<TTestPanel>(Root(), "TTestPanel", "Panel", 0, 0, 400, 300);
  TTestButton& right = Add(panel, "TJWLButton", "Right", 350, 10, 40, 20);
  right.SetAnchor(anRight | anTop);
  TTestButton& stretch = Add(panel, "TJWLButton", "Stretch", 10, 250, 300, 40);
  stretch.SetAnchor(anLeft | anRight | anBottom | anTop);
  panel.SetWidth(600);
  panel.SetHeight(400);
  EXPECT_EQ(right.Left(), 550);
  EXPECT_EQ(right.Width(), 40);
  EXPECT_EQ(stretch.Width(), 500);
  EXPECT_EQ(stretch.Height(), 140);
  // The root's children measure against the viewport, which a resize event changes.
  B.SetAnchor(anRight | anTop);
  Engine.HandleEvent([] {
    TJWLEvent e{};
    e.Device = {JWL_DEVICE_RESIZED, 0, 1124, 768};
    return e;
  }());
  // B keeps its gap to the viewport's right edge, which the event moved to width 1124, so B goes
  // from 200 to 300.
  EXPECT_EQ(B.Left(), 300);
}

// Class names match ignoring case. Generated names are the class name plus a number, and clearing
// TJWLButton1's name lets the next control take 1 again. Names starting with a digit or holding a
// hyphen, a space or é throw std::invalid_argument with the message checked below.
TEST_F(GuiRouting, NamesAreGeneratedAndChecked) {
  TTestPanel& panel = Add<TTestPanel>(Root(), "TTestPanel", "Panel", 0, 0, 10, 10);
  TJWLControl* first = Engine.Factory().CreateControl("tjwlbutton", Engine, panel);
  TJWLControl* second = Engine.Factory().CreateControl("TJWLButton", Engine, panel);
  EXPECT_EQ(first->Name(), "TJWLButton1");
  EXPECT_EQ(second->Name(), "TJWLButton2");
  first->SetName("");
  EXPECT_EQ(Engine.Factory().CreateControl("TJWLButton", Engine, panel)->Name(), "TJWLButton1");
  for (const char* bad : {"1abc", "a-b", "a b", "é"}) {
    try {
      first->SetName(bad);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), std::string(bad) + " is not a valid name for the control.");
    }
  }
  first->SetName("_ok9");
  EXPECT_EQ(Engine.Factory().CreateControl("TNoSuch", Engine, panel), nullptr);
  EXPECT_THROW(TJWLControl(nullptr), std::invalid_argument);
}

TEST_F(GuiRouting, SearchesByNamePathAndType) {
  TTestPanel& a = Add<TTestPanel>(Root(), "TTestPanel", "p", 0, 0, 10, 10);
  TTestPanel& deep = Add<TTestPanel>(a, "TTestPanel", "x", 0, 0, 10, 10);
  TTestButton& b = Add(deep, "TJWLButton", "leaf", 0, 0, 10, 10);
  Add(Root(), "TJWLButton", "x", 0, 0, 10, 10);
  EXPECT_EQ(Root().ComponentByPath("p.leaf"), nullptr);  // leaf is not a direct child of p
  EXPECT_EQ(Root().ComponentByPath("P.X.LEAF"), &b);
  EXPECT_EQ(Engine.ComponentByName("x"), &deep);  // depth-first: p's subtree before the later sibling
  EXPECT_EQ(Engine.ComponentByType("TTestPanel"), &a);
  std::vector<TJWLControl*> containers;
  Root().ComponentsByType("TJWLContainer", containers);  // by parent class; matches are not searched inside
  EXPECT_EQ(containers, (std::vector<TJWLControl*>{&a}));
  // A dead control drops out of the name search and also reports itself as unsaveable and
  // invisible.
  b.Dead(true);
  EXPECT_EQ(Root().ComponentByName("leaf"), nullptr);
  EXPECT_FALSE(b.Saveable());
  EXPECT_FALSE(b.Visible());
}

}  // namespace

namespace {

// The dump puts a control's class and name on one line and its debug properties two spaces deeper;
// a child's block goes two spaces further. Strings are quoted, Style 1 prints as Raised, and the
// non-debug ClassName is left out.
TEST_F(GuiRouting, TheDebugDumpShowsEveryDebugPropertyOfTheLineageAndTheChildren) {
  TTestPanel& panel = Add<TTestPanel>(Root(), "TTestPanel", "Panel", 0, 0, 10, 10);
  TTestButton& ok = Add(panel, "TJWLButton", "Ok", 1, 2, 3, 4);
  ok.SetCaption("Go");
  ok.SetStyle(1);
  const std::string dump = JWLDumpControl(panel);
  for (const char* line : {"TTestPanel Panel\n", "  MarginLeft = 0\n", "    TJWLButton Ok\n", "      Left = 1\n",
                           "      Caption = \"Go\"\n", "      Style = Raised\n", "      Anchor = 5\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\nin:\n" << dump;
  EXPECT_EQ(dump.find("ClassName"), std::string::npos);  // not a debug property
}

}  // namespace
