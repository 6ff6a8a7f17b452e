// Buttons, their skin transition, check boxes, key binders and action bars: records (older versions
// included), script properties, and what the mouse and keys make them do through the engine's routing.
#include "file_builder.h"
#include "gui_fixture.h"

#include "engine/gui/jwlGuiAction.h"
#include "engine/gui/jwlGuiActionBar.h"
#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiButton.h"
#include "engine/gui/jwlGuiCheckbox.h"
#include "engine/gui/jwlGuiKeyBinder.h"
#include "engine/gui/jwlGuiSkin.h"
#include "platform/bsl_input.h"

namespace {

using Strings = std::vector<std::string>;

// Hears the sounds the controls ask for, in the same log as the script's prints.
template <class TBase>
class TSounding : public TBase {
 public:
  // Log is the base engine's Heard vector, so sound requests land in the same list as the script's
  // printed and error text and keep their order relative to it.
  std::vector<std::string>& Log() { return this->Heard; }
  // Logged as "sfx " plus the name, and loads as "load " plus the name; the expected string lists
  // in the tests use exactly these forms.
  void PlaySfx(const std::string& name) override { Log().push_back("sfx " + name); }
  void LoadSfx(const std::string& name) override { Log().push_back("load " + name); }
};
// With the engine's own classes only: it loads what the engine's own classes saved.
class TPlainEngine : public TJWLGuiEngine {
 public:
  // Heard is the list that TSounding writes into when it wraps this engine, as TTestEngine's Heard
  // is when it wraps that one.
  std::vector<std::string> Heard;
};
using TSoundEngine = TSounding<TTestEngine>;

// Each element a distinct rectangle, so the tests can tell which one a control picked.
std::unique_ptr<TJWLSkin> ButtonTestSkin() {
  // Each element gets the rectangle {x, x + 4, 0, 4}, with x stepping by 4: Normal takes 0..4,
  // Hover 4..8 and so on up to CheckBox.Disabled at 28..32. Because no two match, a skin lookup
  // that falls back from one state to another shows up as a different element pointer.
  auto skin = std::make_unique<TJWLSkin>();
  int32_t x = 0;
  for (const char* name : {"TJWLButton.Normal", "TJWLButton.Hover", "TJWLButton.Pressed", "TJWLButton.Disabled",
                           "TJWLCheckBox.Normal", "TJWLCheckBox.Hover", "TJWLCheckBox.Checked",
                           "TJWLCheckBox.Disabled"}) {
    skin->Elements().Add(name, {x, x + 4, 0, 4});
    x += 4;
  }
  return skin;
}

class GuiButtons : public ::testing::Test {
 protected:
  // Both printed text and script errors go into Heard, so a failing script shows up in the
  // expected lists rather than passing silently. Skin is declared before Engine, so it is built
  // first and outlives the engine that points at it.
  GuiButtons() {
    Engine.SetViewport({0, 0, 1024, 768});
    Engine.SetSkin(Skin.get());
    Engine.Script().OnPrint = [this](TJWLScript&, const std::string& text) { Engine.Heard.push_back(text); };
    Engine.Script().OnError = [this](TJWLScript&, const std::string& text) { Engine.Heard.push_back(text); };
    Engine.Init(false);
  }
  // The root's controls are cleared while the engine and skin they refer to still exist.
  ~GuiButtons() override { Engine.GetRoot().Clear(); }

  TJWLContainer& Root() { return Engine.GetRoot(); }
  // A control of the engine's own class T (the test engine's stand-ins share some class names).
  template <class T>
  T& Make(TJWLContainer& parent, const std::string& name, float x, float y, float w, float h) {
    // The parent's control list takes ownership of the new T, and the returned base reference is
    // cast back to T; the cast holds because the object just added is a T. The control then gets
    // the engine's skin, its name and its rectangle.
    auto& control = static_cast<T&>(parent.Controls().Add(std::make_unique<T>(Engine)));
    control.SetSkin(Engine.Skin());
    control.SetName(name);
    control.SetLeft(x);
    control.SetTop(y);
    control.SetWidth(w);
    control.SetHeight(h);
    return control;
  }
  void Script(const std::string& text) { Engine.Script().RunString(text); }
  // Every input goes through Engine.HandleEvent, so hover, pressing and release routing are
  // exercised as in the running engine rather than by calling the control directly.
  void Move(int x, int y) { Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, x, y, 0)); }
  void Press(int x, int y, int button = 0) { Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, x, y, button)); }
  void Release(int x, int y, int button = 0) { Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_RELEASED, x, y, button)); }
  void Click(int x, int y, int button = 0) {
    Press(x, y, button);
    Release(x, y, button);
  }
  // std::exchange returns everything logged since the previous call and leaves the log empty, so
  // each expectation sees only what the steps since the last check produced.
  Strings Heard() { return std::exchange(Engine.Heard, {}); }

  std::unique_ptr<TJWLSkin> Skin = ButtonTestSkin();
  TSoundEngine Engine;
};

