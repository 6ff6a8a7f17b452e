// Skin elements drawn on real OpenGL: stretched over the rounded target rectangle, tinted, faded, and
// nothing for an empty size.
#include "engine/gui/jwlGuiSkin.h"
#include "platform/bsl_window.h"

#include "support/render_fixture.h"

namespace bsl::test {
namespace {

constexpr uint32_t kWhite = Rgba(255, 255, 255), kGreen = Rgba(0, 255, 0), kBlue = Rgba(0, 0, 255);
constexpr uint32_t kRed = Rgba(255, 0, 0), kBlack = Rgba(0, 0, 0);

// 8 x 4: "Plain" is the white left half; "Split" the right half, green then blue.
std::vector<uint32_t> SkinPixels() {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) pixels.push_back(x < 4 ? kWhite : x < 6 ? kGreen : kBlue);
  return pixels;
}

class SkinDraw : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    Skin = std::make_unique<TJWLSkin>(MakeTexture(8, 4, SkinPixels()));
    Skin->Elements().Add("Plain", {0, 4, 0, 4});
    Skin->Elements().Add("Split", {4, 8, 0, 4});
    Skin->Initialize();
  }
  void TearDown() override {
    Skin.reset();
    TRenderFixture::TearDown();
  }
  const TJWLSkinElement& Element(const char* name) const { return *Skin->FindState(name); }
  std::unique_ptr<TJWLSkin> Skin;
};

TEST_F(SkinDraw, ElementStretchesExactlyOverTheRoundedRectangle) {
  struct TCase {
    TVector2f Position, Size;
    int Left, Top, Right, Bottom;  // the rounded rectangle, right and bottom exclusive
  };
  // Halves round away from zero: from 10.5 the rectangle starts at pixel 11, not at the one centred on 10.5.
  for (const TCase& c : {TCase{{10.4f, 20.6f}, {40.2f, 19.7f}, 10, 21, 51, 40},
                         TCase{{10.5f, 60.5f}, {40, 19}, 11, 61, 51, 80},
                         TCase{{100, 100}, {8, 80}, 100, 100, 108, 180},
                         TCase{{150.5f, 30}, {64, 4}, 151, 30, 215, 34}}) {
    SCOPED_TRACE(c.Left);
    scr_Clear();
    Element("Split").Render(c.Position, 0xFFFFFF, 1, c.Size);
    const int middleY = (c.Top + c.Bottom) / 2;
    EXPECT_TRUE(ColorNear(Pixel(c.Left, c.Top), kGreen));
    EXPECT_TRUE(ColorNear(Pixel(c.Left, c.Bottom - 1), kGreen));
    EXPECT_TRUE(ColorNear(Pixel(c.Right - 1, c.Bottom - 1), kBlue));
    EXPECT_TRUE(ColorNear(Pixel(c.Left - 1, middleY), kBlack));
    EXPECT_TRUE(ColorNear(Pixel(c.Right, middleY), kBlack));
    EXPECT_TRUE(ColorNear(Pixel(c.Left, c.Top - 1), kBlack));
    EXPECT_TRUE(ColorNear(Pixel(c.Left, c.Bottom), kBlack));
  }
}

TEST_F(SkinDraw, TintAlphaAndEmptySizes) {
  // White is untinted; another colour tints this draw only.
  Element("Plain").Render({10, 10}, 0xFFFFFF, 1, {20, 20});
  Element("Plain").Render({40, 10}, 0xFF0000, 1, {20, 20});
  Element("Plain").Render({70, 10}, 0xFFFFFF, 1, {20, 20});
  EXPECT_TRUE(ColorNear(Pixel(20, 20), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(50, 20), kRed));
  EXPECT_TRUE(ColorNear(Pixel(80, 20), kWhite));
  // Half alpha blends over the black background.
  Element("Plain").Render({100, 10}, 0xFFFFFF, 0.5f, {20, 20});
  EXPECT_TRUE(ColorNear(Pixel(110, 20), Rgba(128, 128, 128)));
  // A zero component draws nothing.
  Element("Plain").Render({10, 100}, 0xFFFFFF, 1, {0, 20});
  Element("Plain").Render({10, 100}, 0xFFFFFF, 1, {20, 0});
  for (const auto& [x, y] : {std::pair{10, 100}, {10, 110}, {15, 100}}) EXPECT_TRUE(ColorNear(Pixel(x, y), kBlack));
  // An element without a skin draws nothing either.
  TJWLSkinElement loose;
  loose.Bounds = {0, 4, 0, 4};
  loose.Render({10, 150}, 0xFFFFFF, 1, {20, 20});
  EXPECT_TRUE(ColorNear(Pixel(20, 160), kBlack));
}

}  // namespace
}  // namespace bsl::test
