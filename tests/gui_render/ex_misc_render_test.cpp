// Extended controls drawn from the named patterns of their image on real OpenGL: the image check box by
// state, the slider's three-piece track and thumb, the image list box's rows, and the struck-through
// label's bar.
#include "gui_render_fixture.h"

#include "engine/graphics/jwlAnimation.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/gui_ex/jwlGuiSimpleEx.h"
#include "engine/gui_ex/jwlGuiCheckBoxNew.h"
#include "engine/gui_ex/jwlGuiLabelStrike.h"
#include "engine/gui_ex/jwlGuiListBoxNew.h"
#include "engine/gui_ex/jwlGuiSliderNew.h"
#include "engine/gui_ex/jwlGuiWindowsEx.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_window.h"

#include "support/picture_fixture.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace bsl::test {
namespace {

constexpr uint32_t kRed = Rgba(255, 0, 0), kGreen = Rgba(0, 255, 0), kBlue = Rgba(0, 0, 255),
                   kWhite = Rgba(255, 255, 255), kYellow = Rgba(255, 255, 0), kMagenta = Rgba(255, 0, 255);
// One 4 x 4 column per colour.
constexpr uint32_t kColumns[] = {kRed, kGreen, kBlue, kWhite, kYellow, kMagenta};

// Builds one image, "pieces", from the six colour columns and names patterns on it for several
// controls at once; names share columns, so checkbox_normal, slider_left and the rest of column 0
// all draw red.
class ExMiscRender : public TGuiRenderFixture {
 protected:
  void SetUp() override {
    TGuiRenderFixture::SetUp();
    // Row by row, each of the 4 rows holds six runs of 4 pixels, giving a 24 x 4 texture.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 4; ++y)
      for (const uint32_t colour : kColumns) pixels.insert(pixels.end(), 4, colour);
    TJWLImage& image = Images.Add("pieces");
    image.SetTexture(MakeTexture(4 * std::size(kColumns), 4, pixels));
    // Each pattern is one whole 4 x 4 column: index 5, for example, starts at x 20 and is magenta.
    const auto column = [&](std::string_view name, int index) { image.Patterns.Add(name, 4 * index, 0, 4, 4); };
    column("checkbox_normal", 0);
    column("checkbox_checked", 1);
    column("checkbox_disabled", 2);
    column("slider_left", 0);
    column("slider_middle", 1);
    column("slider_right", 2);
    column("point", 3);
    column("listbox.normal", 4);
    column("listbox.selected", 5);
    Engine.SetImages(&Images);
  }
  // The root's controls are cleared before the image list they were drawn from is emptied.
  void TearDown() override {
    Engine.GetRoot().Clear();
    Images.Clear();
    TGuiRenderFixture::TearDown();
  }
  template <class T>
  T& Add(float x, float y, float w, float h) {
    // The root takes ownership of the new control; the reference it returns is cast back to T and
    // passed through Placed with the given box.
    return Placed(static_cast<T&>(Engine.GetRoot().Controls().Add(std::make_unique<T>(Engine))), x, y, w, h);
  }
  void Draw() {
    // Clearing first keeps an earlier state's pixels out of the next frame.
    scr_Clear();
    Engine.Render();
  }
  std::optional<TBox> BoxOf(uint32_t color, int top = 0, int bottom = -1) {
    // Finds the bounding box of pixels within 40 of the colour, between the given rows, on the
    // frame read back.
    return PixelBox(ReadFrame(), Width, color, 40, top, bottom);
  }
  // Edges are inclusive: a 4-wide piece at x 10 gives Left 10 and Right 13; a mismatch prints the
  // box found.
  static ::testing::AssertionResult Same(const std::optional<TBox>& box, TBox expected) {
    if (!box) return ::testing::AssertionFailure() << "nothing of the colour";
    if (box->Left == expected.Left && box->Top == expected.Top && box->Right == expected.Right &&
        box->Bottom == expected.Bottom)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "box " << box->Left << " " << box->Top << " " << box->Right << " "
                                         << box->Bottom;
  }