// FindState looks up an element by state name; the transition tests compare these pointers with
// the fade's source and destination.
const TJWLSkinElement* Element(const TJWLSkin& skin, const char* name) { return skin.FindState(name); }

// [SECTION] Button click

class GuiButtonClick : public GuiButtons {
 protected:
  // The button's OnClick names OnOk, which the next line defines. Update(1) runs the tree for one
  // second so the click guard of a new button has passed, and Heard() throws away whatever setup
  // logged.
  GuiButtonClick() : Ok(Make<TJWLButton>(Root(), "Ok", 0, 0, 100, 30)) {
    Ok.SetOnClick("OnOk");
    Script("function OnOk(sender) Print('clicked ' .. sender.Name) end");
    Root().Update(1);  // past the guard a new button starts with
    Heard();
  }
  TJWLButton& Ok;
};

// The handler prints before the button's default "click" sound plays, and counting the click sets
// TickCountClick back to 0, which restarts the guard.
TEST_F(GuiButtonClick, APressAndReleaseInsideRunsTheHandlerOnceThenTheSound) {
  Click(10, 10);
  EXPECT_EQ(Heard(), (Strings{"clicked Ok", "sfx click"}));
  EXPECT_EQ(Ok.TickCountClick(), 0);
}

// None of these sequences may give the handler or the click sound: a release away from the pressed
// button, a click with button 1, a click while disabled, and a press on "Other" at x 210 that is
// then moved and released over Ok.
TEST_F(GuiButtonClick, NoClickOutsideWithTheRightButtonWhenDisabledOrWithoutAPress) {
  Press(10, 10);
  Move(300, 300);
  Release(300, 300);  // released outside
  Click(10, 10, 1);   // the right button
  Ok.SetEnabled(false);
  Click(10, 10);
  Ok.SetEnabled(true);
  Make<TJWLButton>(Root(), "Other", 200, 0, 100, 30);
  Press(210, 10);
  Move(10, 10);
  Release(10, 10);  // dragged in from another control
  Strings heard = Heard();
  EXPECT_TRUE(std::find(heard.begin(), heard.end(), "clicked Ok") == heard.end()) << testing::PrintToString(heard);
  EXPECT_TRUE(std::find(heard.begin(), heard.end(), "sfx click") == heard.end()) << testing::PrintToString(heard);
}

// The first click counts. The clicks after 0.1 s and 0.2 s are dropped because 0.2 s is not more
// than the guard. After another 0.25 s (0.25 s since the last click, 0.45 s since the counted one)
// a click counts again.
TEST_F(GuiButtonClick, ClicksWithinAFifthOfASecondCountOnce) {
  Click(10, 10);
  Root().Update(0.1f);
  Click(10, 10);
  Root().Update(0.1f);  // 0.2 s since the click counted: not more than the guard yet
  Click(10, 10);
  EXPECT_EQ(Heard(), (Strings{"clicked Ok", "sfx click"}));
  Root().Update(0.25f);
  Click(10, 10);
  EXPECT_EQ(Heard(), (Strings{"clicked Ok", "sfx click"}));
}

// The panel sits at top 100 with Inner at its origin, so (10, 110) falls inside Inner. While the
// panel's fade runs, the click runs nothing but still sets Inner's TickCountClick to 0. The next
// step advances only the panel's animation, not the tree, so the guard has not moved and the next
// click is dropped too; only after Root().Update(0.3f) does a click get through.
TEST_F(GuiButtonClick, AnAnimatingParentSwallowsTheClickButRestartsTheGuard) {
  TTestPanel& panel = static_cast<TTestPanel&>(Root().Controls().Add(std::make_unique<TTestPanel>(Engine)));
  panel.SetWidth(400);
  panel.SetHeight(400);
  panel.SetTop(100);
  TJWLButton& inner = Make<TJWLButton>(panel, "Inner", 0, 0, 100, 30);
  inner.SetOnClick("OnOk");
  Root().Update(1);
  panel.Animation().AnimateAlpha(1, 0.5f, 0, 1, false);
  Click(10, 110);
  EXPECT_EQ(Heard(), Strings{});
  EXPECT_EQ(inner.TickCountClick(), 0);
  panel.Animation().Update(2);  // the fade has ended, but the guard counts from the swallowed click
  ASSERT_FALSE(panel.AnimationActive());
  Click(10, 110);
  EXPECT_EQ(Heard(), Strings{});
  Root().Update(0.3f);
  Click(10, 110);
  EXPECT_EQ(Heard(), (Strings{"clicked Inner", "sfx click"}));
}

