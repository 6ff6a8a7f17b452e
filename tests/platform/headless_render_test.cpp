// The renderer above the headless device: recorded batches, draw state, textures kept in memory,
// the headless window's desktop and scripted events, and polygon tessellation.
#include "platform/backend/headless/headless_record.h"
#include "platform/bsl_app.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_utils.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_texture_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace bsl {
namespace {

// Each test opens a 320 x 240 headless window before it runs, and closes it and frees every
// texture afterwards, so no textures or device state carry over into the next test.
class THeadlessRenderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenWindow("headless", TWindowMode{320, 240}, "test", false)); }
  void TearDown() override {
    CloseWindow();
    FreeAllTextures();
  }
  // Flushes the pending 2D batch first, so the recorded draw calls include whatever was still
  // being collected. The reference returned belongs to the headless recorder and reflects every
  // later flush.
  const std::vector<headless::TDrawCall>& Flushed() {
    batch2d_Flush();
    return headless::DrawCalls();
  }
};

TEST_F(THeadlessRenderTest, ConsecutiveQuadsOfOneTextureAndStateAreOneSubmission) {
  bslTTexture* texture = tex_CreateZero(8, 8, 0xFFFFFFFF);
  // The hundred sprites share one texture and one draw state, so they should merge: 100 quads of 4
  // vertices each give the 400 vertices checked below.
  for (int i = 0; i < 100; ++i) ssprite2d_Draw(texture, i, 0, 10, 10, 0);
  EXPECT_TRUE(headless::DrawCalls().empty());  // still batched
  const auto& calls = Flushed();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Primitive, TPrimitive::Quads);
  EXPECT_EQ(calls[0].Vertices.size(), 400u);
  EXPECT_EQ(calls[0].State.Texture, texture->ID);
  EXPECT_TRUE(calls[0].State.Blend.Enabled);
}

// Each marked draw differs from the previous one in exactly one part of the state. Each change
// therefore closes the open batch, and the seven draws produce seven separate calls in order.
TEST_F(THeadlessRenderTest, AnyStateChangeFlushes) {
  bslTTexture* first = tex_CreateZero(8, 8, 0xFFFFFFFF);
  bslTTexture* second = tex_CreateZero(8, 8, 0xFFFFFFFF);
  ssprite2d_Draw(first, 0, 0, 10, 10, 0);
  ssprite2d_Draw(second, 0, 0, 10, 10, 0);          // texture
  fx_SetBlendMode(FX_BLEND_ADD);
  ssprite2d_Draw(second, 0, 0, 10, 10, 0);          // blend mode
  ssprite2d_Draw(second, 0, 0, 10, 10, 0, 255, 0);  // blending off
  fx_SetColorMode(FX_COLOR_SET);
  ssprite2d_Draw(second, 0, 0, 10, 10, 0, 255, FX_COLOR);  // colour mode
  pr2d_Line(0, 0, 5, 5, 0xFFFFFF);                          // primitive
  scissor_Begin(0, 0, 10, 10);
  pr2d_Line(0, 0, 5, 5, 0xFFFFFF);                          // scissor
  scissor_End();
  const auto& calls = Flushed();
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].State.Texture, first->ID);
  EXPECT_EQ(calls[1].State.Texture, second->ID);
  EXPECT_EQ(calls[2].State.Blend.Mode, FX_BLEND_ADD);
  EXPECT_FALSE(calls[3].State.Blend.Enabled);
  EXPECT_EQ(calls[4].State.ColorMode, FX_COLOR_SET);
  EXPECT_EQ(calls[3].State.ColorMode, FX_COLOR_MIX);  // the colour mode applies only with the colour flag
  EXPECT_EQ(calls[5].Primitive, TPrimitive::Lines);
  EXPECT_FALSE(calls[5].Scissor.Enabled);
  EXPECT_TRUE(calls[6].Scissor.Enabled);
}

