// Labels and pictures drawn by the GUI engine on real OpenGL: wrapped and centred captions, the one-line
// alignments, the shrinking of a caption too wide for its label, the drop shadow, and a picture placed
// at its client rectangle once its image is resolved.
#include "engine/graphics/jwlFontList.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiLabel.h"
#include "engine/gui/jwlGuiPictureControl.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_window.h"

#include "gui_render_fixture.h"
#include "support/font_fixture.h"
#include "support/picture_fixture.h"
#include "support/render_fixture.h"
#include "support/temp_dir.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace bsl::test {
namespace {

constexpr uint32_t kRed = Rgba(255, 0, 0), kBlue = Rgba(0, 0, 255), kBlack = Rgba(0, 0, 0);
constexpr uint32_t kPackedRed = 0xFF0000FF;  // red in the low byte, opaque

class TGuiRenderTest : public TGuiRenderFixture {
 protected:
  TJWLLabel& AddLabel(float x, float y, float w, float h, const std::string& caption) {
    auto& label = Add<TJWLLabel>("TJWLLabel", x, y, w, h);
    label.SetCaption(caption);
    label.Font().Color1 = label.Font().Color2 = kPackedRed;
    return label;
  }
  void Draw(bool background = false) {
    scr_Clear();
    if (background) pr2d_Rect(0, 0, static_cast<float>(Width), static_cast<float>(Height), 0x0000FF, 255, PR2D_FILL);
    Engine.Render();
  }
  // The bounds of the pixels near the colour, within the rows top..bottom; nothing when none is.
  std::optional<TBox> BoxOf(uint32_t color, int top = 0, int bottom = -1) {
    return PixelBox(ReadFrame(), Width, color, 40, top, bottom);
  }

};

TEST_F(TGuiRenderTest, AMultiLineCaptionWrapsInsideTheLabelAndCentresBothWays) {
  // "AB AB" fits the 50 pixels, the third "AB" goes to a second line: two lines of 10 in a 60 high label.
  TJWLLabel& label = AddLabel(20, 20, 50, 60, "AB AB AB");
  label.SetAlignment(alCenter);
  Draw();
  const std::optional<TBox> first = BoxOf(kRed, 0, 49), second = BoxOf(kRed, 50, Height - 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Top, 40);  // (60 - 20) / 2 below the label's top
  EXPECT_EQ(second->Bottom, 59);
  EXPECT_NEAR(first->CentreX(), 45, 2);  // both lines about the label's middle
  EXPECT_NEAR(second->CentreX(), 45, 2);
  EXPECT_LT(second->Right - second->Left, first->Right - first->Left);

  // Without vertical centring and aligned left, the block starts at the label's top-left.
  label.SetAlignCenter(false);
  label.SetAlignment(alLeft);
  Draw();
  const std::optional<TBox> top = BoxOf(kRed);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->Top, 20);
  EXPECT_EQ(top->Left, 21);  // 'A' sits one pixel right of the pen
  EXPECT_EQ(top->Bottom, 39);

  // The label's scale is the wrapping's: at 2 the third "AB" no longer fits a line of "AB AB".
  label.SetScale(2);
  Draw();
  const std::optional<TBox> scaled = BoxOf(kRed);
  ASSERT_TRUE(scaled);
  EXPECT_GT(scaled->Bottom - scaled->Top, 40);
}

TEST_F(TGuiRenderTest, AOneLineCaptionTakesTheAlignmentOfItsTwoSettings) {
  // The text's rectangle is the label's moved one pixel right: 51..151 x 50..81 for the label 50, 50, 100 x 30.
  TJWLLabel& label = AddLabel(50, 50, 100, 30, "AB");
  label.SetMultiLine(false);
  const struct {
    TJWLAlign Alignment;
    bool Centre;
    const char* Horizontal;  // where the text lies across: "left", "middle", "right"
    bool Middle;             // down: in the middle, else at the top
  } cases[] = {
      {alLeft, false, "left", false},  {alLeft, true, "left", true},    {alCenter, false, "middle", false},
      {alCenter, true, "middle", true}, {alRight, false, "right", false}, {alRight, true, "right", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Horizontal) + (c.Middle ? " middle" : " top"));
    label.SetAlignment(c.Alignment);
    label.SetAlignCenter(c.Centre);
    Draw();
    const std::optional<TBox> box = BoxOf(kRed);
    ASSERT_TRUE(box);
    if (c.Middle) EXPECT_NEAR(box->CentreY(), (50 + 81) / 2.0f, 1.5f);
    else EXPECT_EQ(box->Top, 50);
    if (std::string(c.Horizontal) == "left") EXPECT_NEAR(box->Left, 52, 1);
    if (std::string(c.Horizontal) == "middle") EXPECT_NEAR(box->CentreX(), 101, 2);
    if (std::string(c.Horizontal) == "right") EXPECT_NEAR(box->Right, 150, 2);
  }
}

