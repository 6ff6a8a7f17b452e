// The extended engine's script functions called from Lua: variables, sounds, windows and the helpers,
// their argument errors, and scripts that fail without stopping the engine.
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "gui_ex_sound_double.h"
#include "platform/bsl_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Builds a hidden-object game and an extended engine that share one temporary folder, with a
// recording sound manager and one 200x100 window in a 1024x768 project. Game's constructor takes
// &Engine and Folder's paths, so Folder and Engine must stay declared before Game to be
// constructed first.
class GuiExScript : public ::testing::Test {
 protected:
  GuiExScript() : Game(&Engine, "Ardentine", Folder.Path("data"), Folder.Root()) {
    Engine.SetHOGame(&Game);
    Engine.SetSoundEngine(&Sound);
    Engine.Project().SetWidth(1024);
    Engine.Project().SetHeight(768);
    Window = Engine.Factory().CreateControl("TJWLWindow", Engine, Engine.GetRoot());
    Window->SetName("Window");
    Window->SetWidth(200);
    Window->SetHeight(100);
    Engine.Init(false);
    // Pins the random side to 0, so slides run along the top edge; this is why a closed window
    // ends with Top -100, its height above the screen.
    Engine.RandomSide = [] { return 0; };
    // Each argument of a Lua Print arrives as its own string, so Print(a, b) adds two entries.
    Engine.Script().OnPrint = [this](TJWLScript&, const std::string& text) { Printed.push_back(text); };
  }
  // Installs OnError again on every run, so it survives ClearScript; an empty result means the
  // script raised nothing.
  std::string Run(const std::string& text) {
    LastError.clear();
    Engine.Script().OnError = [this](TJWLScript&, const std::string& message) { LastError = message; };
    Engine.Script().RunString(text);
    return LastError;
  }
  // Returns only what this one Print call wrote, and fails the test, naming the expression, if the
  // script raised an error.
  Strings Print(const std::string& expression) {
    Printed.clear();
    const std::string error = Run("Print(" + expression + ")");
    EXPECT_EQ(error, "") << expression;
    return Printed;
  }

  TTempDir Folder;
  TJWLGuiEngineEX Engine;
  TJWLHiddenObjectGame Game;
  TRecordingSound Sound;
  TJWLControl* Window = nullptr;
  Strings Printed;
  std::string LastError;
};

TEST_F(GuiExScript, IntegerAndStringVariables) {
  // The first read creates Gold with -1. The second finds it whatever the case, so its default 5
  // is not used.
  EXPECT_EQ(Print("PegaInteger('Gold')"), Strings{"-1"});
  EXPECT_EQ(Print("PegaInteger('GOLD', 5)"), Strings{"-1"});
  EXPECT_EQ(Run("SetaInteger('Keys', 3); SetaString('hero', 'Ana')"), "");
  // Integer names ignore case: 'keys' finds 'Keys'. String names do not: 'Hero' is a separate,
  // empty string.
  EXPECT_EQ(Print("PegaInteger('keys'), PegaString('hero'), PegaString('Hero')"), (Strings{"3", "Ana", ""}));
  EXPECT_EQ(Run("ActivateHO('Chest', 2)"), "");
  EXPECT_EQ(Engine.Variables().Integer("chest", false)->Value, 3);
}

TEST_F(GuiExScript, TheGlobalFileFromAScript) {
  Game.FileName = "global.dat";
  // Keys is saved as 3 and overwritten with 0, and the load brings back 3. This needs
  // Game.FileName, set on the line above.
  EXPECT_EQ(Run("SetaInteger('Keys', 3); SaveGlobal(); SetaInteger('Keys', 0); LoadGlobal()"), "");
  EXPECT_EQ(Print("PegaInteger('Keys')"), Strings{"3"});
}

