// Windows, dialogs, spinners, animation controls, message boxes, page controls and 3-D panels: their
// records (the window skin of older files included), defaults, script properties, and how they behave
// under scripted mouse input and frames.
#include "file_builder.h"
#include "gui_fixture.h"
#include "record_check.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/gui/jwlGuiAnimationCtrl.h"
#include "engine/gui/jwlGuiDialog.h"
#include "engine/gui/jwlGuiMessageBox.h"
#include "engine/gui/jwlGuiPageControl.h"
#include "engine/gui/jwlGuiPanel3D.h"
#include "engine/gui/jwlGuiSpinner.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

using Strings = std::vector<std::string>;

// A class's own record part, and the stored property texts that reading it must produce.
struct TRecordCase {
  const char* ClassName;
  uint32_t Version;
  std::function<void(TJWLWriter&)> OwnPart;  // everything after the base record
  std::vector<std::pair<const char*, const char*>> Expected;
};

class GuiWindows : public TGuiTest {
 protected:
  // Creates the control through the factory without adding it to the tree, then loads the bytes
  // into it.
  std::unique_ptr<TJWLControl> Read(const char* className, const std::vector<uint8_t>& bytes) {
    std::unique_ptr<TJWLControl> control = Engine.Factory().Find(className)->Create(Engine);
    TJWLReader reader(bytes);
    control->LoadFromStream(reader);
    EXPECT_EQ(reader.ReadByte(), 0xEE) << "the reader must stop right before the marker";
    return control;
  }
};

TEST_F(GuiWindows, RecordsReadEveryFieldInOrderAndWriteBackTheSame) {
  // Dialog records add an overlay flag and colour after the window part. Panel3D adds a font
  // record after the container part. Message boxes add nothing, so only the base record's name is
  // checked.
  const TRecordCase cases[] = {
      {"TJWLWindow", 97, [](TJWLWriter& w) { WriteWindowPart(w, 97); },
       {{"MarginBottom", "4"}, {"Movable", "true"}, {"Resizable", "true"}, {"OnShow", "\"WinShown\""},
        {"OnClose", "\"WinClosed\""}}},
      {"TJWLDialog", 97,
       [](TJWLWriter& w) {
         WriteWindowPart(w, 97);
         w.WriteBoolean(false);
         w.WriteCardinal(0x11223344);
       },
       {{"OnClose", "\"WinClosed\""}, {"OverlayEnabled", "false"}, {"OverlayColor", "0x11223344"}}},
      {"TJWLSpinner", 97,
       [](TJWLWriter& w) {
         w.WriteSingle(0.25f);
         w.WriteCardinal(0xFF0000FF);
         w.WriteCardinal(0x8000FF00);
         w.WriteString("My.Spoke");
       },
       {{"Progress", "0.25"}, {"Color1", "0xFF0000FF"}, {"Color2", "0x8000FF00"}, {"SkinSpoke", "\"My.Spoke\""}}},
      {"TJWLAnimationCtrl", 97,
       [](TJWLWriter& w) {
         w.WriteString("Finished");
         w.WriteString("Spin");
       },
       {{"OnAnimationEnd", "\"Finished\""}, {"Animation", "\"Spin\""}}},
      {"TJWLMessageBox", 97, [](TJWLWriter&) {}, {{"Name", "\"Ctl\""}}},
      {"TJWLPageControl", 97, WriteContainerPart, {{"MarginLeft", "1"}}},
      {"TJWLPanel3D", 97,
       [](TJWLWriter& w) {
         WriteContainerPart(w);
         w.WriteString("arial8px");
         w.WriteCardinal(0x80112233);
         w.WriteCardinal(0x40445566);
         w.WriteSingle(1.5f);
         w.WriteSingle(-2.5f);
       },
       {{"MarginTop", "2"}, {"FontName", "\"arial8px\""}, {"FontColor2", "0x40445566"}, {"FontOffsetY", "-2.5"}}},
  };
  for (const TRecordCase& c : cases) {
    SCOPED_TRACE(c.ClassName);
    TJWLWriter w;
    WriteBaseRecord(w, TBaseRecord{.Version = c.Version});
    c.OwnPart(w);
    w.WriteByte(0xEE);
    // Read also checks that the marker follows the record, so a reader that takes too many or too
    // few fields fails here.
    const std::unique_ptr<TJWLControl> read = Read(c.ClassName, w.Bytes());
    EXPECT_EQ(read->ClassInfo().Name, c.ClassName);
    for (const auto& [name, text] : c.Expected) EXPECT_EQ(Stored(*read, name), text) << name;

    TJWLWriter again;
    read->SaveToStream(again);
    again.WriteByte(0xEE);
    // The saved record is read back and all of its stored property texts are compared with those
    // of the first read.
    EXPECT_EQ(AllStored(*Read(c.ClassName, again.Bytes())), AllStored(*read));
  }
}

