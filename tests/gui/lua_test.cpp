// Scripts and the GUI: control and engine objects, properties of every type, events reaching Lua
// handlers in order, the per-frame hook, and script errors that leave the engine working.
#include "file_builder.h"
#include "gui_fixture.h"
#include "platform/bsl_input.h"

namespace {

using Strings = std::vector<std::string>;

// Builds Panel at the root with the button Ok inside it, collects Print output, and runs
// Init(false) once both controls exist.
class GuiLua : public TGuiTest {
 protected:
  // The references are bound in declaration order, Panel before Ok, which Ok's initializer needs
  // because it adds the button to Panel.
  GuiLua() : Panel(Add<TTestPanel>(Root(), "TTestPanel", "Panel", 0, 0, 400, 300)),
             Ok(Add(Panel, "TJWLButton", "Ok", 10, 10, 100, 30)) {
    Engine.Script().OnPrint = [this](TJWLScript&, const std::string& text) { Printed.push_back(text); };
    Engine.Init(false);
  }
  // Runs the chunk and says what went wrong, or "" when nothing did.
  std::string Run(const std::string& text) {
    // LastError is cleared first so an earlier failure does not carry over. OnError is set again
    // on each run because a test may replace it.
    LastError.clear();
    Engine.Script().OnError = [this](TJWLScript&, const std::string& message) { LastError = message; };
    Engine.Script().RunString(text);
    return LastError;
  }
  std::vector<std::string> TakePrinted() { return std::exchange(Printed, {}); }