// The looped flag and the delay come in either order.
TEST_F(GuiExScript, PlaySfxTakesTheLoopedFlagAndTheDelayInEitherOrder) {
  EXPECT_EQ(Run("PlaySfx('click', true, 0.5); playsfx('click', 0.5); PlaySfx('click', 0.5, true)"
                "; PlaySfx('bell', false, 0, 0.5)"),
            "");
  // Only the bell, with a zero delay, plays before any frame, at its own volume 0.5.
  EXPECT_EQ(Sound.Take(), (Strings{"PlaySfx bell once 0.5"}));
  // 0.6 s passes the 0.5 s delay of all three clicks, which then play at volume 1.
  Engine.Update(0.6f);
  Strings played = Sound.Take();
  // Sorted because only the set of delayed sounds is checked, not their order.
  std::sort(played.begin(), played.end());
  EXPECT_EQ(played, (Strings{"PlaySfx click looped 1", "PlaySfx click looped 1", "PlaySfx click once 1"}));
}

TEST_F(GuiExScript, StreamsFromAScript) {
  file_MakeDir(Folder.Path("data"));
  file_MakeDir(Folder.Path("data/videos"));
  file_WriteWhole(Folder.Path("data/videos/intro.ogg"), "ogg", 3);
  // A found file returns the manager's id (NextStream, 7). A missing file returns 0 and reaches
  // the manager not at all.
  EXPECT_EQ(Print("PlayStream('intro'), PlayStream('nothing')"), (Strings{"7", "0"}));
  // StopStream without an id stops the last stream (7). The fade's first volume step only comes
  // with the next Update, which is why Volume is the last call.
  EXPECT_EQ(Run("FadeOutStream(); StopStream(); StopStream(3)"), "");
  Engine.Update(0.1f);
  EXPECT_EQ(Sound.Take(), (Strings{"PlayStream " + Folder.Path("data/videos/intro.ogg") + " 1", "StopStream 7",
                                   "StopStream 3", "Volume 7 0.8"}));
}

TEST_F(GuiExScript, WindowsFromAScript) {
  EXPECT_EQ(Run("ShowWindow('Window', 0.2)"), "");
  EXPECT_EQ(Engine.Focused(), Window);
  // 5 x 0.05 s = 0.25 s outlasts the 0.2 s show. The window is then centred at ((1024-200)/2,
  // (768-100)/2) = (412, 334).
  for (int i = 0; i < 5; ++i) Engine.Update(0.05f);
  EXPECT_FLOAT_EQ(Window->Left(), 412);
  EXPECT_FLOAT_EQ(Window->Top(), 334);
  EXPECT_EQ(Print("exists('Window'), exists('Nobody'), ControlByName('Window').Name, ControlByName('Nobody')"),
            (Strings{"true", "false", "Window", "nil"}));
  EXPECT_EQ(Print("AnimationActive('Window'), TemGameDialog()"), (Strings{"false", "false"}));
  EXPECT_EQ(Run("CloseWindow('Window')"), "");
  // CloseWindow starts a slide out. StopAnimation then jumps to its end: hidden, and above the top
  // edge because the side is 0.
  EXPECT_EQ(Print("AnimationActive('Window')"), Strings{"true"});
  EXPECT_EQ(Run("StopAnimation('Window')"), "");
  EXPECT_FALSE(Window->Visible());
  EXPECT_FLOAT_EQ(Window->Top(), -100);
  // With a delay of 0.1 s the window is still hidden until the 0.2 s update passes it.
  EXPECT_EQ(Run("SetVisible('Window', 0.1)"), "");
  Engine.Update(0.2f);
  EXPECT_TRUE(Window->Visible());
  EXPECT_EQ(Run("CloseWindow(); HideWindowNew(); ShowPopUp('Nobody'); CloseModal()"), "");  // no target: nothing
}