// SetActionName("fIRE") resolves to the action named "Fire", because lookup ignores case. A sound
// other than the default is loaded as soon as it is set, hence "load sfx-boom". A click then runs
// the handler, plays the button's own sound and runs the action's script, in that order.
TEST_F(GuiButtonClick, TheBoundActionRunsAfterTheHandlerAndTheButtonsOwnSound) {
  TJWLAction& fire = Engine.Project().Actions.Add();
  fire.Name = "Fire";
  fire.Script = "Print('fired')";
  Ok.SetActionName("fIRE");
  Ok.SetSfx("sfx-boom");
  EXPECT_EQ(Heard(), Strings{"load sfx-boom"});
  EXPECT_EQ(Ok.Action(), &fire);
  Click(10, 10);
  EXPECT_EQ(Heard(), (Strings{"clicked Ok", "sfx sfx-boom", "fired"}));

  // The project's actions replaced: the button finds the new one of that name, and none once it is gone.
  Engine.Project().Actions.Clear();
  // Action() looks the name up again on each call rather than keeping the old action: null once
  // the list is cleared, and the new "FIRE" after it is added. Root().Update(0.3f) takes the
  // button past the guard that the last click started.
  EXPECT_EQ(Ok.Action(), nullptr);
  TJWLAction& again = Engine.Project().Actions.Add();
  again.Name = "FIRE";
  again.Script = "Print('fired again')";
  Root().Update(0.3f);
  Click(10, 10);
  EXPECT_EQ(Heard(), (Strings{"clicked Ok", "sfx sfx-boom", "fired again"}));
}

// Ok has no OnClick, so the loaded copy's click plays only the default sound and then runs the
// action. The other engine has only the engine's own classes, and the loaded button still reaches
// "Fire" by name after Init and a one-second update past the guard.
TEST_F(GuiButtons, AButtonOfALoadedProjectRunsTheActionTheFileStoresAfterTheControls) {
  TJWLButton& ok = Make<TJWLButton>(Root(), "Ok", 0, 0, 100, 30);
  ok.SetActionName("Fire");
  TJWLAction& fire = Engine.Project().Actions.Add();
  fire.Name = "Fire";
  fire.Script = "Print('fired')";
  const std::vector<uint8_t> bytes = Engine.Project().SaveToBytes();

  TSounding<TPlainEngine> other;
  // Only printed text goes into this engine's log; its script errors are not routed into it.
  other.Script().OnPrint = [&other](TJWLScript&, const std::string& text) { other.Heard.push_back(text); };
  ASSERT_TRUE(other.LoadFromBytes(bytes, "main.jwlgui"));
  other.Init(false);
  other.GetRoot().Update(1);
  other.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, 10, 10, 0));
  other.HandleEvent(MakeMouseEvent(JWL_MOUSE_RELEASED, 10, 10, 0));
  EXPECT_EQ(other.Heard, (Strings{"sfx click", "fired"}));
}

// Ok has focus, and the Enter key runs only the handler of the button marked as the enter button.
// No click sound is expected, so the key path differs from the mouse path.
TEST_F(GuiButtonClick, EnterRunsTheHandlerOfTheEnterButtonBesideTheFocusedControl) {
  TJWLButton& enter = Make<TJWLButton>(Root(), "Enter", 0, 100, 100, 30);
  enter.SetOnClick("OnOk");
  enter.SetEnterButtonExecute(true);
  Engine.SetFocused(&Ok);
  UpdateWithKeyDown(Engine, K_ENTER);
  EXPECT_EQ(Heard(), Strings{"clicked Enter"});
}

// [SECTION] Button hover and sounds

TEST_F(GuiButtons, EnteringPlaysThePopOnlyOverAGameWithNothingSelectedAndTheHoverSoundWhenEnabled) {
  // The game container is added first and lies under the button. Each call to enter moves the
  // mouse onto Ok and away again and returns what it heard: with no object selected, "sfx pop"
  // comes before the hover sound and the OnIn handler.
  auto& game = static_cast<TTestGameContainer&>(Root().Controls().Add(std::make_unique<TTestGameContainer>(Engine)));
  game.SetName("Game");  // the root's first child, under the button
  TJWLButton& ok = Make<TJWLButton>(Root(), "Ok", 0, 0, 100, 30);
  ok.SetOnMouseEvent(TJWLControl::meEntered, "OnIn");
  Script("function OnIn(sender) Print('in ' .. sender.Name) end");
  const auto enter = [&] {
    Move(10, 10);
    Move(500, 500);
    return Heard();
  };
  EXPECT_EQ(enter(), (Strings{"sfx pop", "sfx sfx-mouse-hover", "in Ok"}));
  // With an object selected the pop is left out. A disabled button keeps only the handler, with no
  // removed game there is again no pop, and an emptied hover sound plays nothing until the next
  // update sets it back to "sfx-mouse-hover".
  game.SetFlag(true);  // an object selected
  EXPECT_EQ(enter(), (Strings{"sfx sfx-mouse-hover", "in Ok"}));
  ok.SetEnabled(false);
  EXPECT_EQ(enter(), Strings{"in Ok"});
  Root().Controls().Remove(game);  // no game at all
  ok.SetEnabled(true);
  EXPECT_EQ(enter(), (Strings{"sfx sfx-mouse-hover", "in Ok"}));
  ok.SetSfxHover("");
  EXPECT_EQ(enter(), Strings{"in Ok"});
  Root().Update(0.01f);  // an emptied hover sound is filled again
  EXPECT_EQ(ok.SfxHover(), "sfx-mouse-hover");
}

