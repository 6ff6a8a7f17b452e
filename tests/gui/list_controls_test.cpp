// List boxes and combo boxes: records, defaults, scripts, a list box scrolled by the wheel, its scroll bar
// and keys with the selection made by the mouse and kept in view, and a combo box opened, chosen, closed.
#include "file_builder.h"
#include "input_fixture.h"
#include "record_check.h"

#include "engine/gui/jwlGuiComboBox.h"
#include "engine/gui/jwlGuiListBox.h"
#include "engine/gui/jwlGuiScrollBar.h"

namespace {

using Strings = std::vector<std::string>;

// Writes a font block in the order the list and combo records read it: the font name, two colour
// cardinals (the second comes back as Color2), then the X offset 2 and the Y offset 0.
void WriteFont(TJWLWriter& w) {
  w.WriteString("arial8px");
  w.WriteCardinal(0xFF0000FF);
  w.WriteCardinal(0xFF00FF00);
  w.WriteSingle(2);
  w.WriteSingle(0);
}

using GuiListRecords = TGuiTest;

// After the base record the fields come in this order: item index, item height, scroll bar name,
// items as one text, OnChange, font, four skin names and four margins.
TEST_F(GuiListRecords, AListBoxRecordKeepsAnIndexItsItemsHoldThoughTheyFollowIt) {
  TJWLWriter w;
  WriteBaseRecord(w, TBaseRecord{.Name = "Modes"});
  // The index 4 is read before any item exists, yet it is kept: once the five items follow, it
  // selects the fifth, "ç".
  w.WriteInteger(4);
  w.WriteInteger(20);
  w.WriteString("ModesBar");
  // The text ends with CR LF, which adds no sixth, empty item.
  w.WriteString("a\r\nb\r\nc\r\nd\r\nç\r\n");
  w.WriteString("Picked");
  WriteFont(w);
  // Skin names are indexed from 0, so the fourth, "S", is Name(3).
  for (const char* name : {"N", "D", "I", "S"}) w.WriteString(name);
  // Margins in the order Left, Top, Right, Bottom.
  for (const int32_t margin : {1, 2, 3, 4}) w.WriteInteger(margin);
  TJWLListBox list(Engine);
  // The written bytes differ from this input because the trailing CR LF is dropped, so the stable
  // round trip is checked on a second read of the written bytes.
  const std::vector<uint8_t> written = ReadAndWriteBack(list, w.Bytes());
  EXPECT_EQ(list.Items(), (Strings{"a", "b", "c", "d", "ç"}));
  EXPECT_EQ(list.ItemIndex(), 4);
  EXPECT_EQ(list.Text(), "ç");
  EXPECT_EQ(list.ItemHeight(), 20);
  EXPECT_EQ(list.ScrollbarName(), "ModesBar");
  EXPECT_EQ(list.OnChange(), "Picked");
  EXPECT_EQ(list.Font().Offset.X, 2);
  EXPECT_EQ(list.Skin().Name(3), "S");
  EXPECT_EQ(list.Margins().Left, 1);
  EXPECT_EQ(list.Margins().Top, 2);
  EXPECT_EQ(list.Margins().Right, 3);
  EXPECT_EQ(list.Margins().Bottom, 4);
  // Written back with CR LF between the lines and none after the last.
  TJWLListBox again(Engine);
  EXPECT_EQ(ReadAndWriteBack(again, written), written);
  EXPECT_EQ(again.ItemsText(), "a\r\nb\r\nc\r\nd\r\nç");
  EXPECT_EQ(again.ItemIndex(), 4);
}

// A combo box record is the base record, the text, OnChange, the font and five skin names, and
// here the written bytes must match the input exactly.
TEST_F(GuiListRecords, AComboBoxRecordReadsFieldByFieldAndIsWrittenBackTheSame) {
  TJWLWriter w;
  WriteBaseRecord(w, TBaseRecord{.Name = "Quality"});
  w.WriteString("High");
  w.WriteString("QualityChosen");
  WriteFont(w);
  for (const char* name : {"N", "H", "D", "P", "U"}) w.WriteString(name);
  TJWLComboBox combo(Engine);
  EXPECT_EQ(ReadAndWriteBack(combo, w.Bytes()), w.Bytes());
  EXPECT_EQ(combo.Text(), "High");
  EXPECT_EQ(combo.OnChange(), "QualityChosen");
  EXPECT_EQ(combo.Font().Color2, 0xFF00FF00u);
  EXPECT_EQ(combo.Skin().Name(4), "U");
}

TEST_F(GuiListRecords, DefaultsAndTheItemIndexRule) {
  auto& list = dynamic_cast<TJWLListBox&>(*Engine.Factory().CreateControl("TJWLListBox", Engine, Root()));
  EXPECT_EQ(list.Name(), "ListBox1");
  EXPECT_EQ(list.Width(), 128);
  EXPECT_EQ(list.Height(), 256);
  EXPECT_EQ(list.Items(), (Strings{"1024x760", "800x600", "640x480"}));
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(list.ItemHeight(), 16);
  // Each case starts from what the one before left. With three default items the last index is 2,
  // so 3 and 99 leave the stored 2 alone, while a negative value such as -5 is stored as given and
  // 0 is accepted.
  const struct {
    int32_t Set, Stored;
  } cases[] = {{2, 2}, {3, 2}, {99, 2}, {-5, -5}, {0, 0}};
  for (const auto& c : cases) {
    list.SetItemIndex(c.Set);
    EXPECT_EQ(list.ItemIndex(), c.Stored) << c.Set;
  }
  TJWLControl& combo = *Engine.Factory().CreateControl("TJWLComboBox", Engine, Root());
  EXPECT_EQ(combo.Name(), "Edit1") << "a combo box's names start as an edit's";
  EXPECT_EQ(combo.Width(), 160);
  EXPECT_EQ(combo.Height(), 25);
}

// A list box of 100 pixels (five rows of 20) with twelve items and its scroll bar beside it.
class GuiListBox : public TInputTest {
 protected:
  GuiListBox() {
    // The three default items keep indexes 0 to 2, so each "itemN" lands at index N. Twelve items
    // in rows of 20 give five visible rows and seven hidden ones.
    for (int i = 3; i < 12; ++i) List.Items().push_back("item" + std::to_string(i));
    List.SetItemHeight(20);
    List.SetScrollbarName("ModesBar");
    PrintingHandler("Picked");
    List.SetOnChange("Picked");
    // Init runs after both controls exist with their names set. One frame then links the list to
    // the bar named ModesBar and gives the bar its range, which the tests read without another
    // update.
    Engine.Init(true);
    Frames(1);
  }
  // Members with default initializers are built before the constructor body runs, List first and
  // then Bar, so both exist when the body configures them.
  TJWLListBox& List = Add<TJWLListBox>(Root(), "TJWLListBox", "Modes", 0, 0, 100, 100);
  TJWLScrollBar& Bar = Add<TJWLScrollBar>(Root(), "TJWLScrollBar", "ModesBar", 100, 0, 16, 100);
};

TEST_F(GuiListBox, TheScrollBarSpansTheHiddenRowsAndTheWheelAndTheBarScroll) {
  EXPECT_EQ(List.Scrollbar(), &Bar);
  EXPECT_EQ(Bar.Min(), 0);
  // Max is 12 items minus 5 visible rows = 7, the largest top row.
  EXPECT_EQ(Bar.Max(), 7);
  EXPECT_TRUE(Bar.Enabled());
  Move(50, 50);
  for (int i = 0; i < 3; ++i) Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_WHEELDOWN, 50, 50, 0));
  EXPECT_EQ(List.TopIndex(), 3);
  EXPECT_EQ(Bar.Position(), 3);
  Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_WHEELUP, 50, 50, 0));
  EXPECT_EQ(List.TopIndex(), 2);
  for (int i = 0; i < 20; ++i) Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_WHEELDOWN, 50, 50, 0));
  EXPECT_EQ(List.TopIndex(), 7) << "no further than the last row at the bottom";
  // A drag inside the bar from y 50 to y 16 sets its position to 0. The list's top row is checked
  // after one frame.
  Drag({{108, 50}, {108, 16}});
  Frames(1);
  EXPECT_EQ(Bar.Position(), 0);
  EXPECT_EQ(List.TopIndex(), 0) << "the list follows its bar";
  // A single press and release near the bar's lower end moves the list down one row, from 0 to 1.
  Drag({{108, 95}});
  Frames(1);
  EXPECT_EQ(List.TopIndex(), 1);
}

