// Layers and text buttons drawn on real OpenGL: the layer's colour, its blink and its pattern choice;
// the text button's caption in the font of its state and moved while pressed.
#include "engine/gui_ex/jwlGuiExButtonFont.h"
#include "engine/gui_ex/jwlGuiExLayer.h"
#include "ex_render_fixture.h"

namespace bsl::test {
namespace {

constexpr uint32_t kBlack = Rgba(0, 0, 0), kWhite = Rgba(255, 255, 255), kGreen = Rgba(0, 255, 0);
constexpr uint32_t kRed = Rgba(255, 0, 0), kBlue = Rgba(0, 0, 255);

class ExRender : public TExRenderFixture {
 protected:
  void SetUp() override {
    TExRenderFixture::SetUp();
    // "white" is a plain white image; "two" has a white and a red pattern.
    AddImage("white", 4, 4, std::vector<uint32_t>(16, kWhite));
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) pixels.push_back(x < 4 ? kWhite : kRed);
    TJWLImage& two = AddImage("two", 8, 4, pixels);
    two.Patterns.Add("plain", 0, 0, 4, 4);
    two.Patterns.Add("red", 4, 0, 4, 4);
  }
  std::optional<TBox> BoxOf(uint32_t color) { return PixelBox(ReadFrame(), Width, color, 40); }
};

TEST_F(ExRender, LayerDrawsItsPatternTintedByItsColourUnlessItsBlinkHidesIt) {
  auto& layer = Make<TJWLLayer>(30, 40, 4, 4);
  layer.Icon().SetImage("white");
  layer.Color().SetColor(0x00FF00);  // red in the low byte: this is green
  Draw();
  const std::optional<TBox> box = BoxOf(kGreen);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Left, 30);
  EXPECT_EQ(box->Top, 40);
  EXPECT_EQ(box->Right, 33);
  EXPECT_EQ(box->Bottom, 43);

  layer.AutoBlink().Active = true;  // the first moment of a blink is hidden
  layer.Update(0.01f);
  Draw();
  EXPECT_FALSE(BoxOf(kGreen));
}

TEST_F(ExRender, LayerWithSeveralPatternsDrawsOnlyAKnownOne) {
  auto& layer = Make<TJWLLayer>(30, 40, 4, 4);
  layer.Icon().SetImage("two");
  layer.Icon().SetPattern("red");
  Draw();
  EXPECT_TRUE(BoxOf(kRed));
  layer.Icon().SetPattern("missing");
  Draw();
  EXPECT_FALSE(BoxOf(kRed));
  EXPECT_FALSE(BoxOf(kWhite));
}

TEST_F(ExRender, TextButtonDrawsItsCaptionInTheFontOfItsStateAndMovesItWhilePressed) {
  auto& button = Make<TJWLButtonFont>(100, 100, 60, 20);
  button.SetCaption("A");
  button.Font().Color1 = button.Font().Color2 = 0xFF0000FF;  // red in the low byte
  button.FontHover().SetName("Sample");
  button.FontHover().Color1 = button.FontHover().Color2 = 0xFF00FF00;
  button.FontDisabled().SetName("Sample");
  button.FontDisabled().Color1 = button.FontDisabled().Color2 = 0xFFFF0000;
  Draw();
  const std::optional<TBox> normal = BoxOf(kRed);
  ASSERT_TRUE(normal);
  button.IncludeState(csHover);
  Draw();
  EXPECT_TRUE(BoxOf(kGreen));
  EXPECT_FALSE(BoxOf(kRed));
  button.IncludeState(csPressed);
  Draw();
  const std::optional<TBox> pressed = BoxOf(kGreen);
  ASSERT_TRUE(pressed);
  EXPECT_EQ(pressed->Left, normal->Left + 1);
  EXPECT_EQ(pressed->Top, normal->Top + 1);
  button.SetEnabled(false);  // disabled wins, and does not move
  Draw();
  const std::optional<TBox> disabled = BoxOf(kBlue);
  ASSERT_TRUE(disabled);
  EXPECT_EQ(disabled->Left, normal->Left);
}

}  // namespace
}  // namespace bsl::test