// The mouse leaves the engine's hover on Ok. Once the game reports a selection, an update clears
// that hover and the csHover state, and TickCountClick stays 0. After the selection ends, a
// one-second update moves it to 1.
TEST_F(GuiButtons, WhileAGameObjectIsSelectedTheButtonLosesTheHoverAndItsGuardStaysClosed) {
  auto& game = static_cast<TTestGameContainer&>(Root().Controls().Add(std::make_unique<TTestGameContainer>(Engine)));
  TJWLButton& ok = Make<TJWLButton>(Root(), "Ok", 0, 0, 100, 30);
  Move(10, 10);
  ASSERT_EQ(Engine.Hover(), &ok);
  game.SetFlag(true);
  Root().Update(1);
  EXPECT_EQ(Engine.Hover(), nullptr);
  EXPECT_FALSE(ok.HasState(csHover));
  EXPECT_EQ(ok.TickCountClick(), 0);
  game.SetFlag(false);
  Root().Update(1);
  EXPECT_EQ(ok.TickCountClick(), 1);
}

// [SECTION] Transition

TEST_F(GuiButtons, TheTransitionFadesBetweenTheElementsOfTheOldAndNewStates) {
  // Fading is off by default. Once enabled, entering starts normal to hover at position 0, and
  // pressing restarts it as hover to pressed. The position grows by the update time, 0.1 after 0.1
  // s, and at 0.2 s, the default duration, the fade ends and drops both elements.
  TJWLButton& ok = Make<TJWLButton>(Root(), "Ok", 0, 0, 100, 30);
  TJWLGuiTransition& fade = ok.Transition();
  const TJWLSkinElement* normal = Element(*Skin, "TJWLButton.Normal");
  const TJWLSkinElement* hover = Element(*Skin, "TJWLButton.Hover");
  const TJWLSkinElement* pressed = Element(*Skin, "TJWLButton.Pressed");
  Move(10, 10);
  EXPECT_FALSE(fade.Active());  // off unless enabled
  Move(500, 500);

  fade.SetEnabled(true);
  Move(10, 10);
  ASSERT_TRUE(fade.Active());
  EXPECT_EQ(fade.SrcElement(), normal);
  EXPECT_EQ(fade.DstElement(), hover);
  EXPECT_EQ(fade.Position(), 0);
  Press(10, 10);  // hover to pressed starts over
  EXPECT_EQ(fade.SrcElement(), hover);
  EXPECT_EQ(fade.DstElement(), pressed);
  Root().Update(0.1f);
  EXPECT_FLOAT_EQ(fade.Position(), 0.1f);
  Root().Update(0.1f);  // the whole duration: done, and both elements forgotten
  EXPECT_FALSE(fade.Active());
  EXPECT_EQ(fade.SrcElement(), nullptr);
  EXPECT_EQ(fade.DstElement(), nullptr);
}

// After 0.05 s of normal to hover, leaving reverses the fade and starts it at 0.2 − 0.05 = 0.15,
// so normal shows as much as before. Another 0.04 s gives 0.19, still running; 0.02 s more passes
// 0.2 and the fade ends.
TEST_F(GuiButtons, LeavingBeforeTheFadeEndsFadesBackFromTheMirroredPosition) {
  TJWLButton& ok = Make<TJWLButton>(Root(), "Ok", 0, 0, 100, 30);
  TJWLGuiTransition& fade = ok.Transition();
  fade.SetEnabled(true);
  Move(10, 10);
  Root().Update(0.05f);
  Move(500, 500);
  ASSERT_TRUE(fade.Active());
  EXPECT_EQ(fade.SrcElement(), Element(*Skin, "TJWLButton.Hover"));
  EXPECT_EQ(fade.DstElement(), Element(*Skin, "TJWLButton.Normal"));
  EXPECT_FLOAT_EQ(fade.Position(), 0.15f);  // normal shows as much as it did a moment ago
  Root().Update(0.04f);
  EXPECT_TRUE(fade.Active());
  Root().Update(0.02f);
  EXPECT_FALSE(fade.Active());
}