// Versions 93 and 94 sit on each side of the boundary. The dialog's overlay fields follow the
// window part in both classes' records.
TEST_F(GuiWindows, OnlyWindowRecordsUpToVersion93CarryAWindowSkin) {
  for (const char* className : {"TJWLWindow", "TJWLDialog"})
    for (const uint32_t version : {93u, 94u}) {
      SCOPED_TRACE(std::string(className) + " version " + std::to_string(version));
      TJWLWriter w;
      WriteBaseRecord(w, TBaseRecord{.Version = version});
      WriteWindowPart(w, version);
      if (std::string(className) == "TJWLDialog") {
        w.WriteBoolean(false);
        w.WriteCardinal(0x11223344);
      }
      w.WriteByte(0xEE);
      const std::unique_ptr<TJWLControl> read = Read(className, w.Bytes());
      auto& window = dynamic_cast<TJWLWindow&>(*read);
      EXPECT_EQ(window.OnClose(), "WinClosed");
      if (auto* dialog = dynamic_cast<TJWLDialog*>(&window)) {
        EXPECT_FALSE(dialog->OverlayEnabled());
        EXPECT_EQ(dialog->OverlayColor(), 0x11223344u);
      }
      // Only a version 93 record has the window skin part that WriteWindowPart adds, so only that
      // version yields a skin.
      ASSERT_EQ(window.WindowSkin() != nullptr, version == 93);
      if (version == 93) {
        EXPECT_EQ(window.WindowSkin()->Name(0), "Old.Normal");
        EXPECT_EQ(window.WindowSkin()->Name(2), "Old.Disabled");
        // The writer stores the current version, which has no skin record: reading it back finds none.
        TJWLWriter again;
        window.SaveToStream(again);
        again.WriteByte(0xEE);
        const std::unique_ptr<TJWLControl> back = Read(className, again.Bytes());
        EXPECT_EQ(dynamic_cast<TJWLWindow&>(*back).WindowSkin(), nullptr);
        EXPECT_EQ(AllStored(*back), AllStored(window));
      }
    }
}

TEST_F(GuiWindows, NewControlsTakeTheirDefaults) {
  const struct {
    const char* ClassName;
    const char* FirstName;
    float Width, Height;
    bool Focusable;
  } cases[] = {
      {"TJWLWindow", "Window1", 320, 200, true},          {"TJWLDialog", "Dialog1", 320, 200, true},
      {"TJWLSpinner", "Spinner1", 32, 32, true},          {"TJWLAnimationCtrl", "AnimationCtrl1", 32, 32, false},
      {"TJWLMessageBox", "TJWLMessageBox1", 32, 32, true}, {"TJWLPageControl", "PageControl1", 256, 256, true},
      {"TJWLPanel3D", "TJWLPanel3D1", 32, 32, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ClassName);
    TJWLControl& control = *Engine.Factory().CreateControl(c.ClassName, Engine, Root());
    EXPECT_EQ(control.Name(), c.FirstName);
    EXPECT_EQ(control.Width(), c.Width);
    EXPECT_EQ(control.Height(), c.Height);
    EXPECT_EQ(control.GetFocusable(), c.Focusable);
  }
  // Each control above was created under Root, so it can be found by its first name.
  auto& spinner = dynamic_cast<TJWLSpinner&>(*Root().Controls().Find("Spinner1"));
  EXPECT_EQ(spinner.Color1(), 0xFFFFFFFFu);
  EXPECT_EQ(spinner.Color2(), 0xFF808080u);
  auto& dialog = dynamic_cast<TJWLDialog&>(*Root().Controls().Find("Dialog1"));
  EXPECT_TRUE(dialog.OverlayEnabled());
  EXPECT_EQ(dialog.OverlayColor(), 0x80000000u);
  EXPECT_EQ(dialog.WindowSkin(), nullptr);
}