TEST_F(GuiExScript, TextAndNumberHelpers) {
  // pos is 1-based and gives 0 when not found: 'lo' starts at the 4th character of 'hello'.
  // arredonda rounds halves away from zero, so -2.5 gives -3.
  EXPECT_EQ(Print("pos('lo', 'hello'), pos('x', 'hello'), arredonda(2.6), arredonda(-2.5)"),
            (Strings{"4", "0", "3", "-3"}));
  // Twenty draws check that the upper bound 6 is never returned.
  for (int i = 0; i < 20; ++i) {
    const int value = std::stoi(Print("LuaRandom(3, 6)")[0]);
    EXPECT_GE(value, 3);
    EXPECT_LT(value, 6);
  }
  Game.Translations().Add("hello", "Olá");
  EXPECT_EQ(Print("TranslateTag('hello')"), Strings{"Olá"});
  EXPECT_EQ(Run("TravaUpdate('S')"), "");
  EXPECT_TRUE(Engine.TravaUpdates);
  // LoadLevel only records the path data/levels/<name>.jwlgui in LevelToLoad; nothing is loaded
  // here.
  EXPECT_EQ(Run("TravaUpdate('no'); LoadLevel('one')"), "");
  EXPECT_FALSE(Engine.TravaUpdates);
  EXPECT_EQ(Engine.LevelToLoad, Folder.Path("data/levels/one.jwlgui"));
}

TEST_F(GuiExScript, ArgumentErrorsNameTheFunctionAndTheEngineGoesOn) {
  const struct {
    const char* Script;
    const char* Error;
  } cases[] = {
      {"PegaInteger()", "bad argument #1 to 'PegaInteger' (string expected, got no value)"},
      {"SetaInteger('a')", "bad argument #2 to 'SetaInteger' (number expected, got no value)"},
      {"ShowWindow('Window')", "bad argument #2 to 'ShowWindow' (number expected, got no value)"},
      {"SetVisible('Window', 'soon')", "bad argument #2 to 'SetVisible' (number expected, got string)"},
      {"TravaGui({})", "bad argument #1 to 'TravaGui' (number expected, got table)"},
      {"PlaySfx()", "bad argument #1 to 'PlaySfx' (string expected, got no value)"},
      {"pos('a')", "bad argument #2 to 'pos' (string expected, got no value)"},
  };
  for (const auto& c : cases) {
    const std::string error = Run(c.Script);
    // Only checks that the expected text appears somewhere in the reported error.
    EXPECT_NE(error.find(c.Error), std::string::npos) << c.Script << " gave " << error;
  }
  // After seven failed scripts the same script state still runs and sets variables.
  EXPECT_EQ(Run("SetaInteger('after', 1)"), "");
  EXPECT_EQ(Engine.Variables().Integer("after", false)->Value, 1);
}

// A failing handler is dropped; the next frame and the next script still run.
TEST_F(GuiExScript, AFailingScriptLeavesTheEngineWorking) {
  // The error comes from the call inside Boom, made by the same chunk that defines Boom.
  EXPECT_NE(Run("function Boom() SetaInteger() end\nBoom()"), "");
  EXPECT_EQ(Engine.ExecuteEvent(nullptr, "Boom"), 0);
  // A delayed effect queued after the failure still plays on the next frame.
  Engine.PlaySfx("click", false, 0.1f, 1);
  Engine.Update(0.2f);
  EXPECT_EQ(Sound.Take(), Strings{"PlaySfx click once 1"});
  // 'x' was never set, so the default 4 is returned.
  EXPECT_EQ(Print("PegaInteger('x', 4)"), Strings{"4"});
}

TEST_F(GuiExScript, ANewScriptHasTheFunctionsAgain) {
  // The new script state no longer has the fixture's OnPrint, so it is set again. OnError is set
  // again by Run.
  Engine.ClearScript();
  Engine.Script().OnPrint = [this](TJWLScript&, const std::string& text) { Printed.push_back(text); };
  EXPECT_EQ(Print("PegaInteger('Gold', 2)"), Strings{"2"});
}

}  // namespace
