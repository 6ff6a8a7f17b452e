// The blurred snapshot behind dialogs, made on the graphics device: a sharp edge of the screen comes out
// as a gradient, and drawing the snapshot again neither renders nor blurs anything again.
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_window.h"

#include "support/render_fixture.h"

namespace bsl::test {
namespace {

class OverlayBlurRender : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    Engine = std::make_unique<TJWLGuiEngineEX>();
    Engine->Project().SetWidth(Width);
    Engine->Project().SetHeight(Height);
    Engine->SetViewport({0, 0, Width, Height});
    // White on the left half, black on the right: one sharp vertical edge in the middle.
    Engine->OnRenderGrid = [this](TJWLContainer& container) {
      if (&container != &Engine->GetRoot()) return;
      ++Renders;
      pr2d_Rect(0, 0, static_cast<float>(Width) / 2, static_cast<float>(Height), 0xFFFFFF, 255, PR2D_FILL);
      pr2d_Rect(static_cast<float>(Width) / 2, 0, static_cast<float>(Width) / 2, static_cast<float>(Height), 0x000000,
                255, PR2D_FILL);
    };
  }
  void TearDown() override {
    Engine.reset();
    TRenderFixture::TearDown();
  }
  // The red channel along the middle row.
  std::vector<int> MiddleRow() {
    ReadFrame();
    std::vector<int> reds;
    for (int x = 0; x < Width; ++x) reds.push_back(static_cast<int>(Pixel(x, Height / 2) & 0xFF));
    return reds;
  }

  std::unique_ptr<TJWLGuiEngineEX> Engine;
  int Renders = 0;
};

TEST_F(OverlayBlurRender, ASharpEdgeBecomesAGradientAndASecondDrawCostsNothing) {
  Engine->Render();
  const std::vector<int> sharp = MiddleRow();
  const int edge = Width / 2;
  ASSERT_EQ(sharp[edge - 1], 255);
  ASSERT_EQ(sharp[edge], 0);

  Engine->GenerateOverlayTexture();
  EXPECT_EQ(Renders, 2);
  EXPECT_TRUE(Engine->TimerPrecisaReset);
  ASSERT_NE(Engine->OverlayTexture(), nullptr);
  scr_Clear();
  Engine->DrawOverlayTexture();
  const std::vector<int> blurred = MiddleRow();
  // Far from the edge the colours stay; across it they fall step by step over several pixels.
  EXPECT_GE(blurred[4], 250);
  EXPECT_LE(blurred[Width - 5], 5);
  int between = 0;
  for (int x = edge - 12; x < edge + 12; ++x) {
    EXPECT_GE(blurred[x], blurred[x + 1] - 1) << x;
    if (blurred[x] > 20 && blurred[x] < 235) ++between;
  }
  EXPECT_GE(between, 6);

  scr_Clear();
  Engine->DrawOverlayTexture();
  EXPECT_EQ(MiddleRow(), blurred);
  EXPECT_EQ(Renders, 2);
}

// After the snapshot the screen is the target again: what the frame draws next lands on it.
TEST_F(OverlayBlurRender, DrawingGoesBackToTheScreenAfterTheSnapshot) {
  Engine->GenerateOverlayTexture();
  scr_Clear();
  pr2d_Rect(0, 0, static_cast<float>(Width), static_cast<float>(Height), 0x0000FF, 255, PR2D_FILL);
  EXPECT_TRUE(ColorNear(Pixel(Width / 2, Height / 2), Rgba(0, 0, 255)));
}

}  // namespace
}  // namespace bsl::test