TEST_F(THeadlessRenderTest, SpriteVerticesCarryViewPositionsColourAndPaddedTextureCoordinates) {
  // The view is 160 x 120 inside the 320 x 240 window, a scale of 2. The sprite at (10, 20) sized
  // 30 x 40 therefore spans X 20 to 80 and Y 40 to 120 in window pixels.
  UpdateView(160, 120, true, true, true);  // scale 2
  // A 6 x 3 texture is stored as 8 x 4, so its right and bottom texture coordinates are 6 / 8 =
  // 0.75 and 3 / 4 = 0.75 rather than 1.
  bslTTexture* texture = tex_CreateZero(6, 3, 0xFFFFFFFF);  // pads to 8 x 4
  fx2d_SetColor(0x102030);
  ssprite2d_Draw(texture, 10, 20, 30, 40, 0, 128, FX_BLEND | FX_COLOR);
  const auto& calls = Flushed();
  ASSERT_EQ(calls.size(), 1u);
  const auto& v = calls[0].Vertices;
  ASSERT_EQ(v.size(), 4u);
  const float expected[4][4] = {{20, 40, 0, 0}, {80, 40, 0.75f, 0}, {80, 120, 0.75f, 0.75f}, {20, 120, 0, 0.75f}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(v[i].X, expected[i][0]);
    EXPECT_FLOAT_EQ(v[i].Y, expected[i][1]);
    EXPECT_FLOAT_EQ(v[i].U, expected[i][2]);
    EXPECT_FLOAT_EQ(v[i].V, expected[i][3]);
    // A colour of 0x102030 with alpha 128 (0x80) is stored as the bytes 0x10, 0x20, 0x30, 0x80.
    // Read as one little-endian word, those bytes are 0x80302010.
    EXPECT_EQ(v[i].Color, 0x80302010u);  // bytes R, G, B, A
  }
}

TEST_F(THeadlessRenderTest, SpritesOutsideTheTargetAreSkippedWhileClippingIsOn) {
  bslTTexture* texture = tex_CreateZero(8, 8, 0xFFFFFFFF);
  // The sprite at x -60 with width 50 ends at -10, and the one at y 250 starts below the 240-pixel
  // height, so both lie wholly outside. The corner sprite spans -40 to 10 on both axes, so it is
  // the only quad kept, giving 4 vertices.
  ASSERT_TRUE(bsl_IsEnabled(CLIP_INVISIBLE));
  ssprite2d_Draw(texture, -60, 10, 50, 50, 0);   // left of the window
  ssprite2d_Draw(texture, 10, 250, 50, 50, 0);   // below it
  ssprite2d_Draw(texture, -40, -40, 50, 50, 0);  // overlaps the corner: kept
  EXPECT_EQ(Flushed().at(0).Vertices.size(), 4u);
  headless::ClearDrawCalls();
  bsl_Disable(CLIP_INVISIBLE);
  ssprite2d_Draw(texture, -60, 10, 50, 50, 0);
  bsl_Enable(CLIP_INVISIBLE);
  // With clipping off, the wholly off-screen sprite is submitted anyway. The option is turned back
  // on before the flush, and the check shows that this does not drop the quad already batched.
  EXPECT_EQ(Flushed().at(0).Vertices.size(), 4u);
}

TEST_F(THeadlessRenderTest, TexturesKeepTheirPixelsInMemoryAndAcrossADeviceRestart) {
  // A width of 3 is stored as 4, but the height of 2 is already a power of two and stays 2.
  // tex_GetData still returns only the 6 visible pixels.
  bslTTexture* texture = tex_CreateZero(3, 2, 0x80112233, TEX_DEFAULT_2D);
  EXPECT_EQ(texture->StoredWidth, 4u);
  EXPECT_EQ(texture->StoredHeight, 2u);
  // The fill colour 0x80112233 reads back as 0x80332211: the low and third bytes trade places, and
  // alpha stays in the top byte.
  EXPECT_EQ(tex_GetData(texture), std::vector<uint32_t>(6, 0x80332211u));
  const std::vector<uint32_t> pixels = {1, 2, 3, 4, 5, 6};
  tex_SetData(texture, pixels);
  EXPECT_EQ(tex_GetData(texture), pixels);
  // Data whose pixel count differs from width times height (3 here against 6) leaves the stored
  // pixels as they were.
  tex_SetData(texture, {1, 2, 3});  // wrong size: ignored
  EXPECT_EQ(tex_GetData(texture), pixels);

  // The pixels are kept in memory apart from the device. They survive the window closing, and
  // reopening it gives the texture a new non-zero ID that is loaded from that copy.
  CloseWindow();
  EXPECT_EQ(tex_GetData(texture), pixels);
  ASSERT_TRUE(OpenWindow("headless", TWindowMode{320, 240}, "test", false));
  EXPECT_NE(texture->ID, 0u);
  EXPECT_EQ(tex_GetData(texture), pixels);
}