// A duration of 0 gives no fade. A skin holding only the Normal element gives hover the same
// element as normal, so again no fade. Changing the skin mid-fade stops it and clears both
// elements.
TEST_F(GuiButtons, NoFadeBetweenEqualElementsWithoutDurationOrAcrossASkinChange) {
  TJWLButton& ok = Make<TJWLButton>(Root(), "Ok", 0, 0, 100, 30);
  TJWLGuiTransition& fade = ok.Transition();
  fade.SetEnabled(true);
  fade.SetDuration(0);
  Move(10, 10);
  EXPECT_FALSE(fade.Active());
  Move(500, 500);
  fade.SetDuration(0.2f);

  // A skin whose hover falls back to the normal element: nothing to fade between.
  TJWLSkin plain;
  plain.Elements().Add("TJWLButton.Normal", {0, 4, 0, 4});
  Engine.SetSkin(&plain);
  Move(10, 10);
  EXPECT_FALSE(fade.Active());
  Move(500, 500);
  Engine.SetSkin(Skin.get());

  // A fade running when the skin changes stops: its elements belong to the old skin.
  Move(10, 10);
  ASSERT_TRUE(fade.Active());
  Engine.SetSkin(&plain);
  EXPECT_FALSE(fade.Active());
  EXPECT_EQ(fade.SrcElement(), nullptr);
  Engine.SetSkin(Skin.get());
}

// [SECTION] Button record and script

struct TButtonFields {
  // One value for each field of a button record, in the order ButtonRecord writes them.
  std::string Caption, OnClick, FontName;
  uint32_t Color1, Color2;
  TVector2f Offset;
  std::string SkinNames[4];
  float Duration;
  bool TransitionEnabled;
  std::string ActionName;
  bool Enter;
  std::string Sfx, SfxHover;
};

// A button record as the format's table lays it out, later versions' fields left out when older.
std::vector<uint8_t> ButtonRecord(uint32_t version, const TButtonFields& f) {
  // Fields are written in the record's order. The Enter flag is written only from version 51, Sfx
  // from 55 and SfxHover from 81, as the version checks below show.
  TJWLWriter w;
  WriteBaseRecord(w, TBaseRecord{.Version = version, .Name = "Ok"});
  w.WriteString(f.Caption);
  w.WriteString(f.OnClick);
  WriteFontRecord(w, f.FontName, f.Color1, f.Color2, f.Offset);
  for (const std::string& name : f.SkinNames) w.WriteString(name);
  w.WriteSingle(f.Duration);
  w.WriteBoolean(f.TransitionEnabled);
  w.WriteString(f.ActionName);
  if (version > 50) w.WriteBoolean(f.Enter);
  if (version > 54) w.WriteString(f.Sfx);
  if (version > 80) w.WriteString(f.SfxHover);
  w.WriteByte(0xEE);  // a marker after the record: the reader must stop right before it
  return w.Bytes();
}

// The action "Go" exists so that the lower-case "go" in the record resolves to it. The versions
// cover both sides of each threshold (50/51, 54/55, 80/81). Each record must be read up to the
// 0xEE marker and no further. Fields missing from an older version keep their defaults: false,
// "click" and "sfx-mouse-hover".
TEST_F(GuiButtons, ButtonRecordsReadTheirVersionedFieldsAndKeepTheDefaultsOfOlderVersions) {
  TJWLAction& go = Engine.Project().Actions.Add();
  go.Name = "Go";
  const TButtonFields written{"Play", "OnPlay", "arial8px", 0x80112233, 0x40445566, {1.5f, -2.5f},
                              {"n", "h", "d", "p"}, 0.5f, true, "go", true, "sfx-boom", "sfx-swish"};
  for (const uint32_t version : {50u, 51u, 54u, 55u, 80u, 81u, TJWLControl::RecordVersion}) {
    SCOPED_TRACE("version " + std::to_string(version));
    const std::vector<uint8_t> bytes = ButtonRecord(version, written);
    TJWLReader reader(bytes);
    TJWLButton button(Engine);
    button.LoadFromStream(reader);
    EXPECT_EQ(reader.ReadByte(), 0xEE);
    EXPECT_EQ(button.Caption(), "Play");
    EXPECT_EQ(button.CaptionLocalized(), "Play");
    EXPECT_EQ(button.OnClick(), "OnPlay");
    EXPECT_EQ(button.Font().Name(), "arial8px");
    EXPECT_EQ(button.Font().Color1, 0x80112233u);
    EXPECT_EQ(button.Font().Color2, 0x40445566u);
    EXPECT_EQ(button.Font().Offset.X, 1.5f);
    EXPECT_EQ(button.Font().Offset.Y, -2.5f);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(button.Skin().Name(i), written.SkinNames[i]);
    EXPECT_EQ(button.Transition().Duration(), 0.5f);
    EXPECT_TRUE(button.Transition().Enabled());
    EXPECT_EQ(button.Action(), &go);
    EXPECT_EQ(button.EnterButtonExecute(), version > 50);
    EXPECT_EQ(button.Sfx(), version > 54 ? "sfx-boom" : "click");
    EXPECT_EQ(button.SfxHover(), version > 80 ? "sfx-swish" : "sfx-mouse-hover");
    // Only a sound other than the usual click is loaded ahead.
    EXPECT_EQ(Heard(), version > 54 ? Strings{"load sfx-boom"} : Strings{});
  }
}