TEST_F(GuiWindows, TheStandardFactoryListsTheControlsInRegistrationOrder) {
  Strings names;
  const TJWLControlFactory standard = TJWLControlFactory::Standard();
  for (const TJWLControlClass* c : standard.List()) names.emplace_back(c->Name);
  const Strings mine = {"TJWLWindow",     "TJWLDialog",      "TJWLSpinner", "TJWLAnimationCtrl",
                        "TJWLMessageBox", "TJWLPageControl", "TJWLPanel3D"};
  // In order among the others, whatever else is registered between them.
  auto at = names.begin();
  // Each search starts where the previous name was found, so a name that appears only earlier in
  // the list counts as missing.
  for (const std::string& name : mine) {
    at = std::find(at, names.end(), name);
    ASSERT_NE(at, names.end()) << name << " missing or out of order";
  }
}

// [SECTION] Windows and dialogs under the mouse

class GuiWindowInput : public GuiWindows {
 protected:
  GuiWindowInput() { Window.SetName("Win"); }
  // The window spans x 100..300 and y 100..200.
  TJWLWindow& Window = Add<TJWLWindow>(Root(), "TJWLWindow", "Win", 100, 100, 200, 100);
};

TEST_F(GuiWindowInput, DraggingMovesOrResizesByTheMouseDeltaWhenAllowed) {
  struct TCase {
    bool Movable, Resizable;
    int PressX, PressY;
    float Left, Top, Width, Height;  // after dragging by (+15, +7) in three steps
  };
  // The window spans x 100..300 and y 100..200; within 10 pixels of the right or bottom edge resizes.
  const TCase cases[] = {
      {true, true, 150, 150, 115, 107, 200, 100},  {false, true, 150, 150, 100, 100, 200, 100},
      {true, true, 295, 150, 100, 100, 215, 107},  {true, true, 150, 195, 100, 100, 215, 107},
      {true, false, 295, 150, 100, 100, 200, 100}, {true, true, 289, 189, 115, 107, 200, 100},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.PressX) + "," + std::to_string(c.PressY));
    Window.SetLeft(100);
    Window.SetTop(100);
    Window.SetWidth(200);
    Window.SetHeight(100);
    Window.SetMovable(c.Movable);
    Window.SetResizable(c.Resizable);
    Press(c.PressX, c.PressY);
    Move(c.PressX + 5, c.PressY + 2);
    Move(c.PressX + 12, c.PressY + 6);
    Move(c.PressX + 15, c.PressY + 7);
    Release(c.PressX + 15, c.PressY + 7);
    EXPECT_EQ(Window.Left(), c.Left);
    EXPECT_EQ(Window.Top(), c.Top);
    EXPECT_EQ(Window.Width(), c.Width);
    EXPECT_EQ(Window.Height(), c.Height);
  }
}

TEST_F(GuiWindowInput, ARightButtonDragMovesNothing) {
  Window.SetMovable(true);
  Press(150, 150);
  Release(150, 150);
  // This press uses button 1, which is not the left button, and the following move must not drag
  // the window.
  Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, 160, 160, 1));
  Move(200, 180);
  EXPECT_EQ(Window.Left(), 100);
  EXPECT_EQ(Window.Top(), 100);
}

TEST_F(GuiWindowInput, ShowingAndHidingRunTheWindowsEvents) {
  Strings printed;
  Engine.Script().OnPrint = [&](TJWLScript&, const std::string& text) { printed.push_back(text); };
  Engine.ExecuteScript("function Opened(w) Print('shown ' .. w.Name) end function Closed(w) Print('closed') end");
  Window.SetOnShow("Opened");
  Window.SetOnClose("Closed");
  Window.SetVisible(false);
  // Hiding twice runs OnClose once.
  Window.SetVisible(false);  // no change, no event
  // SetAlpha makes the window visible again, and OnShow runs with the window, whose name it
  // prints.
  Window.SetAlpha(1);        // shows it again
  EXPECT_EQ(printed, (Strings{"closed", "shown Win"}));
}