  TJWLImageList Images;
};

TEST_F(ExMiscRender, AnImageCheckBoxDrawsThePatternOfItsStateWithTheMarkAtItsOffset) {
  auto& box = Add<TJWLCheckBoxNew>(10, 10, 60, 4);
  box.SetCaption("");
  box.Image().SetImage("pieces");
  Draw();
  // The 4 x 4 pattern keeps its own size inside the 60 x 4 control, so it covers 10..13.
  EXPECT_TRUE(Same(BoxOf(kRed), {10, 10, 13, 13}));
  EXPECT_FALSE(BoxOf(kGreen));

  box.SetChecked(true);
  box.SetCheckOffSetX(2);
  box.SetCheckOffSetY(1);
  Draw();
  // The checked mark moves by the offsets (2, 1), from (10, 10) to (12, 11).
  EXPECT_TRUE(Same(BoxOf(kGreen), {12, 11, 15, 14}));
  EXPECT_TRUE(Same(BoxOf(kRed), {10, 10, 13, 13})) << "the box shows around the mark";

  box.SetChecked(false);
  box.SetEnabled(false);
  Draw();
  EXPECT_TRUE(Same(BoxOf(kBlue), {10, 10, 13, 13}));
  EXPECT_FALSE(BoxOf(kRed));
}

TEST_F(ExMiscRender, AnImageSliderDrawsItsTrackFromThreePiecesAndItsThumbAtThePosition) {
  // The track spans x 20..61.
  auto& slider = Add<TJWLSliderNew>(20, 40, 42, 4);
  slider.Image().SetImage("pieces");
  slider.Image().SetPattern("slider_");
  slider.SetPosition(50);
  Draw();
  EXPECT_TRUE(Same(BoxOf(kRed), {20, 40, 23, 43}));
  EXPECT_TRUE(Same(BoxOf(kBlue), {58, 40, 61, 43}));
  // The middle piece repeats between the caps, its last copy cut; the thumb sits half way.
  const std::optional<TBox> middle = BoxOf(kGreen);
  ASSERT_TRUE(middle);
  EXPECT_EQ(middle->Left, 24);
  // Between the caps at 20..23 and 58..61 the middle fills 24..57, 34 pixels: eight whole copies
  // and one cut to 2.
  EXPECT_EQ(middle->Right, 57);
  EXPECT_TRUE(Same(BoxOf(kWhite), {39, 40, 42, 43}));
}

TEST_F(ExMiscRender, AnImageListBoxDrawsItsBackgroundAndTheSelectedRowFromItsPatterns) {
  // Three 10-high rows fill the 30 of the list: row 1 is y 110..119.
  auto& list = Add<TJWLListBoxNew>(100, 100, 40, 30);
  list.Image().SetImage("pieces");
  list.SetItemsText("a\r\nb\r\nc");
  list.SetItemHeight(10);
  list.SetItemIndex(1);
  Draw();
  const std::optional<TBox> selected = BoxOf(kMagenta);
  EXPECT_TRUE(Same(selected, {100, 110, 139, 119}));
  const std::optional<TBox> back = BoxOf(kYellow);
  // Rows 0 and 2 keep the background, so its box still spans the whole list around the selected
  // row.
  EXPECT_TRUE(Same(back, {100, 100, 139, 129}));
}

TEST_F(ExMiscRender, ADialogWithAPictureStretchesItUnderItsChildren) {
  auto& dialog = Add<TJWLDialogEXModal>(150, 140, 30, 20);
  // With the overlay off, only the dialog and its child reach the frame.
  dialog.SetOverlayEnabled(false);
  dialog.Image().SetImage("pieces");
  dialog.Image().SetPattern("listbox.normal");
  auto& box = static_cast<TJWLCheckBoxNew&>(dialog.Controls().Add(std::make_unique<TJWLCheckBoxNew>(Engine)));
  box.SetCaption("");
  box.Image().SetImage("pieces");
  box.SetLeft(5);
  box.SetTop(5);
  Draw();
  EXPECT_TRUE(Same(BoxOf(kYellow), {150, 140, 179, 159}));
  // The child's position is relative to the dialog: 150 + 5 and 140 + 5.
  EXPECT_TRUE(Same(BoxOf(kRed), {155, 145, 158, 148}));
}

// An animation control of the extended set loads the image its animation names when it is loaded, even
// though the project's load list does not ask for it; the standard one leaves it unloaded.
TEST_F(ExMiscRender, TheExtendedAnimationControlLoadsItsImageWhenLoaded) {
  const TTempDir folder;
  std::filesystem::create_directories(folder.Path("data/images"));
  // The PNG sits under data/images and DiretorioBase points at data.
  picture_fixture::WritePng(folder.Path("data/images/tiles.png"), {4, 4, std::vector<uint32_t>(16, kRed)});
  Engine.Project().DiretorioBase = folder.Path("data");
  TJWLAnimation animation;
  animation.Name = "Spin";
  animation.ImageName = "tiles";
  animation.AddFrame({"a", 0.1f, 0});
  animation.SaveToFile(folder.Path("spin.jwlani"));
  TJWLAnimationSet set;
  set.LoadAnimation(folder.Path("spin.jwlani"));
  // The engine keeps a pointer to this local set, which is why it is detached before the test
  // ends.
  Engine.SetAnimations(&set);

  auto& standard = Add<TJWLAnimationCtrl>(0, 0, 4, 4);
  standard.SetAnimationName("Spin");
  standard.Loaded();
  EXPECT_EQ(standard.SpriteAnimation().Image(), nullptr);
  auto& animacao = Add<TJWLAnimacao>(0, 0, 4, 4);
  animacao.SetAnimationName("Spin");
  animacao.Loaded();
  EXPECT_NE(animacao.SpriteAnimation().Image(), nullptr);
  // The loaded image is the one now found in the fixture's list under the animation's image name.
  EXPECT_EQ(animacao.SpriteAnimation().Image(), Images.Find("tiles"));
  Engine.GetRoot().Clear();
  Engine.SetAnimations(nullptr);
}

TEST_F(ExMiscRender, AStruckLabelDrawsATwoHighBarAsWideAsItsCaptionAcrossItsMiddle) {
  // Spans x 200..259 and y 200..219.
  auto& label = Add<TJWLLabelStrike>(200, 200, 60, 20);
  // With spaces as the caption, only the strike bar can produce red.
  label.SetCaption("  ");  // spaces: no glyph pixels
  label.Font().Color1 = 0xFF0000FF;  // red, in the low byte as font colours hold it
  label.Font().Color2 = 0xFF00FF00;
  Draw();
  EXPECT_FALSE(BoxOf(kRed));
  label.SetStrike(true);
  Draw();
  const std::optional<TBox> bar = BoxOf(kRed);
  ASSERT_TRUE(bar);
  // Its width is the font's measured width of the caption.
  EXPECT_EQ(bar->Right - bar->Left + 1, Fonts.Items(0).TextWidth("  "));
  // The bar is centred on the label: 200 + 59 / 2 = 229.5.
  EXPECT_NEAR(bar->CentreX(), 229.5f, 1);
  // Two rows, 209 and 210, straddle the middle of the 20-high label at 200 + 10.
  EXPECT_EQ(bar->Top, 209);
  EXPECT_EQ(bar->Bottom, 210);
  EXPECT_FALSE(BoxOf(kBlue)) << "the bar takes the top colour in the drawing calls' byte order";
}

}  // namespace
}  // namespace bsl::test
