// Edits, sliders, scroll bars, list boxes and combo boxes drawn on real OpenGL from a small skin whose
// elements are solid blocks of distinct colours, with a font of solid glyphs drawn red.
#include "engine/gui/jwlGuiComboBox.h"
#include "engine/gui/jwlGuiEdit.h"
#include "engine/gui/jwlGuiListBox.h"
#include "engine/gui/jwlGuiScrollBar.h"
#include "engine/gui/jwlGuiSkin.h"
#include "engine/gui/jwlGuiSlider.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_window.h"

#include "gui_render_fixture.h"

#include <optional>

namespace bsl::test {
namespace {

// The skin's blocks, 4 x 4 pixels each, left to right.
constexpr uint32_t kBlocks[] = {
    Rgba(60, 60, 60),   // 0 grey: normal, tracks
    Rgba(0, 128, 128),  // 1 teal: hover, pressed buttons
    Rgba(128, 0, 128),  // 2 purple: disabled
    Rgba(255, 255, 0),  // 3 yellow: pressed combo box, increment button
    Rgba(0, 0, 255),    // 4 blue: selections
    Rgba(0, 255, 0),    // 5 green: caret, thumbs
    Rgba(255, 128, 0),  // 6 orange: drop-down list, decrement button
};
// Indexes kBlocks in the same order, so Block(b) returns kBlocks[b]; a new colour needs an entry
// in both.
enum TBlock { bGrey, bTeal, bPurple, bYellow, bBlue, bGreen, bOrange };
constexpr uint32_t kRed = Rgba(255, 0, 0);
constexpr uint32_t kPackedRed = 0xFF0000FF;

// Each skin element name paired with the block that fills it, passed with kBlocks to UseBlockSkin.
// Blocks are shared (yellow is both the pressed combo box and the increment button, teal both the
// edit's hover and the pressed increment button), so a test that locates a block by colour relies
// on only one control drawing it.
const std::pair<const char*, int> kElements[] = {
    {"TJWLEdit.Normal", bGrey},
    {"TJWLEdit.Hover", bTeal},
    {"TJWLEdit.Disabled", bPurple},
    {"TJWLEdit.Cursor", bGreen},
    {"TJWLEdit.Selection", bBlue},
    {"TJWLComboBox.Normal", bGrey},
    {"TJWLComboBox.Disabled", bPurple},
    {"TJWLComboBox.Pressed", bYellow},
    {"TJWLComboBox.Popup", bOrange},
    {"TJWLSlider.Track.Normal", bGrey},
    {"TJWLSlider.Thumb.Normal", bGreen},
    {"TJWLSlider.Thumb.Disabled", bPurple},
    {"TJWLScrollbar.Track.Normal", bGrey},
    {"TJWLScrollbar.Track.Disabled", bPurple},
    {"TJWLScrollbar.Thumb.Normal", bGreen},
    {"TJWLScrollbar.ButtonInc.Normal", bYellow},
    {"TJWLScrollbar.ButtonInc.Pressed", bTeal},
    {"TJWLScrollbar.ButtonDec.Normal", bOrange},
    {"TJWLListBox.Normal", bGrey},
    {"TJWLListBox.Disabled", bPurple},
    {"TJWLListBox.Item.Selected", bBlue},
};

class GuiInputRender : public TGuiRenderFixture {
 protected:
  void SetUp() override {
    TGuiRenderFixture::SetUp();
    UseBlockSkin(kBlocks, kElements);
  }