TEST_F(GuiWindowInput, AShownDialogBlocksTheControlsUnderItUntilItHides) {
  auto& dialog = Add<TJWLDialog>(Root(), "TJWLDialog", "Box", 0, 0, 50, 50);
  // The test's own clickable control, made directly: the factory's "TJWLButton" may be the real one.
  const auto button = [&](TJWLContainer& parent, const std::string& name, float x, float y, float size) {
    auto& b = static_cast<TTestButton&>(parent.Controls().Add(std::make_unique<TTestButton>(Engine)));
    b.SetName(name);
    b.SetLeft(x);
    b.SetTop(y);
    b.SetWidth(size);
    b.SetHeight(size);
    return &b;
  };
  button(dialog, "Ok", 0, 0, 20);
  const TTestButton* under = button(Root(), "Under", 400, 400, 50);
  dialog.SetVisible(false);
  // The dialog becomes modal when it is shown, so it is hidden first to make SetVisible(true) a
  // change.
  dialog.SetVisible(true);
  EXPECT_EQ(Engine.GetModal(), &dialog);
  Heard();
  Press(410, 410);
  Release(410, 410);
  Press(5, 5);
  Release(5, 5);
  // The press and release at (410, 410) reach nothing while the dialog is modal; only the dialog's
  // own button hears its click.
  EXPECT_EQ(Heard(), (Strings{"Ok pressed", "Ok released", "Ok clicked", "Ok dropped on Ok"}));
  EXPECT_NE(Engine.Focused(), under);

  dialog.SetVisible(false);
  EXPECT_EQ(Engine.GetModal(), nullptr);
  Press(410, 410);
  Release(410, 410);
  // Once the dialog is hidden, the modal reference clears and the control below gets the full
  // press, release, click and drop sequence.
  EXPECT_EQ(Heard(), (Strings{"Under pressed", "Under released", "Under clicked", "Under dropped on Under"}));
}

TEST_F(GuiWindowInput, AFreedDialogLeavesTheModalStack) {
  auto& dialog = Add<TJWLDialog>(Root(), "TJWLDialog", "Box", 0, 0, 50, 50);
  dialog.SetVisible(false);
  dialog.SetVisible(true);
  // The returned unique_ptr is a temporary, so the dialog is freed at the end of this statement,
  // and freeing it takes it off the modal stack.
  Root().Controls().Remove(dialog);
  EXPECT_EQ(Engine.GetModal(), nullptr);
}

// [SECTION] Scripts

class GuiWindowLua : public GuiWindows {
 protected:
  GuiWindowLua() {
    Engine.Script().OnPrint = [this](TJWLScript&, const std::string& text) { Printed.push_back(text); };
    // Keeps only the message after the "]:1: " chunk prefix, as in the standard-controls fixture.
    Engine.Script().OnError = [this](TJWLScript&, const std::string& message) {
      const size_t at = message.find("]:1: ");
      Printed.push_back(at == std::string::npos ? message : message.substr(at + 5));
    };
  }
  Strings Run(const std::string& text) {
    Printed.clear();
    Engine.Script().RunString(text);
    return Printed;
  }
  Strings Printed;
};

TEST_F(GuiWindowLua, WindowsAndSpinnersReadAndWriteTheirScriptableProperties) {
  auto& window = Add<TJWLWindow>(Root(), "TJWLWindow", "Win", 0, 0, 100, 100);
  auto& spinner = Add<TJWLSpinner>(Root(), "TJWLSpinner", "Spin", 0, 0, 32, 32);
  Engine.Init(false);
  // Both flags default to false and progress to 0.
  EXPECT_EQ(Run("Print(Win.Movable, Win.Resizable, Spin.Progress)"), (Strings{"false", "false", "0"}));
  // Property names match regardless of case in scripts.
  EXPECT_EQ(Run("Win.MOVABLE = true; Win.resizable = true; Spin.progress = 0.5"), Strings{});
  EXPECT_TRUE(window.Movable());
  EXPECT_TRUE(window.Resizable());
  EXPECT_EQ(spinner.Progress(), 0.5f);
  // Events and colours are stored but not scriptable.
  EXPECT_EQ(Run("local x = Win.OnShow"), Strings{"Property \"OnShow\" is not scriptable."});
  EXPECT_EQ(Run("Spin.Color1 = 1"), Strings{"Property \"Color1\" is not scriptable."});
}

// [SECTION] Frames

TEST_F(GuiWindows, SpinnersTurnOnceASecondAndWrap) {
  auto& spinner = Add<TJWLSpinner>(Root(), "TJWLSpinner", "Spin", 0, 0, 32, 32);
  // Progress counts turns at one per second and keeps only the fractional part. 0.9 + 0.3 = 1.2
  // wraps to 0.2, and 0.5 + 2.5 = 3.0 wraps to 0.
  for (const auto& [from, step, to] : {std::tuple{0.0f, 0.25f, 0.25f}, {0.9f, 0.3f, 0.2f}, {0.5f, 2.5f, 0.0f}}) {
    spinner.SetProgress(from);
    spinner.Update(step);
    EXPECT_NEAR(spinner.Progress(), to, 1e-5) << from << " + " << step;
    EXPECT_LT(spinner.Progress(), 1);
  }
}