// The plain engine's factory names each new control after its class with a 1 appended and gives it
// the listed default size. Controls with a caption start with their name as the caption. The
// button starts with the default sounds, a 0.2 s transition that is off, and the key binder starts
// with key 57.
TEST_F(GuiButtons, NewControlsTakeTheirDefaultNamesSizesAndCaptions) {
  TJWLGuiEngine plain;  // the engine's own classes only
  struct TCase {
    const char* ClassName;
    const char* Name;
    float Width, Height;
  };
  for (const TCase& c : {TCase{"TJWLButton", "Button1", 128, 23}, TCase{"TJWLCheckbox", "CheckBox1", 128, 16},
                         TCase{"TJWLKeyBinder", "KeyBinder1", 160, 25}, TCase{"TJWLActionBar", "ActionBar1", 128, 32}}) {
    SCOPED_TRACE(c.ClassName);
    TJWLControl* control = plain.Factory().CreateControl(c.ClassName, plain, plain.GetRoot());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Name(), c.Name);
    EXPECT_EQ(control->Width(), c.Width);
    EXPECT_EQ(control->Height(), c.Height);
    if (auto* captioned = dynamic_cast<TJWLCaptioned*>(control)) EXPECT_EQ(captioned->Caption(), c.Name);
  }
  const auto* button = dynamic_cast<TJWLButton*>(plain.ComponentByName("Button1"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Sfx(), "click");
  EXPECT_EQ(button->SfxHover(), "sfx-mouse-hover");
  EXPECT_EQ(button->Transition().Duration(), 0.2f);
  EXPECT_FALSE(button->Transition().Enabled());
  EXPECT_EQ(dynamic_cast<TJWLKeyBinder&>(*plain.ComponentByName("KeyBinder1")).InputKey(), 57);
}

// Init comes after the controls are made so that the script can reach them by name. Print turns
// the values into text, so 0x1841 shows as its decimal form. Setting Checked from the script
// stores the value without running OnChange, which is why nothing is heard at the end.
TEST_F(GuiButtons, ScriptsReadAndWriteTheCaptionsTheFontsAndTheCheckedFlag) {
  TJWLButton& ok = Make<TJWLButton>(Root(), "Ok", 0, 0, 100, 30);
  TJWLCheckbox& box = Make<TJWLCheckbox>(Root(), "Box", 0, 50, 100, 16);
  TJWLKeyBinder& keys = Make<TJWLKeyBinder>(Root(), "Keys", 0, 100, 100, 16);
  ok.SetCaption("Play");
  ok.Font().Color1 = 255;
  box.SetOnChange("Changed");
  keys.SetInputKey(0x1841);
  Engine.Init(false);  // the script sees the controls by name
  Script("function Changed() Print('changed') end");
  Script("Print(Ok.Caption, Ok.Font.Color1, Box.Checked, Keys.ShortCut)");
  EXPECT_EQ(Heard(), (Strings{"Play", "255", "false", std::to_string(0x1841)}));
  Script("Ok.Caption = 'Stop'; Ok.Font.Color2 = 7; Box.Caption = 'Sound'; Box.Checked = true");
  EXPECT_EQ(ok.CaptionLocalized(), "Stop");
  EXPECT_EQ(ok.Font().Color2, 7u);
  EXPECT_EQ(box.CaptionLocalized(), "Sound");
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(Heard(), Strings{});  // a script's Checked stores without OnChange
}

// The "pt" table maps "PLAY" to "Jogar" for both kinds of control, and an empty locale shows the
// caption as stored.
TEST_F(GuiButtons, CaptionsFollowTheLocale) {
  Engine.Project().Translations.Add("Portugues", "pt").Add("PLAY", "Jogar");
  TJWLButton& ok = Make<TJWLButton>(Root(), "Ok", 0, 0, 100, 30);
  TJWLCheckbox& box = Make<TJWLCheckbox>(Root(), "Box", 0, 50, 100, 16);
  ok.SetCaption("PLAY");
  box.SetCaption("PLAY");
  Engine.SetLocale("pt");
  EXPECT_EQ(ok.CaptionLocalized(), "Jogar");
  EXPECT_EQ(box.CaptionLocalized(), "Jogar");
  Engine.SetLocale("");
  EXPECT_EQ(ok.CaptionLocalized(), "PLAY");
}