// The default texture is 4 x 4 and solid white, so its data is 16 pixels of 0xFFFFFFFF.
TEST_F(THeadlessRenderTest, DeletingTheDefaultTextureKeepsItForEveryoneElse) {
  bslTTexture* fallback = tex_Default();
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->Width, 4);
  EXPECT_EQ(tex_GetData(fallback), std::vector<uint32_t>(16, 0xFFFFFFFFu));
  bslTTexture* reference = fallback;
  // tex_Del clears the caller's pointer even here, but the shared default texture itself stays
  // alive and keeps its 16 pixels.
  tex_Del(reference);
  EXPECT_EQ(reference, nullptr);
  EXPECT_EQ(tex_Default(), fallback);
  EXPECT_EQ(tex_GetData(fallback).size(), 16u);
}

TEST_F(THeadlessRenderTest, DeletingTheCurrentTargetsSurfaceFallsBackToTheWindow) {
  bslTTexture* surface = tex_CreateZero(16, 16);
  bslTRenderTarget* target = rtarget_Add(surface);
  rtarget_Set(target);
  pr2d_Rect(0, 0, 4, 4, 0xFFFFFF, 255, PR2D_FILL);
  // Deleting the surface while its render target is current sends later drawing to target 0, the
  // window, as the last recorded call shows.
  tex_Del(surface);
  pr2d_Rect(0, 0, 4, 4, 0xFFFFFF, 255, PR2D_FILL);
  const auto& calls = Flushed();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().Target, 0u);
  rtarget_Del(target);
}

TEST_F(THeadlessRenderTest, FramesWrapAndFollowTheGridRowByRow) {
  bslTTexture* texture = tex_CreateZero(8, 4, 0xFFFFFFFF, TEX_CLAMP);
  // An 8 x 4 texture cut into 2 x 2 frames gives 4 columns and 2 rows, 8 frames in all.
  tex_SetFrameSize(texture, 2, 2);  // 4 columns, 2 rows
  // Frames are numbered from 1. Frame 6 is index 5, which is column 1 and row 1 counting from
  // zero, so U runs 0.25 to 0.5 and V runs 0.5 to 1. Frame 14 exceeds the 8 frames and wraps to 14
  // - 8 = 6.
  for (uint16_t frame : {uint16_t(6), uint16_t(14)}) asprite2d_Draw(texture, 0, 0, 2, 2, 0, frame);
  const auto& calls = Flushed();
  ASSERT_EQ(calls.size(), 1u);
  for (size_t quad = 0; quad < 2; ++quad) {  // frame 6 is column 2, row 2; frame 14 wraps to 6
    EXPECT_FLOAT_EQ(calls[0].Vertices[quad * 4].U, 0.25f);
    EXPECT_FLOAT_EQ(calls[0].Vertices[quad * 4].V, 0.5f);
    EXPECT_FLOAT_EQ(calls[0].Vertices[quad * 4 + 2].U, 0.5f);
    EXPECT_FLOAT_EQ(calls[0].Vertices[quad * 4 + 2].V, 1.0f);
  }
}

