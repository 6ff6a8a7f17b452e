// Sprite geometry and texture coordinates on real OpenGL: corner colours, mirroring, flips, rotation,
// frames and padded textures.
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"
#include "support/render_fixture.h"

namespace bsl::test {
namespace {

using TSpriteTest = TRenderFixture;

constexpr uint32_t kRed = Rgba(255, 0, 0), kGreen = Rgba(0, 255, 0), kBlue = Rgba(0, 0, 255);
constexpr uint32_t kWhite = Rgba(255, 255, 255), kBlack = Rgba(0, 0, 0);

TEST_F(TSpriteTest, CornerColoursGoClockwiseFromTopLeft) {
  fx2d_SetVCA(0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 255, 255, 255, 255);
  ssprite2d_Draw(tex_Default(), 0, 0, 128, 128, 0, 255, FX2D_VCA);
  // One pixel in from each corner the interpolated colour is within a few steps of the corner's.
  EXPECT_TRUE(ColorNear(Pixel(0, 0), kRed, 6));
  EXPECT_TRUE(ColorNear(Pixel(127, 0), kGreen, 6));
  EXPECT_TRUE(ColorNear(Pixel(127, 127), kBlue, 6));
  EXPECT_TRUE(ColorNear(Pixel(0, 127), kWhite, 6));
}

TEST_F(TSpriteTest, NegativeSizesMirrorBackFromTheOriginAndFlipFlagsMirrorInPlace) {
  bslTTexture* horizontal = MakeTexture(2, 1, {kRed, kBlue});
  bslTTexture* vertical = MakeTexture(1, 2, {kRed, kBlue});
  struct TCase {
    const char* Name;
    bslTTexture* Texture;
    float W, H;
    uint32_t Flags;
    uint32_t First, Second;  // left then right, or top then bottom
  };
  const TCase cases[] = {
      {"plain", horizontal, 64, 64, 0, kRed, kBlue},
      {"negative width", horizontal, -64, 64, 0, kBlue, kRed},  // drawn at 164: covers 100..164
      {"flip x", horizontal, 64, 64, FX2D_FLIPX, kBlue, kRed},
      {"negative width and flip x", horizontal, -64, 64, FX2D_FLIPX, kRed, kBlue},
      {"negative height", vertical, 64, -64, 0, kBlue, kRed},
      {"flip y", vertical, 64, 64, FX2D_FLIPY, kBlue, kRed},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    scr_Clear();
    ssprite2d_Draw(c.Texture, c.W < 0 ? 164 : 100, c.H < 0 ? 164 : 100, c.W, c.H, 0, 255, c.Flags);
    const bool sideways = c.Texture == horizontal;
    EXPECT_TRUE(ColorNear(Pixel(sideways ? 110 : 132, sideways ? 132 : 110), c.First));
    EXPECT_TRUE(ColorNear(Pixel(sideways ? 154 : 132, sideways ? 132 : 154), c.Second));
    EXPECT_TRUE(ColorNear(Pixel(90, 132), kBlack));  // nothing moved out of place
  }
}

TEST_F(TSpriteTest, RotationTurnsAboutTheCentreOrThePivot) {
  // A 40 x 20 bar at 100, 100 turned a quarter clockwise.
  ssprite2d_Draw(tex_Default(), 100, 100, 40, 20, 90, 255, 0);
  EXPECT_TRUE(ColorNear(Pixel(120, 93), kWhite));   // about the centre 120, 110: now 110..130 x 90..130
  EXPECT_TRUE(ColorNear(Pixel(105, 110), kBlack));
  scr_Clear();
  fx2d_SetRotatingPivot(0, 0);
  ssprite2d_Draw(tex_Default(), 100, 100, 40, 20, 90, 255, FX2D_RPIVOT);
  EXPECT_TRUE(ColorNear(Pixel(90, 135), kWhite));   // about the top left: now 80..100 x 100..140
  EXPECT_TRUE(ColorNear(Pixel(120, 110), kBlack));
}

TEST_F(TSpriteTest, ScaleAndCornerOffsetsMoveTheCorners) {
  fx2d_SetScale(2, 0.5f);
  ssprite2d_Draw(tex_Default(), 100, 100, 40, 40, 0, 255, FX2D_SCALE);  // 80..160 x 110..130
  EXPECT_TRUE(ColorNear(Pixel(85, 120), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(120, 105), kBlack));
  scr_Clear();
  fx2d_SetVertexes(0, 0, 20, 0, 20, 0, 0, 0);  // the right edge moves 20 to the right
  ssprite2d_Draw(tex_Default(), 100, 100, 40, 40, 0, 255, FX2D_VCHANGE);
  EXPECT_TRUE(ColorNear(Pixel(155, 120), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(165, 120), kBlack));
}

TEST_F(TSpriteTest, FramesAreNumberedFromOneRowByRow) {
  // 4 x 4 texture of four 2 x 2 frames: red, green / blue, white.
  std::vector<uint32_t> pixels(16);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels[y * 4 + x] = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
  bslTTexture* texture = MakeTexture(4, 4, pixels);
  tex_SetFrameSize(texture, 2, 2);
  const uint32_t expected[] = {kRed, kGreen, kBlue, kWhite};
  for (uint16_t frame = 1; frame <= 4; ++frame) asprite2d_Draw(texture, frame * 40.0f, 0, 32, 32, 0, frame, 255, 0);
  for (int frame = 1; frame <= 4; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_TRUE(ColorNear(Pixel(frame * 40 + 2, 2), expected[frame - 1]));
    EXPECT_TRUE(ColorNear(Pixel(frame * 40 + 29, 29), expected[frame - 1]));
  }
}

TEST_F(TSpriteTest, ClipRectangleSelectsTexturePixels) {
  bslTTexture* texture = MakeTexture(4, 1, {kRed, kGreen, kBlue, kWhite});
  csprite2d_Draw(texture, 0, 0, 64, 64, 0, bslTRect{2, 0, 1, 1}, 255, 0);
  EXPECT_TRUE(ColorNear(Pixel(5, 5), kBlue));
  EXPECT_TRUE(ColorNear(Pixel(60, 60), kBlue));
}

TEST_F(TSpriteTest, PaddedTextureShowsOnlyTheImage) {
  // 3 x 1 pads to 4 x 1; were U ignored, the columns would sit at quarters instead of thirds.
  bslTTexture* texture = MakeTexture(3, 1, {kRed, kGreen, kBlue}, TEX_CLAMP | TEX_CONVERT_TO_POT);
  EXPECT_EQ(texture->StoredWidth, 4u);
  EXPECT_FLOAT_EQ(texture->U, 0.75f);
  ssprite2d_Draw(texture, 0, 0, 120, 30, 0, 255, 0);
  EXPECT_TRUE(ColorNear(Pixel(35, 15), kRed));
  EXPECT_TRUE(ColorNear(Pixel(60, 15), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(115, 15), kBlue));
}

// Batches share one stream buffer, written at a growing offset and renewed when full: a frame of many
// batches, quads and points alternating, several times larger than the buffer, draws each from its own
// vertices.
TEST_F(TSpriteTest, ManyBatchesInAFrameEachDrawTheirOwnVertices) {
  constexpr int kBatches = 64, kDrawsPerBatch = 1000;
  for (int batch = 0; batch < kBatches; ++batch) {
    const uint32_t color = static_cast<uint32_t>(batch * 4) << 16 | static_cast<uint32_t>(255 - batch * 4) << 8 | 128;
    for (int i = 0; i < kDrawsPerBatch; ++i) {
      if (batch % 2 == 0)
        pr2d_Rect(static_cast<float>(batch), 0, 1, 1, color, 255, PR2D_FILL);
      else
        pr2d_Pixel(static_cast<float>(batch), 0, color);
    }
    batch2d_End();
  }
  for (int batch = 0; batch < kBatches; ++batch)
    EXPECT_TRUE(ColorNear(Pixel(batch, 0), Rgba(batch * 4, 255 - batch * 4, 128))) << "batch " << batch;
}

}  // namespace
}  // namespace bsl::test