// [SECTION] Check box

// Hears its setter, as check boxes drawn otherwise override it.
class TListeningCheckbox : public TJWLCheckbox {
 public:
  using TJWLCheckbox::TJWLCheckbox;
  // Logs the new value before calling the base setter, so the log shows where the setter call
  // falls relative to OnChange and the sound.
  void SetChecked(bool checked) override {
    static_cast<TTestEngine&>(Engine()).Heard.push_back(checked ? "set on" : "set off");
    TJWLCheckbox::SetChecked(checked);
  }
};

// A press alone changes nothing. A release inside calls the setter, then OnChange, then plays the
// click sound, and a second click turns the box off the same way. A release outside, or a click
// while disabled, leaves the box unchecked and logs nothing.
TEST_F(GuiButtons, ACheckboxInvertsOncePerReleaseInsideThroughItsSetterThenRunsOnChangeAndClicks) {
  TListeningCheckbox& box = Make<TListeningCheckbox>(Root(), "Box", 0, 0, 100, 16);
  box.SetOnChange("Changed");
  Script("function Changed(sender) if sender.Checked then Print('changed on') else Print('changed off') end end");
  Press(5, 5);
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(Heard(), Strings{});
  Release(5, 5);
  EXPECT_EQ(Heard(), (Strings{"set on", "changed on", "sfx click"}));
  Click(5, 5);
  EXPECT_EQ(Heard(), (Strings{"set off", "changed off", "sfx click"}));
  Press(5, 5);
  Move(300, 300);
  Release(300, 300);
  box.SetEnabled(false);
  Click(5, 5);
  EXPECT_EQ(Heard(), Strings{});
  EXPECT_FALSE(box.Checked());
}

// A save followed by a load must use up the whole record and give back the caption, handler,
// checked flag, font name and skin name that were set.
TEST_F(GuiButtons, ACheckboxRecordHoldsCaptionOnChangeCheckedFontAndSkin) {
  TJWLCheckbox& box = Make<TJWLCheckbox>(Root(), "Box", 0, 0, 100, 16);
  std::vector<uint8_t> record;
  {
    TJWLWriter w;
    box.SetCaption("Sound");
    box.SetOnChange("Changed");
    box.SetChecked(true);
    box.Font().SetName("arial8px");
    box.Skin().SetName(3, "ticked");
    box.SaveToStream(w);
    record = w.Bytes();
  }
  TJWLReader reader(record);
  TJWLCheckbox copy(Engine);
  copy.LoadFromStream(reader);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(copy.Caption(), "Sound");
  EXPECT_EQ(copy.OnChange(), "Changed");
  EXPECT_TRUE(copy.Checked());
  EXPECT_EQ(copy.Font().Name(), "arial8px");
  EXPECT_EQ(copy.Skin().Name(3), "ticked");
}

// [SECTION] Key binder

TEST_F(GuiButtons, AKeyBinderTakesTheNextKeyOrMouseButtonWithItsModifiersThenDropsTheFocus) {
  // Before it has focus, the binder lets a key go by and keeps 57. The click that gives it focus
  // starts the wait but is not itself taken. The next key, with its modifiers, is stored, ends the
  // wait and clears the engine's focus. Mouse button 1 is stored with kbMouse, and its release
  // does not start a new wait.
  TJWLKeyBinder& keys = Make<TJWLKeyBinder>(Root(), "Keys", 0, 0, 160, 25);
  Engine.HandleEvent(MakeKeyEvent(JWL_KEY_PRESSED, 'a', 0));
  EXPECT_EQ(keys.InputKey(), 57);  // not waiting: keys pass by
  Click(5, 5);
  ASSERT_TRUE(keys.Active());
  EXPECT_EQ(keys.InputKey(), 57);  // the click that focused it is not taken
  Engine.HandleEvent(MakeKeyEvent(JWL_KEY_PRESSED, 'a', ssShift | ssCtrl));
  EXPECT_EQ(keys.InputKey(), 'a' | TJWLKeyBinder::kbShift | TJWLKeyBinder::kbCtrl);
  EXPECT_FALSE(keys.Active());
  EXPECT_EQ(Engine.Focused(), nullptr);

  Click(5, 5);
  Press(5, 5, 1);
  EXPECT_EQ(keys.InputKey(), 1 | TJWLKeyBinder::kbMouse);
  Release(5, 5, 1);
  EXPECT_FALSE(keys.Active());  // the release of the taken button does not start another wait

  Click(5, 5);
  Engine.HandleEvent(MakeKeyEvent(JWL_KEY_PRESSED, K_F1, ssAlt));
  EXPECT_EQ(keys.InputKey(), K_F1 | TJWLKeyBinder::kbAlt);

  // Losing the focus stops the wait.
  Click(5, 5);
  // Clearing focus and then updating ends the wait. ShortcutText gives "Ctrl+Shift+A" for 0x1841
  // and "Shift+Mouse 2" for the mouse code. A key with no name gets "#" followed by its number.
  Engine.SetFocused(nullptr);
  Root().Update(0.01f);
  EXPECT_FALSE(keys.Active());
  EXPECT_EQ(TJWLKeyBinder::ShortcutText(0x1841), "Ctrl+Shift+A");
  EXPECT_EQ(TJWLKeyBinder::ShortcutText(0x4000 | 0x0800 | 2), "Shift+Mouse 2");
  EXPECT_EQ(TJWLKeyBinder::ShortcutText(K_ESCAPE), "#" + std::to_string(K_ESCAPE));
}