TEST_F(GuiWindows, MessageBoxesKeepTheNewestFirstAndLetMessagesExpire) {
  TJWLMessageBox box(Engine);
  // A new box has ten slots; the first holds the visible "Test message" with 5 seconds.
  ASSERT_EQ(box.Messages().size(), 10u);
  EXPECT_EQ(box.Messages()[0].Text, "Test message");
  EXPECT_TRUE(box.Messages()[0].Visible);
  EXPECT_EQ(box.Messages()[0].Time, 5);
  box.Add("first");
  // The new time applies only to messages added afterwards. "first" keeps 5 seconds, which is why
  // it still has 2.5 seconds left after the first update.
  box.SetMessageTime(2);
  box.Add("second");
  EXPECT_EQ(box.Messages()[0].Text, "second");
  EXPECT_EQ(box.Messages()[0].Time, 2);
  EXPECT_EQ(box.Messages()[1].Text, "first");
  EXPECT_EQ(box.Messages()[2].Text, "Test message");
  box.Update(2.5f);  // second expires, the older ones have 2.5 s left
  EXPECT_FALSE(box.Messages()[0].Visible);
  EXPECT_TRUE(box.Messages()[1].Visible);
  EXPECT_TRUE(box.Messages()[2].Visible);
  box.Update(2.5f);
  EXPECT_FALSE(box.Messages()[1].Visible);
  EXPECT_FALSE(box.Messages()[2].Visible);
  // Only ten slots: the oldest drops out.
  for (int i = 0; i < 12; ++i) box.Add("m" + std::to_string(i));
  EXPECT_EQ(box.Messages()[0].Text, "m11");
  EXPECT_EQ(box.Messages()[9].Text, "m2");
}

TEST_F(GuiWindows, MessageTimesBelowZeroBecomeOne) {
  TJWLMessageBox box(Engine);
  for (const auto& [set, stored] : {std::pair{3.0f, 3.0f}, {0.0f, 0.0f}, {-0.5f, 1.0f}}) {
    // 0 is kept as 0, and only a value below zero becomes 1.
    box.SetMessageTime(set);
    EXPECT_EQ(box.MessageTime(), stored) << set;
  }
}

TEST_F(GuiWindows, TheTestMessageReturnsEveryTwoMessageTimesOnAClockSharedByAllBoxes) {
  TJWLMessageBox first(Engine), second(Engine);
  first.SetMessageTime(1);
  second.SetMessageTime(1);
  // Two message times of 1 second pass, so the test message comes back and the shared clock starts
  // counting from 0.
  first.Update(2);  // the shared clock now stands at 0, whatever earlier boxes left on it
  EXPECT_EQ(first.Messages()[1].Text, "Test message");
  first.Add("a");
  second.Add("b");
  first.Update(1.2f);
  // The two updates add up to 1.9 seconds across both boxes, still short of the 2 seconds at which
  // the test message returns.
  second.Update(0.7f);  // 1.9 s on the shared clock
  EXPECT_EQ(first.Messages()[0].Text, "a");
  EXPECT_EQ(second.Messages()[0].Text, "b");
  second.Update(0.1f);  // 2 s: the box whose frame reached it gets the message
  EXPECT_EQ(first.Messages()[0].Text, "a");
  EXPECT_EQ(second.Messages()[0].Text, "Test message");
}

class GuiAnimationCtrl : public GuiWindowLua {
 protected:
  GuiAnimationCtrl() {
    // Two frames of 0.1 seconds on image "tiles". The third value of the first frame, 3, is the
    // pattern that a restarted animation shows.
    TJWLAnimation animation;
    animation.Name = "Spin";
    animation.ImageName = "tiles";
    animation.AddFrame({"a", 0.1f, 3});
    animation.AddFrame({"b", 0.1f, 7});
    // The animation set is loaded from a file, so the save and load path is part of the fixture.
    animation.SaveToFile(Folder.Path("spin.jwlani"));
    Set.LoadAnimation(Folder.Path("spin.jwlani"));
    Images.Add("tiles");
    Engine.SetAnimations(&Set);
    Engine.SetImages(&Images);
  }
  // Set and Images are destroyed with this fixture, so the engine's pointers to them are cleared
  // first.
  ~GuiAnimationCtrl() override {
    Engine.SetAnimations(nullptr);
    Engine.SetImages(nullptr);
  }
  TTempDir Folder;
  TJWLAnimationSet Set;
  TJWLImageList Images;
};

