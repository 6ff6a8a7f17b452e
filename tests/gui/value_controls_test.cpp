// Sliders and scroll bars: their records, their setters' clamping and events, scripts, and the mouse:
// a slider clicked and dragged along its usable track, a scroll bar's buttons and its drag.
#include "file_builder.h"
#include "input_fixture.h"
#include "record_check.h"

#include "engine/gui/jwlGuiScrollBar.h"
#include "engine/gui/jwlGuiSkin.h"
#include "engine/gui/jwlGuiSlider.h"

namespace {

using Strings = std::vector<std::string>;

// The handler prints the control's name followed by "Changed", so every run of OnChange shows up
// in TakePrinted. The slider spans x 0..110; the bar is 16 wide and 128 tall at x 200.
class GuiValueControls : public TInputTest {
 protected:
  GuiValueControls() {
    PrintingHandler("Changed");
    Slider.SetOnChange("Changed");
    Bar.SetOnChange("Changed");
    Engine.Init(false);
  }
  TJWLSlider& Slider = Add<TJWLSlider>(Root(), "TJWLSlider", "Volume", 0, 0, 110, 16);
  TJWLScrollBar& Bar = Add<TJWLScrollBar>(Root(), "TJWLScrollBar", "Bar", 200, 0, 16, 128);
};

// A slider record holds Max, Min and Position as singles, then OnChange, then four skin names.
// ReadAndWriteBack returns the saved bytes, so an equal result means the reader's order matches
// the writer's.
TEST_F(GuiValueControls, ASliderRecordReadsFieldByFieldAndIsWrittenBackTheSame) {
  TJWLWriter w;
  WriteBaseRecord(w, TBaseRecord{.Name = "Music"});
  w.WriteSingle(50);
  w.WriteSingle(10);
  w.WriteSingle(20);
  w.WriteString("MusicMoved");
  for (const char* name : {"T", "TD", "N", "ND"}) w.WriteString(name);
  TJWLSlider slider(Engine);
  EXPECT_EQ(ReadAndWriteBack(slider, w.Bytes()), w.Bytes());
  EXPECT_EQ(slider.Max(), 50);
  EXPECT_EQ(slider.Min(), 10);
  EXPECT_EQ(slider.Position(), 20);
  EXPECT_EQ(slider.OnChange(), "MusicMoved");
  EXPECT_EQ(slider.Skin().Name(3), "ND");
}

// A scroll bar record holds the kind byte, then Max, Min and Position as integers, then OnChange,
// then one name per skin slot.
TEST_F(GuiValueControls, AHorizontalScrollBarRecordKeepsTheSizeItWasSavedWith) {
  TJWLWriter w;
  WriteBaseRecord(w, TBaseRecord{.Name = "Across", .Width = 128, .Height = 16});
  w.WriteByte(skHorisontal);
  w.WriteInteger(7);
  w.WriteInteger(-2);
  w.WriteInteger(3);
  w.WriteString("Scrolled");
  for (size_t i = 0; i < std::size(TJWLScrollBarSkin::Slots); ++i) w.WriteString("E" + std::to_string(i));
  TJWLScrollBar bar(Engine);
  EXPECT_EQ(ReadAndWriteBack(bar, w.Bytes()), w.Bytes());
  EXPECT_EQ(bar.Kind(), skHorisontal);
  EXPECT_EQ(bar.Width(), 128);
  // Setting the kind while reading must not swap the saved 128 by 16 size.
  EXPECT_EQ(bar.Height(), 16);
  EXPECT_EQ(bar.Max(), 7);
  EXPECT_EQ(bar.Min(), -2);
  EXPECT_EQ(bar.Position(), 3);
  EXPECT_EQ(bar.Skin().Name(12), "E12") << "the decrement button's last name ends the record";
}

TEST_F(GuiValueControls, DefaultsAndTheKindSwappingTheSize) {
  EXPECT_EQ(Engine.Factory().CreateControl("TJWLSlider", Engine, Root())->Name(), "Slider1");
  EXPECT_EQ(Engine.Factory().CreateControl("TJWLScrollBar", Engine, Root())->Name(), "ScrollBar1");
  TJWLSlider slider(Engine);
  EXPECT_EQ(slider.Width(), 128);
  EXPECT_EQ(slider.Height(), 16);
  EXPECT_EQ(slider.Max(), 100);
  TJWLScrollBar bar(Engine);
  EXPECT_EQ(bar.Kind(), skVertical);
  EXPECT_EQ(bar.Max(), 100);
  // Moving from the default vertical kind to horizontal swaps the size to 128 by 16.
  bar.SetKind(skHorisontal);
  EXPECT_EQ(bar.Width(), 128);
  EXPECT_EQ(bar.Height(), 16);
  bar.SetKind(skHorisontal);
  EXPECT_EQ(bar.Width(), 128) << "no change of kind, no swap";
}

TEST_F(GuiValueControls, PositionsAreClampedAndEverySetRunsOnChange) {
  const struct {
    double Set, Slider, Bar;
  } cases[] = {{150, 100, 100}, {100, 100, 100}, {-5, 0, 0}, {42.5, 42.5, 42}};
  for (const auto& c : cases) {
    Slider.SetPosition(static_cast<float>(c.Set));
    Bar.SetPosition(static_cast<int32_t>(c.Set));
    EXPECT_EQ(Slider.Position(), c.Slider) << c.Set;
    EXPECT_EQ(Bar.Position(), c.Bar) << c.Set;
    // The second case sets 100 while the position is already 100, and OnChange still runs.
    EXPECT_EQ(TakePrinted(), (Strings{"Volume Changed", "Bar Changed"})) << "a value above Max still runs it";
  }
}

TEST_F(GuiValueControls, ScriptsReadAndWriteMinMaxAndPosition) {
  Engine.Script().RunString("Volume.Min = 1; Volume.Max = 2; Volume.Position = 1.5; Bar.Max = 9; Bar.Position = 20;"
                            "Print(Volume.Min, Volume.Max, Volume.Position, Bar.Min, Bar.Max, Bar.Position)");
  // Only the Position writes run OnChange; Min and Max writes print nothing. Bar.Position = 20 is
  // clamped to the new Max of 9.
  EXPECT_EQ(TakePrinted(), (Strings{"Volume Changed", "Bar Changed", "1", "2", "1.5", "0", "9", "9"}));
}

TEST_F(GuiValueControls, ASliderFollowsTheMouseFromThePressAlongItsTrack) {
  Drag({{55, 8}});
  // Without a thumb the whole width of 110 is the track: x 55 is half of it, which maps to 50 on
  // the range 0..100.
  EXPECT_EQ(Slider.Position(), 50) << "a click sets the position too";
  Drag({{0, 8}, {110, 8}, {300, 8}});
  EXPECT_EQ(Slider.Position(), 100) << "past the end clamps";
  TakePrinted();
  // x 22 gives 20, and then x -40 clamps to 0.
  Drag({{22, 8}, {-40, 8}});
  EXPECT_EQ(Slider.Position(), 0);
  EXPECT_EQ(TakePrinted(), (Strings{"Volume Changed", "Volume Changed", "Volume Changed"}))
      << "the press, the move to the press point and the move out each set it";
  Slider.SetEnabled(false);
  Drag({{55, 8}});
  // A disabled slider ignores the press.
  EXPECT_EQ(Slider.Position(), 0);
}

TEST_F(GuiValueControls, AThumbShortensTheTrackByHalfItsWidthAtEachEnd) {
  TJWLSkin skin;
  // A thumb element 10 wide shortens the usable track to x 5..105, which is 100 pixels. x 30 then
  // gives (30 - 5) / 100 * 100 = 25, and x 2 clamps to 0.
  skin.Elements().Add("TJWLSlider.Thumb.Normal", {0, 10, 0, 16});
  Engine.SetSkin(&skin);
  const struct {
    int X;
    float Position;
  } cases[] = {{5, 0}, {55, 50}, {105, 100}, {30, 25}, {2, 0}};
  for (const auto& c : cases) {
    Drag({{c.X, 8}});
    EXPECT_EQ(Slider.Position(), c.Position) << c.X;
  }
  // The skin is local to this test, so the engine must stop pointing at it before the test ends.
  Engine.SetSkin(nullptr);
}

TEST_F(GuiValueControls, ASliderStopsDraggingOnceTheButtonIsUp) {
  LeftButton(true);
  Press(55, 8);
  EXPECT_EQ(Engine.Dragged(), &Slider);
  LeftButton(false);
  Move(80, 8);
  // The move happens with the button up, so the position stays at 50 from the press.
  EXPECT_EQ(Slider.Position(), 50);
  EXPECT_EQ(Engine.Dragged(), nullptr);
  EXPECT_FALSE(Slider.HasState(csDragged));
}

TEST_F(GuiValueControls, ScrollBarButtonsStepOnReleaseOverThePressedButton) {
  Bar.SetPosition(5);
  TakePrinted();
  const struct {
    int PressY, ReleaseY;
    int32_t Position;
  } cases[] = {{120, 120, 6}, {8, 8, 5}, {120, 60, 5}, {8, 120, 5}, {60, 60, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.PressY) + " to " + std::to_string(c.ReleaseY));
    LeftButton(true);
    Press(208, c.PressY);
    EXPECT_EQ(Bar.ButtonState(), c.PressY > 112 ? TJWLScrollBar::sbInc : c.PressY < 16 ? TJWLScrollBar::sbDec
                                                                                         : TJWLScrollBar::sbNone);
    LeftButton(false);
    Release(208, c.ReleaseY);
    EXPECT_EQ(Bar.Position(), c.Position);
    EXPECT_EQ(Bar.ButtonState(), TJWLScrollBar::sbNone);
  }
  Bar.SetPosition(0);
  TakePrinted();
  Drag({{208, 8}});
  // Decrementing at Min 0 leaves the position at 0.
  EXPECT_EQ(Bar.Position(), 0) << "stays at Min";
}

TEST_F(GuiValueControls, DraggingOffTheButtonsMovesTheScrollBarProportionally) {
  // Without a thumb the track runs between the buttons, from 16 to 112.
  const struct {
    int Y;
    int32_t Position;
  } cases[] = {{64, 50}, {40, 25}, {41, 26}, {500, 100}, {-50, 0}};
  for (const auto& c : cases) {
    Drag({{208, 60}, {208, c.Y}});
    EXPECT_EQ(Bar.Position(), c.Position) << c.Y;
  }
  Bar.SetPosition(10);
  Drag({{208, 120}, {208, 64}});
  // The drag starts on the increment button at y 120, so moving onto the track does not change the
  // position.
  EXPECT_EQ(Bar.Position(), 10) << "a drag from a button does not move it";
}

}  // namespace