  TTestPanel& Panel;
  TTestButton& Ok;
  std::vector<std::string> Printed;
  std::string LastError;
};

TEST_F(GuiLua, PropertiesOfEveryTypeReadAndWriteThroughTheSetters) {
  // The defaults print as text: an empty caption, tag 0, and Style as its word "Flat" for value 0.
  ASSERT_EQ(Run("Print(Panel.Ok.Caption, Panel.Ok.Tag, Panel.Ok.Visible, Panel.Ok.Left, Panel.Ok.Style,"
                " Panel.Ok.ClassName, Panel.Ok.AnimationActive)"),
            "");
  EXPECT_EQ(TakePrinted(), (Strings{"", "0", "true", "10", "Flat", "TJWLButton", "false"}));
  // The lowercase "caption" still reaches Caption, so property names ignore case. Tag 7.9 is
  // stored as 7, and Style 'Raised' as 1.
  ASSERT_EQ(Run("local ok = Panel.Ok\n"
                "ok.caption = 'Go'; ok.Tag = 7.9; ok.Left = 42; ok.Style = 'Raised'; ok.Level = 3; ok.Alpha = 0"),
            "");
  EXPECT_EQ(Ok.Caption(), "Go");
  EXPECT_EQ(Ok.Tag(), 7);
  EXPECT_EQ(Ok.GetClientRect().Left, 42);  // moved through SetLeft
  EXPECT_EQ(Ok.Style(), 1);
  EXPECT_EQ(Ok.Level(), 3);
  EXPECT_FALSE(Ok.Visible());  // alpha 0 hides
  // Style accepts a number as well as a word.
  ASSERT_EQ(Run("Panel.Ok.Visible = true; Panel.Ok.Style = 0"), "");
  EXPECT_TRUE(Ok.Visible());
  EXPECT_EQ(Ok.Style(), 0);
}

TEST_F(GuiLua, BadPropertyAccessRaisesTheMessages) {
  // Each script must raise an error whose message contains its Error text. The last two pass a
  // plain table where a control or the engine is expected.
  const struct {
    const char* Script;
    const char* Error;
  } cases[] = {
      {"local x = Panel.Ok.Nope", "Property \"Nope\" is not scriptable."},
      {"Panel.Ok.Nope = 1", "Property \"Nope\" is not scriptable."},
      {"Panel.Ok.ClassName = 'x'", "Property \"ClassName\" is not scriptable."},
      {"Panel.Ok.Anchor = 1", "Property \"Anchor\" is not scriptable."},
      {"Panel.Ok.Level = 101", "Invalid value 101 for the property Level."},
      {"Panel.Ok.Style = 'Sunken'", "Invalid value \"Sunken\" for the property Style."},
      {"Panel.Ok.Name = 'a-b'", "a-b is not a valid name for the control."},
      {"local x = TJWLGuiEngine.Foo", "Property \"GuiEngine.Foo\" is not scriptable."},
      {"TJWLGuiEngine.Hover = 1", "Property \"GuiEngine.Hover\" is not scriptable."},
      {"Panel.Show({})", "Malformed meta table for TLuaControl."},
      {"TJWLGuiEngine.Focused(Panel)", "Malformed meta table for TLuaEngine."},
  };
  for (const auto& c : cases) {
    const std::string error = Run(c.Script);
    EXPECT_NE(error.find(c.Error), std::string::npos) << c.Script << " gave " << error;
  }
  EXPECT_EQ(Run("Panel.Ok.Tag = 1"), "");  // the engine still works
}

TEST_F(GuiLua, ControlObjectsAreFreshTablesWithParentChildrenAndMethods) {
  // Two reads of Panel.Ok give two tables, so a == b is false while both name the same control.
  // Panel's parent is the root, so it is not nil.
  ASSERT_EQ(Run("local a, b = Panel.Ok, Panel.Ok\n"
                "Print(a == b, a.Name == b.Name, a.Parent.Name, Panel.Parent == nil)\n"
                "a.OnThing = function() return 1 end\n"
                "Print(a.OnThing ~= nil)\n"
                "a:Hide()"),
            "");
  EXPECT_EQ(TakePrinted(), (Strings{"false", "true", "Panel", "false", "true"}));
  EXPECT_FALSE(Ok.Visible());
  // The function lives in that one table: another table of the same control does not see it.
  EXPECT_NE(Run("local a, b = Panel.Ok, Panel.Ok\na.OnThing = function() end\nlocal x = b.OnThing")
                .find("Property \"OnThing\" is not scriptable."),
            std::string::npos);
  // Focused is called with a colon on the engine table. Modal prints nil because no modal control
  // is set.
  ASSERT_EQ(Run("Panel.Ok:Show(); Panel.Ok:Focus(); Print(TJWLGuiEngine:Focused().Name, TJWLGuiEngine.Modal)"), "");
  EXPECT_TRUE(Ok.Visible());
  EXPECT_EQ(Engine.Focused(), &Ok);
  EXPECT_EQ(TakePrinted(), (Strings{"Ok", "nil"}));
  ASSERT_EQ(Run("TJWLGuiEngine.Cursor.Image = 'cursors'; Print(TJWLGuiEngine.Cursor.Image)"), "");
  EXPECT_EQ(Engine.Project().Cursor.Image, "cursors");
}

TEST_F(GuiLua, AnimationMethodsDriveTheAnimatorAndBadArgumentsRaise) {
  // This is a fade of 1 s. After 0.5 s, a second FadeIn to the same target does not restart it, so
  // 0.25 s later alpha is 0.75.
  ASSERT_EQ(Run("Panel.Ok:FadeIn(1)"), "");
  Engine.Update(0.5f);
  ASSERT_EQ(Run("Panel.Ok:FadeIn(1); Print(Panel.Ok.AnimationActive)"), "");  // same target: not restarted
  Engine.Update(0.25f);
  EXPECT_FLOAT_EQ(Ok.Alpha(), 0.75f);
  // FadeOut called through a stored function starts from alpha 1, so it is 0.9 after 0.1 s. A
  // further second hides the button.
  ASSERT_EQ(Run("local fade = Panel.Ok.FadeOut; fade(Panel.Ok, 1)"), "");  // restarts from 1
  Engine.Update(0.1f);
  EXPECT_FLOAT_EQ(Ok.Alpha(), 0.9f);
  Engine.Update(1);
  EXPECT_FALSE(Ok.Visible());

  // Numbers left out read as 0: no delay and no duration, so one update lands on the targets.
  ASSERT_EQ(Run("local ok = Panel.Ok\n"
                "ok:AnimatePosition(5, 6, 70, 80); ok:AnimateRotation(30, 12); ok:AnimateScale(2); ok:AnimateAlpha(0, 1)\n"
                "ok:Play(); Print(ok.AnimationActive)"),
            "");
  Engine.Update(0.01f);
  EXPECT_EQ(Ok.Left(), 70);
  EXPECT_EQ(Ok.Top(), 80);
  EXPECT_EQ(Ok.Rotation(), 12);
  EXPECT_EQ(Ok.Scale(), 0);
  EXPECT_EQ(Ok.Alpha(), 1);
  EXPECT_FALSE(Ok.Visible());  // scaled to 0
  ASSERT_EQ(Run("Print(Panel.Ok.AnimationActive)"), "");
  EXPECT_EQ(TakePrinted(), (Strings{"true", "true", "false"}));

  // A missing number, a string, and a table in place of the control must each raise an error, and
  // either message is accepted.
  for (const char* call : {"Panel.Ok:FadeIn()", "Panel.Ok:FadeOut('soon')", "Panel.Ok.FadeIn({}, 1)"}) {
    const std::string error = Run(call);
    EXPECT_TRUE(error.find("number expected") != std::string::npos ||
                error.find("Malformed meta table for TLuaControl.") != std::string::npos)
        << call << " gave " << error;
  }
  // A method call with no number names the first argument and the method in the message.
  EXPECT_NE(Run("Panel.Ok:FadeIn()").find("bad argument #1 to 'FadeIn' (number expected"), std::string::npos);
  EXPECT_FALSE(Ok.AnimationActive());
  ASSERT_EQ(Run("Panel.Ok:FadeIn(2); Panel.Ok.Tag = 3"), "");  // the engine still works
  EXPECT_EQ(Ok.Tag(), 3);
  EXPECT_TRUE(Ok.AnimationActive());
}

TEST_F(GuiLua, MouseEventsReachTheirHandlersInOrder) {
  // Both controls use the same four handler names, and each handler prints its sender's name, so
  // the printed lines show which control ran it.
  for (TJWLControl* c : std::initializer_list<TJWLControl*>{&Panel, &Ok}) {
    c->SetOnMouseEvent(TJWLControl::meEntered, "Entered");
    c->SetOnMouseEvent(TJWLControl::meExited, "Exited");
    c->SetOnMouseEvent(TJWLControl::mePressed, "Pressed");
    c->SetOnMouseEvent(TJWLControl::meReleased, "Released");
  }
  ASSERT_EQ(Run("function Entered(s) Print('entered ' .. s.Name) end\n"
                "function Exited(s) Print('exited ' .. s.Name) end\n"
                "function Pressed(s) Print('pressed ' .. s.Name) end\n"
                "function Released(s) Print('released ' .. s.Name) end"),
            "");
  // (300, 200) lies in Panel only. (20, 20) lies inside Ok, at 10 to 110 by 10 to 40, so Panel is
  // exited and Ok entered.
  Move(300, 200);
  Move(20, 20);
  Press(20, 20);
  Release(20, 20);
  Ok.SetEnabled(false);  // a disabled control hears the press but runs no handler
  // This press gets no release, so the next move drags Ok over Panel.
  Press(20, 20);
  Move(300, 200);
  // The disabled Ok still runs its exit handler; only its second press is missing from the printed
  // lines.
  EXPECT_EQ(TakePrinted(), (Strings{"entered Panel", "exited Panel", "entered Ok", "pressed Ok", "released Ok",
                                    "exited Ok", "entered Panel"}));
  // After the first release, the heard log also shows the click and the drop of Ok on itself.
  EXPECT_EQ(Heard(), (Strings{"Panel entered", "Panel exited", "Ok entered", "Ok pressed", "Ok released",
                              "Ok clicked", "Ok dropped on Ok", "Ok pressed", "Ok exited", "Panel entered", "Ok dragged over Panel"}));
}

TEST_F(GuiLua, ExecuteEventReturnsTheHandlersNumberAndSurvivesErrors) {
  TGuiLog log;
  ASSERT_EQ(Run("function Seven(s) return 7 end\n"
                "function Text(s) return 'x' end\n"
                "function Named(s) return s.Tag + 1 end\n"
                "function Broken(s)\n  boom()\nend\n"
                "function Faulty(s) return s.Nope end"),
            "");
  Ok.SetTag(41);
  // A returned number comes back as is, a string gives 0, and Named returns Tag 41 + 1 = 42.
  EXPECT_EQ(Engine.ExecuteEvent(&Ok, "Seven"), 7);
  EXPECT_EQ(Engine.ExecuteEvent(&Ok, "Text"), 0);
  EXPECT_EQ(Engine.ExecuteEvent(&Ok, "Named"), 42);
  EXPECT_EQ(Engine.ExecuteEvent(&Ok, ""), 0);
  EXPECT_EQ(Engine.ExecuteEvent(&Ok, "Missing"), 0);
  EXPECT_EQ(Engine.ErrorMessage(), "The function Missing not found in the script.");
  std::string reported;
  Engine.Script().OnError = [&](TJWLScript&, const std::string& message) { reported = message; };
  EXPECT_EQ(Engine.ExecuteEvent(&Ok, "Broken"), 0);
  EXPECT_EQ(Engine.ErrorMessage(), "The function Broken not found in the script.");
  EXPECT_NE(reported.find("Script error: [string \"" + Engine.Script().Name() + "\"]:5: attempt to call global 'boom'"), std::string::npos)
      << reported;
  // A property error inside a handler is reported the same way, and a working handler still runs
  // afterwards.
  EXPECT_EQ(Engine.ExecuteEvent(&Ok, "Faulty"), 0);
  EXPECT_NE(reported.find("Property \"Nope\" is not scriptable."), std::string::npos) << reported;
  EXPECT_EQ(Engine.ExecuteEvent(&Ok, "Seven"), 7);
}

TEST_F(GuiLua, TheUpdateHookStartsAfterFiftyFramesAndAFailingOneKeepsTheControlsRunning) {
  // The hook counts its calls and fails on the third.
  ASSERT_EQ(Run("frames = 0\nfunction Update(t) frames = frames + 1; if frames == 3 then late() end end"), "");
  // The hook is not called during the first kWaitFrames updates, so frames is still 0.
  for (int i = 0; i < TJWLGuiEngine::kWaitFrames; ++i) Engine.Update(0.01f);
  ASSERT_EQ(Run("Print(frames)"), "");
  EXPECT_EQ(TakePrinted(), (Strings{"0"}));
  Engine.Update(0.01f);
  Engine.Update(0.01f);
  // Ok is hidden and then given 0.005 through SetControlVisible, less than the 0.01 frame. The
  // check after the failure shows the tree still updated in that frame.
  Ok.SetVisible(false);
  Ok.SetControlVisible(0.005f);
  try {
    // The hook's third call raises EJWLScriptError out of Update, and ErrorMessage holds the same
    // text.
    Engine.Update(0.01f);
    ADD_FAILURE() << "the failing hook was not raised";
  } catch (const EJWLScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("Script error: [string"), std::string::npos) << e.what();
    EXPECT_EQ(Engine.ErrorMessage(), e.what());
  }
  EXPECT_TRUE(Ok.Visible());  // the tree still updated in the failing frame
  // The hook keeps running after its failure, and the count reaches 4.
  Engine.Update(0.01f);
  ASSERT_EQ(Run("Print(frames)"), "");
  EXPECT_EQ(TakePrinted(), (Strings{"4"}));
}