  // Both font colours set to red so text pixels differ from every block and BoxOf(kRed) finds only
  // the caption.
  template <class T>
  T& AddWithText(const char* className, float x, float y, float w, float h) {
    T& control = Add<T>(className, x, y, w, h);
    control.Font().Color1 = control.Font().Color2 = kPackedRed;
    return control;
  }
  // The tolerance of 8 keeps neighbouring block colours apart; top and bottom limit the rows
  // searched, which lets a test pick out a single row of text.
  std::optional<TBox> BoxOf(uint32_t color, int top = 0, int bottom = -1) {
    return PixelBox(ReadFrame(), Width, color, 8, top, bottom);
  }
  uint32_t Block(TBlock block) const { return kBlocks[block]; }
};

TEST_F(GuiInputRender, AnEditDrawsItsStateTheSelectionBehindTheTextAndABlinkingCaret) {
  auto& edit = AddWithText<TJWLEdit>("TJWLEdit", 20, 20, 100, 24);
  edit.SetText("AB");
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(21, 21), Block(bGrey)));
  const std::optional<TBox> text = BoxOf(kRed);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Left, 21) << "'A' one pixel right of the client's left";
  EXPECT_EQ(text->Top, 27) << "centred: (24 - 10) / 2 below the top";
  // Widths come from the sample font itself, so the expectations follow that font rather than
  // fixed numbers.
  const int widthA = Fonts.Items(0).TextWidth("A"), widthAB = Fonts.Items(0).TextWidth("AB");
  EXPECT_NEAR(text->Right + 1, 20 + widthAB, 1) << "the measure the caret uses ends where the text does";
  EXPECT_FALSE(BoxOf(Block(bGreen))) << "no caret without the focus";

  // "A" selected: blue behind it, widened by the caret's width on both sides.
  edit.SetSelStart(0);
  edit.SetSelLength(1);
  Draw();
  const std::optional<TBox> selection = BoxOf(Block(bBlue));
  ASSERT_TRUE(selection);
  // 16 is the edit's left of 20 less the 4-pixel widening.
  EXPECT_EQ(selection->Left, 16);
  EXPECT_EQ(selection->Right + 1, 20 + widthA + 4);
  EXPECT_TRUE(ColorNear(Pixel(22, 30), kRed)) << "the text over the selection";

  // The caret is drawn only while the edit has the focus.
  Engine.SetFocused(&edit);
  edit.SetSelLength(0);
  edit.SetSelStart(2);
  Draw();
  const std::optional<TBox> caret = BoxOf(Block(bGreen));
  ASSERT_TRUE(caret);
  // With the selection widened by 4 on each side, the caret is 4 wide, so its left is the text's
  // end less 2.
  EXPECT_EQ(caret->Left, 20 + widthAB - 2) << "centred on the end of the text";
  EXPECT_EQ(caret->Top, 30);
  // 0.6 s puts the blink in the second half of its first second, where the caret is hidden.
  edit.Update(0.6f);
  Draw();
  EXPECT_FALSE(BoxOf(Block(bGreen))) << "hidden in the second half of each second";
  // 0.6 + 0.5 = 1.1 s, back in the first half of the next second, so the caret shows again.
  edit.Update(0.5f);
  Draw();
  EXPECT_TRUE(BoxOf(Block(bGreen)));
  Engine.SetFocused(nullptr);

  // Sets the hover state directly, with no mouse event, to pick the Hover element.
  edit.IncludeState(csHover);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(21, 21), Block(bTeal)));
  edit.SetEnabled(false);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(21, 21), Block(bPurple)));
}

// The thumb is 4 wide in a 104-wide control, so its left travels 100 pixels from 10 to 110.
TEST_F(GuiInputRender, ASliderPlacesItsThumbByWhereThePositionLiesBetweenMinAndMax) {
  auto& slider = Add<TJWLSlider>("TJWLSlider", 10, 10, 104, 8);
  slider.SetMin(10);
  slider.SetMax(20);
  const struct {
    float Position;
    int ThumbLeft;
  } cases[] = {{10, 10}, {15, 60}, {20, 110}};
  for (const auto& c : cases) {
    slider.SetPosition(c.Position);
    Draw();
    const std::optional<TBox> thumb = BoxOf(Block(bGreen));
    ASSERT_TRUE(thumb) << c.Position;
    EXPECT_EQ(thumb->Left, c.ThumbLeft) << c.Position;
    EXPECT_EQ(thumb->Right, c.ThumbLeft + 3) << "its own width";
  }
  // Row 16 is inside the 8-high control, and column 12 is left of the last thumb at 110, so only
  // track shows there.
  EXPECT_TRUE(ColorNear(Pixel(12, 16), Block(bGrey))) << "the track over the whole control";
  slider.SetEnabled(false);
  Draw();
  EXPECT_TRUE(BoxOf(Block(bPurple)));
  EXPECT_TRUE(ColorNear(Pixel(12, 16), Block(bGrey))) << "the normal track when disabled too";
}