TEST_F(GuiAnimationCtrl, OnAnimationEndRunsOnceInTheFrameTheAnimationStops) {
  auto& control = Add<TJWLAnimationCtrl>(Root(), "TJWLAnimationCtrl", "Anim", 0, 0, 32, 32);
  Engine.Init(false);
  EXPECT_EQ(Run("function Ended(c) Print('ended ' .. c.Name .. ' ' .. Frame) end Anim.Animation = 'Spin'"),
            Strings{});
  EXPECT_EQ(control.AnimationName(), "Spin");
  // Choosing the animation by name from a script links the sprite to the "tiles" image in the
  // engine's image list.
  EXPECT_EQ(control.SpriteAnimation().Image(), Images.Find("tiles"));
  control.SetOnAnimationEnd("Ended");
  Printed.clear();
  for (int frame = 1; frame <= 20; ++frame) {
    // A global Frame set before each update lets the handler print the frame in which the
    // animation ended.
    Engine.ExecuteScript("Frame = " + std::to_string(frame));
    control.Update(0.06f);
  }
  // Each frame shows 0.1 s: the first is passed in frame 2, the last in frame 4, which ends the animation.
  EXPECT_EQ(Printed, Strings{"ended Anim 4"});
  EXPECT_EQ(Run("Print(Anim.Animation)"), Strings{"Spin"});

  // Loading drives a playing animation to its end without the event and starts it over.
  Printed.clear();
  control.SetAnimationName("Spin");
  control.Loaded();
  // Loaded() restarts the animation: it is active again and back on the first frame's pattern 3.
  EXPECT_TRUE(control.SpriteAnimation().State().Active);
  EXPECT_EQ(control.SpriteAnimation().State().Pattern, 3);
  EXPECT_EQ(Printed, Strings{});
}

TEST_F(GuiWindows, PageControlsShowOnlyTheControlsOfTheirCurrentPage) {
  auto& pages = Add<TJWLPageControl>(Root(), "TJWLPageControl", "Pages", 0, 0, 256, 256);
  TJWLControl& a = Add<TJWLControl>(pages, "TJWLControl", "A", 0, 0, 10, 10);
  TJWLControl& b = Add<TJWLControl>(pages, "TJWLControl", "B", 0, 0, 10, 10);
  TJWLControl& loose = Add<TJWLControl>(pages, "TJWLControl", "Free", 0, 0, 10, 10);
  TJWLControl& elsewhere = Add<TJWLControl>(Root(), "TJWLControl", "Elsewhere", 0, 0, 10, 10);
  // A page control starts with no pages and no current page.
  EXPECT_EQ(pages.PageIndex(), -1);
  EXPECT_EQ(pages.Page(), nullptr);
  const size_t first = pages.AddPage(), second = pages.AddPage();
  EXPECT_TRUE(pages.AddToPage(first, a));
  EXPECT_TRUE(pages.AddToPage(second, b));
  EXPECT_FALSE(pages.AddToPage(second, elsewhere));
  // A control can be placed on a page only if it is a child of the page control and the page index
  // exists; Elsewhere and index 7 are refused.
  EXPECT_FALSE(pages.AddToPage(7, loose));
  EXPECT_FALSE(a.Visible() || b.Visible());  // no page is current yet
  pages.SetPageIndex(1);
  EXPECT_EQ(pages.Page(), &pages.Pages(1));
  EXPECT_TRUE(b.Visible());
  EXPECT_FALSE(a.Visible());
  // A child that is on no page stays visible whichever page is current.
  EXPECT_TRUE(loose.Visible());
  for (const int32_t outside : {2, -2}) {
    pages.SetPageIndex(outside);
    // An index outside 0..1 is ignored, and the current page stays 1.
    EXPECT_EQ(pages.PageIndex(), 1);
  }
  // A page never keeps a control that left the page control.
  std::unique_ptr<TJWLControl> gone = pages.Controls().Remove(b);
  gone.reset();
  // Freeing b, which was on page 1, leaves page 1 empty.
  EXPECT_TRUE(pages.Pages(1).Controls().empty());
  pages.SetPageIndex(0);
  EXPECT_TRUE(a.Visible());
}

}  // namespace