// [SECTION] Action bar

TEST_F(GuiButtons, AnActionBarRecordHoldsItsButtonsBeforeItsFontAndSkin) {
  // The record holds the base fields, a button count of 2, and for each button a word shortcut and
  // a name, followed by the font and five skin names. ButtonsText writes the shortcut in decimal,
  // so 0x1041 appears as 4161. Action() finds "Fire" from "fire" and gives null for the empty
  // name.
  TJWLWriter w;
  WriteBaseRecord(w, TBaseRecord{.Name = "Bar"});
  w.WriteCardinal(2);
  w.WriteWord(0x1041);
  w.WriteString("fire");
  w.WriteWord(0);
  w.WriteString("");
  WriteFontRecord(w, "arial8px", 1, 2, {3, 4});
  for (const char* name : {"e", "n", "h", "d", "p"}) w.WriteString(name);
  w.WriteByte(0xEE);
  const std::vector<uint8_t> bytes = w.Bytes();
  TJWLReader reader(bytes);
  TJWLActionBar bar(Engine);
  bar.LoadFromStream(reader);
  EXPECT_EQ(reader.ReadByte(), 0xEE);
  EXPECT_EQ(bar.Buttons(), (std::vector<TJWLActionButton>{{0x1041, "fire"}, {0, ""}}));
  EXPECT_EQ(bar.Font().Name(), "arial8px");
  EXPECT_EQ(bar.Font().Offset.Y, 4);
  EXPECT_EQ(bar.Skin().Name(0), "e");
  EXPECT_EQ(bar.Skin().Name(4), "p");
  EXPECT_EQ(bar.ButtonsText(), "4161 fire\n0 \n");

  TJWLAction& fire = Engine.Project().Actions.Add();
  fire.Name = "Fire";
  EXPECT_EQ(bar.Action(bar.Buttons()[0]), &fire);
  EXPECT_EQ(bar.Action(bar.Buttons()[1]), nullptr);

  // A count larger than the bytes left is refused before anything is made.
  TJWLWriter bad;
  WriteBaseRecord(bad, TBaseRecord{.Name = "Bar"});
  // The count claims 0x7FFFFFFF buttons with no bytes after it, so loading must throw EJWLError
  // before it builds any button.
  bad.WriteCardinal(0x7FFFFFFF);
  TJWLReader badReader(bad.Bytes());
  TJWLActionBar other(Engine);
  EXPECT_THROW(other.LoadFromStream(badReader), EJWLError);
}

// Each line is a decimal shortcut, one space, then a name that may contain spaces, and empty text
// clears the list. A missing number, a missing space, 70000 (more than a word holds) or a negative
// number each throws EJWLError and leaves the previous one-button list in place.
TEST_F(GuiButtons, AnActionBarsButtonsTextIsOneShortcutAndNamePerLine) {
  TJWLActionBar bar(Engine);
  bar.SetButtonsText("65 Fire\n4097 Heal spell\n");
  EXPECT_EQ(bar.Buttons(), (std::vector<TJWLActionButton>{{65, "Fire"}, {4097, "Heal spell"}}));
  bar.SetButtonsText("");
  EXPECT_TRUE(bar.Buttons().empty());
  for (const char* bad : {"Fire\n", "65Fire\n", "70000 Big\n", "-1 Minus\n"}) {
    SCOPED_TRACE(bad);
    bar.SetButtonsText("1 Kept\n");
    EXPECT_THROW(bar.SetButtonsText(bad), EJWLError);
    EXPECT_EQ(bar.Buttons().size(), 1u);
  }
}

}  // namespace