// The buttons take the full 16-pixel width and are 16 high at each end of the 100-high bar.
TEST_F(GuiInputRender, AScrollBarDrawsItsButtonsTheTrackAndTheThumbAlongIt) {
  auto& bar = Add<TJWLScrollBar>("TJWLScrollBar", 30, 10, 16, 100);
  bar.SetMax(10);
  bar.SetPosition(5);
  Draw();
  const std::optional<TBox> dec = BoxOf(Block(bOrange)), inc = BoxOf(Block(bYellow)), thumb = BoxOf(Block(bGreen));
  ASSERT_TRUE(dec && inc && thumb);
  // Top of the decrement button is the bar's top; 10..25 and 94..109 are its first and last 16
  // rows.
  EXPECT_EQ(dec->Top, 10);
  EXPECT_EQ(dec->Bottom, 25);
  EXPECT_EQ(inc->Top, 94);
  EXPECT_EQ(inc->Bottom, 109);
  EXPECT_EQ(thumb->Top, 10 + 16 + 32) << "16 + (100 - 4 - 32) x 5 / 10";
  EXPECT_EQ(thumb->Right - thumb->Left, 15);
  EXPECT_TRUE(ColorNear(Pixel(38, 40), Block(bGrey)));
  // Min 5, Max 15 and position 10 is again half-way, so the thumb's top is unchanged.
  bar.SetMax(15);
  bar.SetMin(5);
  bar.SetPosition(10);
  Draw();
  ASSERT_TRUE(BoxOf(Block(bGreen)));
  EXPECT_EQ(BoxOf(Block(bGreen))->Top, 58) << "half-way between Min and Max again";

  // The pressed state and a press at y 100, inside the increment button's rows 94..109, together
  // select ButtonInc.Pressed.
  bar.IncludeState(csPressed);
  TJWLMouseEvent press{JWL_MOUSE_PRESSED, 0, 38, 100, 0, 1};
  bar.mousePressed(press);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(38, 100), Block(bTeal))) << "the pressed increment button";
  bar.SetEnabled(false);
  Draw();
  // Disabled, the scroll bar's track takes the Disabled element, unlike the slider's.
  EXPECT_TRUE(ColorNear(Pixel(38, 40), Block(bPurple)));
}

// At height 20 the rows are 10..29, 30..49 and 50..69, while the box ends at row 59.
TEST_F(GuiInputRender, AListBoxDrawsRowsFromTheTopItemAndStopsAfterTheFirstPastTheBottom) {
  auto& list = AddWithText<TJWLListBox>("TJWLListBox", 10, 10, 80, 50);
  list.Items() = {"A", "B", "A", "B", "A"};
  list.SetItemHeight(20);
  // Item 1 is the second row, hence the blue box over rows 30..49 across the box's full width,
  // 10..89.
  list.SetItemIndex(1);
  Draw();
  const std::optional<TBox> selected = BoxOf(Block(bBlue));
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->Top, 30);
  EXPECT_EQ(selected->Bottom, 49);
  EXPECT_EQ(selected->Left, 10);
  EXPECT_EQ(selected->Right, 89);
  EXPECT_TRUE(BoxOf(kRed, 10, 29)) << "the first row";
  EXPECT_TRUE(BoxOf(kRed, 50, 69)) << "the third row ends below the bottom and is still drawn";
  EXPECT_FALSE(BoxOf(kRed, 70, 99)) << "nothing after it";
  EXPECT_TRUE(ColorNear(Pixel(12, 12), Block(bGrey)));
  list.SetEnabled(false);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(12, 12), Block(bPurple)));
}

// The box covers rows 10..29; its closed list draws nothing orange.
TEST_F(GuiInputRender, AComboBoxShowsItsTextAndWhileOpenItsListBelowIt) {
  auto& combo = AddWithText<TJWLComboBox>("TJWLComboBox", 10, 10, 60, 20);
  combo.SetText("A");
  combo.Items() = {"A", "B"};
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(40, 12), Block(bGrey)));
  EXPECT_TRUE(BoxOf(kRed, 10, 29));
  EXPECT_FALSE(BoxOf(Block(bOrange)));
  combo.SetDroppedDown(true);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(40, 12), Block(bYellow))) << "pressed while open";
  // Dropped down, the list starts right under the box at row 30, and two items of 20 rows end it
  // at 69.
  const std::optional<TBox> list = BoxOf(Block(bOrange));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Top, 30);
  EXPECT_EQ(list->Bottom, 69) << "one row of the box's height per item";
  EXPECT_TRUE(BoxOf(kRed, 50, 69)) << "the second item";
  combo.SetDroppedDown(false);
}

}  // namespace
}  // namespace bsl::test
