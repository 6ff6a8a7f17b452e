// Buttons and check boxes drawn by the GUI engine on real OpenGL: the skin element of each state stretched
// over the control, the cross-fade of the transition, the centred caption, and the check box's square
// with its caption beside it.
#include "engine/graphics/jwlFontList.h"
#include "engine/gui/jwlGuiButton.h"
#include "engine/gui/jwlGuiCheckbox.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiSkin.h"
#include "platform/bsl_window.h"

#include "gui_render_fixture.h"

namespace bsl::test {
namespace {

constexpr uint32_t kRed = Rgba(255, 0, 0), kGreen = Rgba(0, 255, 0), kBlue = Rgba(0, 0, 255);
constexpr uint32_t kGrey = Rgba(128, 128, 128), kYellow = Rgba(255, 255, 0), kCyan = Rgba(0, 255, 255);
constexpr uint32_t kWhite = Rgba(255, 255, 255), kBlack = Rgba(0, 0, 0);

// Six 4 x 4 elements side by side, one colour each.
constexpr uint32_t kColours[] = {kRed, kGreen, kBlue, kGrey, kYellow, kCyan};
const std::pair<const char*, int> kElements[] = {
    {"TJWLButton.Normal", 0},   {"TJWLButton.Hover", 1},   {"TJWLButton.Pressed", 2},
    {"TJWLButton.Disabled", 3}, {"TJWLCheckBox.Normal", 4}, {"TJWLCheckBox.Checked", 5}};

class ButtonRender : public TGuiRenderFixture {
 protected:
  void SetUp() override {
    TGuiRenderFixture::SetUp();
    UseBlockSkin(kColours, kElements);
    Engine.SetViewport({0, 0, Width, Height});
  }
  template <class T>
  T& Add(const char* className, float x, float y, float w, float h, const std::string& caption) {
    T& control = TGuiRenderFixture::Add<T>(className, x, y, w, h);
    control.SetCaption(caption);
    return control;
  }
  void Mouse(TJWLEventType kind, int x, int y) { Engine.HandleEvent(MakeMouseEvent(kind, x, y, 0)); }

};

// A 100 x 30 button at (20, 20) with "W" (20 x 10) as its caption: the caption covers (60..79, 30..39).
TEST_F(ButtonRender, EachStateDrawsItsElementOverTheButtonWithTheCaptionCentred) {
  TJWLButton& button = Add<TJWLButton>("TJWLButton", 20, 20, 100, 30, "W");
  const auto expectDrawn = [&](uint32_t colour) {
    Draw();
    EXPECT_TRUE(ColorNear(Pixel(20, 20), colour));
    EXPECT_TRUE(ColorNear(Pixel(119, 49), colour));
    EXPECT_TRUE(ColorNear(Pixel(19, 20), kBlack));
    EXPECT_TRUE(ColorNear(Pixel(120, 49), kBlack));
    EXPECT_TRUE(ColorNear(Pixel(20, 50), kBlack));
    EXPECT_TRUE(ColorNear(Pixel(70, 35), kWhite));  // the caption, on top
    // Around it, a pixel of margin for the glyph's soft edge.
    EXPECT_TRUE(ColorNear(Pixel(58, 35), colour));
    EXPECT_TRUE(ColorNear(Pixel(81, 35), colour));
    EXPECT_TRUE(ColorNear(Pixel(70, 28), colour));
    EXPECT_TRUE(ColorNear(Pixel(70, 41), colour));
  };
  {
    SCOPED_TRACE("normal");
    expectDrawn(kRed);
  }
  Mouse(JWL_MOUSE_MOVED, 30, 30);
  {
    SCOPED_TRACE("hover");
    expectDrawn(kGreen);
  }
  Mouse(JWL_MOUSE_PRESSED, 30, 30);
  {
    SCOPED_TRACE("pressed");
    expectDrawn(kBlue);
  }
  Mouse(JWL_MOUSE_RELEASED, 30, 30);
  button.SetEnabled(false);
  {
    SCOPED_TRACE("disabled");
    expectDrawn(kGrey);
  }
}

TEST_F(ButtonRender, TheTransitionCrossFadesAndTheFinalAlphaFadesEverything) {
  TJWLButton& button = Add<TJWLButton>("TJWLButton", 20, 20, 100, 30, "");
  button.Transition().SetEnabled(true);
  Mouse(JWL_MOUSE_MOVED, 30, 30);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(30, 30), kRed));  // the fade starts from the old element
  Engine.GetRoot().Update(0.1f);
  Draw();
  // Half of red fading out, then half of green blended over it.
  EXPECT_TRUE(ColorNear(Pixel(30, 30), Rgba(64, 128, 0), 4));
  Engine.GetRoot().Update(0.1f);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(30, 30), kGreen));

  // A disabled button shows its element at once, fade or not.
  Mouse(JWL_MOUSE_MOVED, 500, 500);
  button.SetEnabled(false);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(30, 30), kGrey));

  button.SetEnabled(true);
  Engine.GetRoot().Update(1);
  Engine.GetRoot().SetAlpha(0.5f);
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(30, 30), Rgba(128, 0, 0)));
}

// A 100 x 16 check box at (20, 80): its element is the 16 x 16 square at the left, its caption "W" starts
// right of it and is centred on the height (rows 83..92).
TEST_F(ButtonRender, ACheckboxDrawsAHeightSizedSquareAndItsCaptionBesideIt) {
  TJWLCheckbox& box = Add<TJWLCheckbox>("TJWLCheckbox", 20, 80, 100, 16, "W");
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(20, 80), kYellow));
  EXPECT_TRUE(ColorNear(Pixel(35, 95), kYellow));
  EXPECT_TRUE(ColorNear(Pixel(36, 80), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(20, 96), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(37, 88), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(55, 88), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(58, 88), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(45, 81), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(45, 83), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(45, 91), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(45, 94), kBlack));
  box.SetChecked(true);
  Draw();

  EXPECT_TRUE(ColorNear(Pixel(28, 88), kCyan));
}

}  // namespace
}  // namespace bsl::test