TEST_F(TGuiRenderTest, AOneLineCaptionTooWideShrinksByTenthsUntilItFitsAndIsMeasuredAgainAfterMultiLineChanges) {
  // "WWWW" is 80 wide; a 35 wide label takes up to 45: 0.6 gives 48, 0.5 gives 40.
  TJWLLabel& label = AddLabel(10, 10, 35, 30, "WWWW");
  label.SetMultiLine(false);
  label.SetAlignCenter(false);
  Draw();
  EXPECT_NEAR(label.AScaleSemMultiLine(), 0.5f, 1e-4);
  const std::optional<TBox> small = BoxOf(kRed);
  ASSERT_TRUE(small);
  EXPECT_NEAR(small->Right - small->Left + 1, 40, 2);

  // Widening alone keeps the measured scale; switching MultiLine measures again at the next draw.
  label.SetWidth(75);
  Draw();
  EXPECT_NEAR(label.AScaleSemMultiLine(), 0.5f, 1e-4);
  label.SetMultiLine(true);
  EXPECT_EQ(label.AScaleSemMultiLine(), -1);
  label.SetMultiLine(false);
  Draw();
  EXPECT_EQ(label.AScaleSemMultiLine(), 1);
  const std::optional<TBox> full = BoxOf(kRed);
  ASSERT_TRUE(full);
  EXPECT_NEAR(full->Right - full->Left + 1, 80, 2);
}

TEST_F(TGuiRenderTest, AOneLineCaptionFarTooWideStopsShrinkingAtATenthAndStaysVisible) {
  // 200 wide in a 5 wide label: no tenth brings it within 15, and the scale must not reach zero or below.
  TJWLLabel& label = AddLabel(10, 10, 5, 30, "WWWWWWWWWW");
  label.SetMultiLine(false);
  label.SetAlignCenter(false);
  Draw();
  EXPECT_NEAR(label.AScaleSemMultiLine(), 0.1f, 1e-4);
  EXPECT_TRUE(BoxOf(kRed).has_value());
}

TEST_F(TGuiRenderTest, TheDropShadowIsABlackCopyUnderTheText) {
  // Multi-line: the copy is one pixel to the right, so black shows at the right of each glyph's top row
  // (the glyphs' own faint shadow lies one pixel lower).
  TJWLLabel& label = AddLabel(20, 20, 100, 20, "B");
  label.SetAlignCenter(false);
  label.Font().Color1 = label.Font().Color2 = 0xFFFFFFFF;
  const uint32_t kWhite = Rgba(255, 255, 255);
  Draw(true);
  const std::optional<TBox> glyph = BoxOf(kWhite);
  ASSERT_TRUE(glyph);
  EXPECT_TRUE(ColorNear(Pixel(glyph->Right + 1, glyph->Top), kBlue));
  label.SetDropShadow(true);
  Draw(true);
  EXPECT_TRUE(ColorNear(Pixel(glyph->Right + 1, glyph->Top), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(glyph->Left, glyph->Top), kWhite));  // the text stays on top

  // One line: the copy lies in the text's own rectangle, wholly covered by the opaque text.
  label.SetMultiLine(false);
  Draw(true);
  EXPECT_FALSE(BoxOf(kBlack).has_value());
  ASSERT_TRUE(BoxOf(kWhite).has_value());
}

TEST_F(TGuiRenderTest, APictureResolvesItsImageOnItsFirstDrawAndDrawsAtItsTopLeftFromTheNext) {
  const TTempDir folder;
  std::filesystem::create_directories(folder.Path("data/images"));
  picture_fixture::WritePng(folder.Path("data/images/dot.png"),
                            {4, 4, std::vector<uint32_t>(16, Rgba(255, 0, 0))});
  TJWLImageList images;
  Engine.SetImages(&images);
  Engine.Project().DiretorioBase = folder.Path("data");
  Engine.Project().ImagesControlLoading.Items().push_back({0, "images/dot.png", "dot", 1});
  auto& picture = dynamic_cast<TJWLPicture&>(*Engine.Factory().CreateControl("TJWLPicture", Engine, Engine.GetRoot()));
  picture.SetLeft(30);
  picture.SetTop(40);
  picture.Icon().SetImage("dot");

  Draw();
  EXPECT_FALSE(BoxOf(kRed).has_value());  // this draw only resolved the image
  ASSERT_NE(picture.Icon().ResolvedImage(), nullptr);
  Draw();
  const std::optional<TBox> box = BoxOf(kRed);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Left, 30);
  EXPECT_EQ(box->Top, 40);
  EXPECT_EQ(box->Right, 33);
  EXPECT_EQ(box->Bottom, 43);

  // The final alpha: half the root's alpha lets half the red through.
  Engine.GetRoot().SetAlpha(0.5f);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(31, 41), Rgba(128, 0, 0), 3));
  Engine.GetRoot().Clear();
  images.Clear();
}

}  // namespace
}  // namespace bsl::test