TEST_F(GuiListBox, PressAndDragSelectTheRowUnderTheMouseFromTheTopItem) {
  // With the bar at 2 the top item is 2, so a press at y 25 hits visible row 25 / 20 = 1 and
  // selects 2 + 1 = 3.
  Bar.SetPosition(2);
  Frames(1);
  Press(50, 25);
  EXPECT_EQ(List.ItemIndex(), 3);
  EXPECT_EQ(List.Text(), "item3");
  EXPECT_EQ(TakePrinted(), Strings{"Modes Picked"});
  Press(50, 30);
  EXPECT_EQ(TakePrinted(), Strings{}) << "the same row: no change, no event";
  // The press at y 5 selects row 0, index 2 (one event). The move to y 65 selects row 3, index 5
  // (a second event). The end at y 300 is below the list, so the selection stays at 5.
  Drag({{50, 5}, {50, 65}, {50, 300}});
  EXPECT_EQ(List.ItemIndex(), 5) << "a drag outside the list changes nothing";
  EXPECT_EQ(TakePrinted(), (Strings{"Modes Picked", "Modes Picked"}));
}

TEST_F(GuiListBox, KeysMoveTheSelectionAndKeepItInView) {
  Press(50, 5);
  TakePrinted();
  // Each step gives a key, then the expected selection and top row. END selects 11 and scrolls to
  // 11 - 5 + 1 = 7. UP to 10 keeps 7 because row 10 is still in view. UP at 0 and DOWN at 11
  // change nothing.
  const struct {
    int Key;
    int32_t Index, Top;
  } steps[] = {{K_UP, 0, 0},    {K_DOWN, 1, 0}, {K_END, 11, 7}, {K_DOWN, 11, 7},
               {K_UP, 10, 7},   {K_HOME, 0, 0}, {K_DOWN, 1, 0}};
  for (const auto& step : steps) {
    Stroke(step.Key);
    Frames(1);
    EXPECT_EQ(List.ItemIndex(), step.Index) << step.Key;
    EXPECT_EQ(List.TopIndex(), step.Top) << step.Key;
  }
  EXPECT_EQ(TakePrinted().size(), 5u) << "a key that leaves the selection where it is runs no event";
}