TEST_F(GuiLua, InitPublishesTheRootsChildrenRunsTheScriptAndTheLoadedEvent) {
  TGuiLog log;
  // The fixture's script is cleared and replaced by the project's script, which Init then runs.
  Engine.ClearScript();
  Engine.Project().Script = "function Loaded() Panel.Tag = 5 end\nfunction Before() end\nnot_defined()\n"
                            "function After() end";
  Engine.Init(true);
  EXPECT_EQ(Panel.Tag(), 5);
  EXPECT_TRUE(Engine.Script().IsFunction("Before"));
  EXPECT_FALSE(Engine.Script().IsFunction("After"));
  EXPECT_NE(log.Text().find("[string \"" + Engine.Script().Name() + "\"]:3:"), std::string::npos) << log.Text();
  EXPECT_EQ(Run("Panel.Tag = 6"), "");  // the engine still runs scripts
}

TEST_F(GuiLua, EnterRunsTheFirstEnterButtonAmongTheFocusedControlsSiblings) {
  // Ok, Plain and Enter are siblings in Panel, and only Enter has EnterButtonExecute set.
  TTestButton& plain = Add(Panel, "TJWLButton", "Plain", 0, 100, 10, 10);
  TTestButton& enter = Add(Panel, "TJWLButton", "Enter", 0, 200, 10, 10);
  plain.SetOnClick("Clicked");
  enter.SetOnClick("Clicked");
  enter.SetEnterButtonExecute(true);
  ASSERT_EQ(Run("function Clicked(s) Print(s.Name) end"), "");
  Engine.SetFocused(&Ok);
  // A camera reset is requested with the camera at X 100. The frame with Enter down leaves X
  // unchanged, and it moves to 95 on the next update.
  Engine.ResetaCamera(false);
  Engine.Camera.X = 100;
  UpdateWithKeyDown(Engine, K_ENTER);
  EXPECT_EQ(TakePrinted(), (Strings{"Enter"}));
  EXPECT_EQ(Engine.Camera.X, 100);  // the camera reset waits for the next frame
  Engine.Update(0.01f);
  EXPECT_EQ(Engine.Camera.X, 95);
}