TEST(HeadlessWindowTest, DesktopSizeComesFromTheEnvironmentOrDefaults) {
  auto window = CreateWindowBackend("headless");
  ASSERT_NE(window, nullptr);
  int width = 0, height = 0;
  // With the variable unset, the desktop size defaults to 1920 x 1080. A value written as width x
  // height replaces it, and text that does not parse falls back to the default.
  unsetenv("BSL_HEADLESS_DESKTOP");
  window->DesktopSize(width, height);
  EXPECT_EQ(width, 1920);
  EXPECT_EQ(height, 1080);
  setenv("BSL_HEADLESS_DESKTOP", "1280x800", 1);
  window->DesktopSize(width, height);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 800);
  setenv("BSL_HEADLESS_DESKTOP", "wide", 1);
  window->DesktopSize(width, height);
  EXPECT_EQ(width, 1920);
  unsetenv("BSL_HEADLESS_DESKTOP");

  // A mode of 0 x 0 opens the headless window at the desktop size, 1920 x 1080 here.
  ASSERT_TRUE(window->Open(TWindowMode{0, 0, true, false}, "", true));
  window->WindowSize(width, height);
  EXPECT_EQ(width, 1920);
  EXPECT_EQ(height, 1080);
  window->Close();
  EXPECT_EQ(CreateWindowBackend("no such back end"), nullptr);
}

TEST(HeadlessWindowTest, ScriptedEventsAndMouseStateComeBackInOrder) {
  auto window = CreateWindowBackend("headless");
  ASSERT_TRUE(window->Open(TWindowMode{640, 480}, "", true));
  TWindowEvent down;
  down.Kind = TWindowEventKind::MouseDown;
  down.Button = 2;
  down.Clicks = 2;
  TWindowEvent text;
  text.Kind = TWindowEventKind::Text;
  text.Text = "é";
  headless::PushEvent(down);
  headless::PushEvent(text);
  // The mouse state is stored separately from the event queue and comes back unchanged from
  // MouseState.
  headless::SetMouseState(12, 34, 0b100);
  // Changing the mode queues a Resized event carrying the new width in X. It lands behind the two
  // pushed events, so polling returns all three in push order and then reports an empty queue.
  window->ApplyMode(TWindowMode{800, 600});

  TWindowEvent event;
  ASSERT_TRUE(window->PollEvent(event));
  EXPECT_EQ(event.Kind, TWindowEventKind::MouseDown);
  EXPECT_EQ(event.Button, 2);
  EXPECT_EQ(event.Clicks, 2);
  ASSERT_TRUE(window->PollEvent(event));
  EXPECT_EQ(event.Text, "é");
  ASSERT_TRUE(window->PollEvent(event));
  EXPECT_EQ(event.Kind, TWindowEventKind::Resized);
  EXPECT_EQ(event.X, 800);
  EXPECT_FALSE(window->PollEvent(event));
  int x = 0, y = 0;
  uint32_t buttons = 0;
  window->MouseState(x, y, buttons);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 34);
  EXPECT_EQ(buttons, 0b100u);
  window->Close();
}

// The L-shaped contour is a 100 x 100 square minus a 50 x 50 corner, so its triangles must cover
// 10000 - 2500 = 7500.
TEST(TessellationTest, ConcaveContourBecomesTrianglesCoveringItsArea) {
  const std::vector<bslTPoint2D> shape = {{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}};
  tess_Triangulate(shape);
  const std::vector<bslTPoint2D> triangles = tess_GetData();
  ASSERT_EQ(triangles.size() % 3, 0u);
  ASSERT_FALSE(triangles.empty());
  double area = 0;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const bslTPoint2D &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
    // The area of each triangle is half the absolute cross product of two of its edges.
    area += std::abs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) / 2;
  }
  EXPECT_NEAR(area, 7500, 1e-3);

  // A self-crossing bow tie: the tessellator adds the crossing point and fills both lobes.
  tess_Triangulate({{0, 0}, {100, 100}, {100, 0}, {0, 100}});
  // The bow tie becomes two triangles, one per lobe, which gives 6 points.
  EXPECT_EQ(tess_GetData().size(), 6u);
  // Two points enclose no area, so no triangles come out.
  tess_Triangulate({{0, 0}, {1, 1}});
  EXPECT_TRUE(tess_GetData().empty());
}

}  // namespace
}  // namespace bsl