TEST_F(GuiListBox, MoreRoomThanItemsDisablesTheBarAndAPressBelowTheItemsChangesNothing) {
  // The bar is set to 4 before the items shrink to three, fewer than the five rows. The frame then
  // disables the bar, drops Max to 0 and pulls the top row back to 0.
  Bar.SetPosition(4);
  List.Items().resize(3);
  Frames(1);
  EXPECT_FALSE(Bar.Enabled());
  EXPECT_EQ(Bar.Max(), 0);
  EXPECT_EQ(List.TopIndex(), 0);
  Press(50, 30);
  TakePrinted();
  // y 90 is row 4, but only rows 0 to 2 hold items, so the selection stays at 1 and no event runs.
  Press(50, 90);
  EXPECT_EQ(List.ItemIndex(), 1);
  EXPECT_EQ(TakePrinted(), Strings{});
  List.Items().resize(12);
  Frames(1);
  EXPECT_TRUE(Bar.Enabled()) << "enabled again once the items outgrow the room";
  Bar.SetPosition(7);
  // Eight items leave three hidden rows, so Max becomes 8 - 5 = 3 and a position of 7 is brought
  // down to it.
  List.Items().resize(8);
  Frames(1);
  EXPECT_EQ(Bar.Max(), 3);
  EXPECT_EQ(List.TopIndex(), 3) << "never past the last rows";
}