TEST_F(GuiLua, ATableThatOutlivesItsControlRaisesInsteadOfReachingFreedMemory) {
  ASSERT_EQ(Run("kept = Panel.Ok"), "");
  // Clearing Panel frees Ok while the global table still refers to it.
  Panel.Clear();
  EXPECT_NE(Run("kept.Tag = 1").find("The control no longer exists."), std::string::npos);
}

TEST_F(GuiLua, AScriptLoadReplacesTheProjectOnceTheHandlerHasReturned) {
  TTempDir folder;
  // The program folder holds next.jwlgui, which the script loads by that relative name.
  JWLSaveFile(folder.Path("next.jwlgui"), ProjectBytes({}));
  Engine.SetProgramFolder(folder.Root());
  Ok.SetOnMouseEvent(TJWLControl::mePressed, "Go");
  ASSERT_EQ(Run("function Go(s) TJWLGuiEngine:Load('next.jwlgui'); Print(s.Name) end"), "");
  Press(20, 20);  // Ok is freed by the load, after its handler and its press have finished
  // Print after Load still gives "Ok", because the sender stays usable until the handler returns.
  EXPECT_EQ(TakePrinted(), (Strings{"Ok"}));
  EXPECT_EQ(Engine.Project().Name, "Menu");
  EXPECT_NE(Engine.ComponentByName("Ctl"), nullptr);
  // Loading a missing file raises a script error that names the load function.
  EXPECT_NE(Run("TJWLGuiEngine:Load('missing.jwlgui')").find("Lua_EngineLoad: Could not find file"),
            std::string::npos);
}

}  // namespace
