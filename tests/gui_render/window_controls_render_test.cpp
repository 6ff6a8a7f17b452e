// Spinners, dialogs and message boxes drawn by the GUI engine on real OpenGL: the twelve shaded spokes
// turning with the progress, the dialog's overlay over the project area, and messages fading in their
// rows.
#include "engine/graphics/jwlFontList.h"
#include "engine/gui/jwlGuiDialog.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiMessageBox.h"
#include "engine/gui/jwlGuiSkin.h"
#include "engine/gui/jwlGuiSpinner.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_window.h"

#include "gui_render_fixture.h"
#include "support/font_fixture.h"
#include "support/render_fixture.h"

#include <cmath>
#include <numbers>

namespace bsl::test {
namespace {

constexpr uint32_t kBlack = Rgba(0, 0, 0), kBlue = Rgba(0, 0, 255);

class GuiWindowRender : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    Skin = std::make_unique<TJWLSkin>(MakeTexture(4, 4, std::vector<uint32_t>(16, Rgba(255, 255, 255))));
    Skin->Elements().Add("TJWLSpinner.Spoke", {0, 4, 0, 4});
    Skin->Initialize();
    Engine.SetSkin(Skin.get());
    auto font = std::make_unique<TJWLFont>();
    font_fixture::MakeSample(*font);
    Fonts.Add(std::move(font));
    Engine.SetFonts(&Fonts);
  }
  void TearDown() override {
    Engine.GetRoot().Clear();
    Engine.SetSkin(nullptr);
    Skin.reset();
    Fonts.Items(0).SetTexture(nullptr);
    Fonts.Clear();
    TRenderFixture::TearDown();
  }
  template <class T>
  T& Add(const char* className, float x, float y, float w, float h) {
    return Placed(dynamic_cast<T&>(*Engine.Factory().CreateControl(className, Engine, Engine.GetRoot())), x, y, w, h);
  }
  void Draw() {
    scr_Clear();
    Engine.Render();
  }
  // The strongest red channel among the pixels of the rows top .. bottom - 1.
  int BrightestRed(int top, int bottom) {
    int brightest = 0;
    const std::vector<uint32_t>& frame = ReadFrame();
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < Width; ++x) brightest = std::max(brightest, static_cast<int>(frame[y * Width + x] & 0xFF));
    return brightest;
  }

  std::unique_ptr<TJWLSkin> Skin;
  TJWLFontList Fonts;
  TJWLGuiEngine Engine;
};

TEST_F(GuiWindowRender, SpinnerSpokesShadeFromTheFirstColourTowardsTheSecondAndTurnWithTheProgress) {
  // 80 x 80 at (100, 100): spokes from radius 20 to 40 around (140, 140).
  auto& spinner = Add<TJWLSpinner>("TJWLSpinner", 100, 100, 80, 120);  // the smaller side counts
  spinner.SetColor1(0xFFFFFFFF);
  spinner.SetColor2(0xFF0000FF);  // red: green and blue fade out spoke by spoke
  const auto at = [](float degrees, float radius) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return std::pair{static_cast<int>(std::lround(140 + radius * std::cos(r))),
                     static_cast<int>(std::lround(160 + radius * std::sin(r)))};
  };
  for (const auto& [progress, firstAngle] : {std::pair{0.0f, -90.0f}, {0.25f, 0.0f}, {0.52f, 90.0f}}) {
    SCOPED_TRACE(progress);
    spinner.SetProgress(progress);
    Draw();
    for (int i = 0; i < 12; i += 3) {
      const auto [x, y] = at(firstAngle + 30.0f * i, 30);
      const uint32_t fade = 255 - 255 * i / 12;
      EXPECT_TRUE(ColorNear(Pixel(x, y), Rgba(255, fade, fade), 3)) << "spoke " << i;
      const auto [gx, gy] = at(firstAngle + 30.0f * i + 15, 30);  // between two spokes
      EXPECT_TRUE(ColorNear(Pixel(gx, gy), kBlack)) << "gap after spoke " << i;
    }
    const auto [ix, iy] = at(firstAngle, 15);
    const auto [ox, oy] = at(firstAngle, 45);
    EXPECT_TRUE(ColorNear(Pixel(ix, iy), kBlack));  // inside a quarter of the side
    EXPECT_TRUE(ColorNear(Pixel(ox, oy), kBlack));  // beyond half of it
  }
  // The final alpha fades every spoke.
  spinner.SetProgress(0);
  spinner.SetAlpha(0.5f);
  Draw();
  const auto [x, y] = at(-90, 30);
  EXPECT_TRUE(ColorNear(Pixel(x, y), Rgba(128, 128, 128), 3));
}

TEST_F(GuiWindowRender, ASpinnerWithoutItsSkinElementDrawsNothing) {
  Engine.SetSkin(nullptr);
  Add<TJWLSpinner>("TJWLSpinner", 100, 100, 80, 80);
  Draw();
  EXPECT_EQ(BrightestRed(0, Height), 0);
}

TEST_F(GuiWindowRender, ADialogDarkensTheProjectAreaInFixedHalfBlackWhateverItsOverlayColour) {
  Engine.Project().SetWidth(120);
  Engine.Project().SetHeight(90);
  auto& dialog = Add<TJWLDialog>("TJWLDialog", 10, 10, 50, 50);
  dialog.SetOverlayColor(0xFF00FF00);
  for (const bool overlay : {true, false}) {
    SCOPED_TRACE(overlay);
    dialog.SetOverlayEnabled(overlay);
    scr_Clear();
    pr2d_Rect(0, 0, static_cast<float>(Width), static_cast<float>(Height), 0x0000FF, 255, PR2D_FILL);
    Engine.Render();
    EXPECT_TRUE(ColorNear(Pixel(100, 80), overlay ? Rgba(0, 0, 127) : kBlue, 3));
    EXPECT_TRUE(ColorNear(Pixel(130, 80), kBlue));  // outside the project's width
    EXPECT_TRUE(ColorNear(Pixel(100, 95), kBlue));  // and below its height
  }
}

TEST_F(GuiWindowRender, MessagesAreListedNewestFirstOneLineApartAndGrowStrongerAsTheyAge) {
  auto& box = Add<TJWLMessageBox>("TJWLMessageBox", 20, 20, 200, 100);
  box.Font().Color1 = box.Font().Color2 = 0xFFFFFFFF;
  box.SetMessageTime(2);
  box.Update(4);  // every message expires; the shared clock passes two message times and starts again
  box.Add("AB");
  box.Update(1);  // half its time left
  box.Add("AB");  // new: drawn at alpha 0 in the first row
  // What the box must look like: its rows drawn by hand, one font height apart, at the faded alphas.
  TJWLFont& font = Fonts.Items(0);
  const auto reference = [&](std::initializer_list<std::pair<float, float>> rows) {
    scr_Clear();
    for (const auto& [y, alpha] : rows) font.TextOut(20, y, "AB", Color4f(1, 1, 1, alpha), Color4f(1, 1, 1, alpha));
    return ReadFrame();
  };
  constexpr float kLine = font_fixture::kHeight;
  const std::vector<uint32_t> halfFaded = reference({{20 + kLine, 0.5f}});
  ASSERT_GT(BrightestRed(0, Height), 64);  // the reference shows something
  Draw();
  EXPECT_EQ(ReadFrame(), halfFaded);
  box.Update(1.5f);  // the older one expires, the newer has a quarter of its time left
  const std::vector<uint32_t> quarterLeft = reference({{20, 0.75f}});
  Draw();
  EXPECT_EQ(ReadFrame(), quarterLeft);
}

}  // namespace
}  // namespace bsl::test