TEST_F(GuiListBox, ScriptsReachTheItemsObjectIndexAndHeight) {
  // Script item lists are indexed from 0: after Add('x', 'y'), Items[1] is "y", and ItemIndex 1
  // makes the list's Text "y".
  Engine.Script().RunString(
      "Modes.Items:Clear(); Modes.Items:Add('x', 'y'); Modes.ItemIndex = 1; Modes.ItemHeight = 10;"
      "Print(Modes.Items.Count, Modes.Items[1], Modes.ItemIndex, Modes.ItemHeight, Modes.Font.OffsetX)");
  EXPECT_EQ(TakePrinted(), (Strings{"2", "y", "1", "10", "0"}));
  EXPECT_EQ(List.Text(), "y");
}

TEST_F(GuiListBox, AZeroItemHeightFromAScriptNeitherDividesByZeroNorSelects) {
  // With a height of 0 the list treats its rows as one pixel high, so y 5 selects index 5. The
  // wheel event that follows has no check: the test passes if handling it completes.
  Engine.Script().RunString("Modes.ItemHeight = 0");
  Frames(1);
  Press(50, 5);
  EXPECT_EQ(List.ItemIndex(), 5) << "rows of one pixel";
  Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_WHEELDOWN, 50, 50, 0));
}

TEST_F(GuiListBox, AFreedScrollBarIsForgotten) {
  // After one frame the list's pointer to the removed bar is null, and the wheel event that
  // follows must be handled without it.
  Root().Controls().Remove(Bar);
  Frames(1);
  EXPECT_EQ(List.Scrollbar(), nullptr);
  Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_WHEELDOWN, 50, 50, 0));
}

// A combo box with two items and a button it covers while open.
class GuiComboBox : public TInputTest {
 protected:
  GuiComboBox() {
    Combo.Items() = {"Low", "High"};
    PrintingHandler("Chosen");
    Combo.SetOnChange("Chosen");
    Engine.Init(false);
  }
  TJWLComboBox& Combo = Add<TJWLComboBox>(Root(), "TJWLComboBox", "Quality", 0, 0, 160, 25);
  // The button spans y 30 to 70, just below the closed box, which ends at y 25.
  TTestButton& Below = Add(Root(), "TJWLButton", "Below", 0, 30, 160, 40);
};

TEST_F(GuiComboBox, OpenedChosenClosed) {
  Press(10, 10);
  EXPECT_TRUE(Combo.DroppedDown());
  EXPECT_EQ(Engine.ComponentAt(10, 60), &Combo) << "the open list lies over the button";
  Heard();
  // The press at y 60 falls on the open list. It chooses "High", closes the list and runs Chosen
  // once, while Below hears nothing.
  Press(10, 60);
  EXPECT_EQ(Heard(), Strings{}) << "the button below hears nothing";
  EXPECT_EQ(Combo.Text(), "High");
  EXPECT_FALSE(Combo.DroppedDown());
  EXPECT_EQ(TakePrinted(), Strings{"Quality Chosen"});
  EXPECT_EQ(Engine.ComponentAt(10, 60), &Below);

  // Two presses on the closed box open it and close it again.
  Press(10, 10);
  Press(10, 10);
  EXPECT_FALSE(Combo.DroppedDown()) << "a press on the box toggles";
  // The box is opened once more and then closed by a press outside both controls. The text stays
  // "High" and Chosen does not run.
  Press(10, 10);
  Press(500, 500);
  Frames(1);
  EXPECT_FALSE(Combo.DroppedDown()) << "a press elsewhere closes";
  EXPECT_EQ(Combo.Text(), "High");
  EXPECT_EQ(TakePrinted(), Strings{});
}

TEST_F(GuiComboBox, ScriptsReadAndWriteTheTextAndFillTheItems) {
  Engine.Script().RunString("Quality.Text = 'Low'; Print(Quality.Text, Quality.Font.OffsetY)");
  EXPECT_EQ(TakePrinted(), (Strings{"Low", "0"}));
  EXPECT_EQ(Combo.Text(), "Low");
  Combo.Items().clear();
  // Items[1] is the second item, "Fine", since script indexes start at 0.
  Engine.Script().RunString("Quality.Items:Add('Fast', 'Fine'); Print(Quality.Items.Count, Quality.Items[1])");
  EXPECT_EQ(TakePrinted(), (Strings{"2", "Fine"}));
  EXPECT_EQ(Combo.Items(), (std::vector<std::string>{"Fast", "Fine"}));
}

}  // namespace
