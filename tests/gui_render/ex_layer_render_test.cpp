// Layers and text buttons drawn on real OpenGL: the layer's colour, its blink and its pattern choice;
// the text button's caption in the font of its state and moved while pressed.
#include "engine/gui_ex/jwlGuiExButtonFont.h"
#include "engine/gui/jwlGuiSkin.h"
#include "engine/gui_ex/jwlGuiExLayer.h"
#include "ex_render_fixture.h"

#include <cmath>

namespace bsl::test {
namespace {

constexpr uint32_t kWhite = Rgba(255, 255, 255), kGreen = Rgba(0, 255, 0);
constexpr uint32_t kRed = Rgba(255, 0, 0), kBlue = Rgba(0, 0, 255);

class ExRender : public TExRenderFixture {
 protected:
  void SetUp() override {
    TExRenderFixture::SetUp();
    // "white" is a plain white image; "two" has a white and a red pattern.
    AddImage("white", 4, 4, std::vector<uint32_t>(16, kWhite));
    AddTwoPatternImage(kWhite, kRed);
  }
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

TEST_F(ExRender, GlowDrawsAnAdditiveCopyOfTheLayerAtItsAlpha) {
  auto& layer = Make<TJWLLayer>(30, 40, 4, 4);
  layer.Icon().SetImage("white");
  layer.Color().SetColor(0x646464);  // grey 100
  layer.Glow(0);
  for (int frame = 0; frame < 7; ++frame) layer.Update(0.05f);  // near the top of the pulse
  const auto& glow = static_cast<const TJWLBehaviorGlowAlpha&>(*layer.Behaviors()[0]);
  ASSERT_GT(glow.GlowAlpha(), 0.5f);
  const int expected = 100 + static_cast<int>(std::lround(100 * glow.GlowAlpha()));
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(31, 41), Rgba(expected, expected, expected), 4)) << glow.GlowAlpha();
  for (int frame = 0; frame < 20; ++frame) layer.Update(0.05f);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(31, 41), Rgba(100, 100, 100)));  // gone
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

TEST_F(ExRender, TextButtonGlowsAdditivelyWhenHoveredOnlyWithoutAHoverElementOfItsOwn) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) pixels.push_back(x < 4 ? Rgba(100, 100, 100) : kBlue);
  TJWLSkin skin(MakeTexture(8, 4, pixels));
  skin.Elements().Add("TJWLButton.Normal", {0, 4, 0, 4});
  skin.Elements().Add("TJWLButton.Hover", {4, 8, 0, 4});
  skin.Initialize();
  Engine.SetSkin(&skin);
  auto& button = Make<TJWLButtonFont>(100, 100, 20, 20);
  button.SetCaption("");
  button.Skin().SetName(1, "TJWLButton.Normal");  // the hover look is the normal one
  button.SetSkin(&skin);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(110, 110), Rgba(100, 100, 100)));
  button.IncludeState(csHover);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(110, 110), Rgba(171, 171, 171), 4));  // plus 180 / 255 of itself
  button.SetHoverGlow(false);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(110, 110), Rgba(100, 100, 100)));
  button.SetHoverGlow(true);
  button.Skin().SetName(1, "TJWLButton.Hover");  // a hover look of its own: no glow
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(110, 110), kBlue));
  Engine.GetRoot().Clear();
  Engine.SetSkin(nullptr);
}

}  // namespace
}  // namespace bsl::test
