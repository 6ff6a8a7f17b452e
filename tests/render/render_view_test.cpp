// Where drawing lands on real OpenGL: resolution correction, camera, scissor, render targets.
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"
#include "platform/internal/bsl_core.h"
#include "support/render_fixture.h"

namespace bsl::test {
namespace {

using TViewTest = TRenderFixture;

constexpr uint32_t kRed = Rgba(255, 0, 0), kGreen = Rgba(0, 255, 0);
constexpr uint32_t kWhite = Rgba(255, 255, 255), kBlack = Rgba(0, 0, 0);

TEST_F(TViewTest, DesignSpaceIsPillarBoxedOnAWideWindow) {
  // Scaling by height gives 720 / 768 = 0.9375; the 1024-wide design space is then 960 pixels
  // wide, which leaves bars of 160 on each side.
  OpenWindowOfSize(1280, 720);
  UpdateView(1024, 768, true, true, true);
  // Scale 720 / 768 = 0.9375; offset (1280 - 1024 * 0.9375) / 2 = 160.
  pr2d_Rect(0, 0, 64, 64, 0xFFFFFF, 255, PR2D_FILL);        // pixels 160..220 x 0..60
  // The design coordinates 960, 704 times 0.9375 are 900, 660, plus the 160 offset: 1060, 660; the
  // far corner 1024 lands on pixel 1120.
  pr2d_Rect(960, 704, 64, 64, 0x00FF00, 255, PR2D_FILL);    // pixels 1060..1120 x 660..720
  EXPECT_TRUE(ColorNear(Pixel(160, 0), kWhite));
  // Each white or green edge is checked together with a black pixel just outside, so a shift of
  // one pixel in the offset or the scale fails.
  EXPECT_TRUE(ColorNear(Pixel(159, 0), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(219, 59), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(220, 30), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(30, 60), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(1119, 719), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(1120, 700), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(1059, 700), kBlack));
}

TEST_F(TViewTest, CameraTranslatesZoomsAndRotatesAboutItsCentre) {
  bslTCamera2D camera;
  cam2d_Init(camera);
  // cam2d_Init centres the camera on the middle of the 256-wide design space.
  EXPECT_FLOAT_EQ(camera.Center.X, 128);
  camera.X = 50;
  cam2d_Set(&camera);
  // Moving the camera 50 to the right shifts the drawing 50 to the left, so 100..110 lands at
  // 50..60.
  pr2d_Rect(100, 10, 10, 10, 0xFFFFFF, 255, PR2D_FILL);  // lands at 50..60
  EXPECT_TRUE(ColorNear(Pixel(55, 15), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(105, 15), kBlack));

  scr_Clear();
  cam2d_Init(camera);
  camera.Zoom = {2, 2};
  cam2d_Set(&camera);
  // A zoom of 2 about centre 128 keeps 128 in place and doubles distances from it, so 128..138
  // covers 128..148.
  pr2d_Rect(128, 128, 10, 10, 0xFFFFFF, 255, PR2D_FILL);  // 128..148
  EXPECT_TRUE(ColorNear(Pixel(145, 145), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(150, 150), kBlack));

  scr_Clear();
  cam2d_Init(camera);
  camera.Angle = 90;
  cam2d_Set(&camera);
  // Turning 90 degrees about 128, 128 moves a point 24 to the right of the centre to 24 below it,
  // with y pointing down.
  pr2d_Rect(148, 124, 8, 8, 0xFFFFFF, 255, PR2D_FILL);  // centre 152, 128 turns to 128, 152
  EXPECT_TRUE(ColorNear(Pixel(128, 152), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(152, 128), kBlack));

  scr_Clear();
  // A null camera returns drawing to design coordinates with no transform.
  cam2d_Set(nullptr);
  pr2d_Rect(148, 124, 8, 8, 0xFFFFFF, 255, PR2D_FILL);
  EXPECT_TRUE(ColorNear(Pixel(152, 128), kWhite));
}

TEST_F(TViewTest, NestedScissorsIntersect) {
  scissor_Begin(10, 10, 100, 100);
  // The inner scissor is clipped to the outer one, so white is drawn only in 50..110.
  scissor_Begin(50, 50, 100, 100);
  pr2d_Rect(0, 0, 256, 256, 0xFFFFFF, 255, PR2D_FILL);
  scissor_End();
  // Green fills the whole outer rectangle 10..110, covering the white, which is why 30, 30 reads
  // green and 115, 60 stays black.
  pr2d_Rect(0, 0, 256, 256, 0x00FF00, 255, PR2D_FILL);  // inside the outer one only; drawn first below
  scissor_End();
  EXPECT_TRUE(ColorNear(Pixel(30, 30), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(5, 30), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(115, 60), kBlack));
  pr2d_Rect(200, 200, 20, 20, 0xFF0000, 255, PR2D_FILL);  // no scissor left
  EXPECT_TRUE(ColorNear(Pixel(210, 210), kRed));

  scr_Clear();
  // The same nesting without the green draw shows white only in the intersection 50..110 and black
  // in the part of the outer rectangle outside it.
  scissor_Begin(10, 10, 100, 100);
  scissor_Begin(50, 50, 100, 100);
  pr2d_Rect(0, 0, 256, 256, 0xFFFFFF, 255, PR2D_FILL);
  scissor_End();
  scissor_End();
  EXPECT_TRUE(ColorNear(Pixel(60, 60), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(105, 105), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(40, 60), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(115, 105), kBlack));
}

TEST_F(TViewTest, ScissorFollowsTheCameraOnRequest) {
  bslTCamera2D camera;
  cam2d_Init(camera);
  camera.X = 20;
  cam2d_Set(&camera);
  // With true, the rectangle moves with the camera: 50 - 20 puts it at pixels 30..50.
  scissor_Begin(50, 50, 20, 20, true);  // pixels 30..50 x 50..70
  pr2d_Rect(0, 0, 300, 300, 0xFFFFFF, 255, PR2D_FILL);
  scissor_End();
  scissor_Begin(150, 150, 20, 20, false);  // pixels 150..170 whatever the camera
  pr2d_Rect(0, 0, 300, 300, 0x00FF00, 255, PR2D_FILL);
  scissor_End();
  EXPECT_TRUE(ColorNear(Pixel(40, 60), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(60, 60), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(160, 160), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(140, 160), kBlack));
}

TEST_F(TViewTest, RenderTargetIsDrawnBackUprightWithItsOwnDesignSpace) {
  // The window is 256 pixels across, so a 128 design space scales the screen by 2, while drawing
  // into the 48 x 48 target stays at one pixel per unit.
  UpdateView(128, 128, true, true, true);  // the screen scales by 2; the target must not
  // The second flag set pads the surface to a power of two, and tex_GetData must still return only
  // the 48 x 48 image.
  for (const uint32_t flags : {TEX_CLAMP, TEX_CLAMP | TEX_CONVERT_TO_POT}) {
    SCOPED_TRACE(flags);
    scr_Clear();
    bslTTexture* surface = tex_CreateZero(48, 48, 0, flags);
    bslTRenderTarget* target = rtarget_Add(surface);
    rtarget_Set(target);
    scr_Clear();
    pr2d_Rect(0, 0, 48, 24, 0xFF0000, 255, PR2D_FILL);   // top half red
    pr2d_Rect(0, 24, 24, 24, 0x00FF00, 255, PR2D_FILL);  // bottom left green
    rtarget_Set(nullptr);

    const std::vector<uint32_t> data = tex_GetData(surface);
    ASSERT_EQ(data.size(), 48u * 48u);
    EXPECT_TRUE(ColorNear(data[0], kRed, kColorTolerance, true));
    EXPECT_TRUE(ColorNear(data[40 * 48 + 4], kGreen, kColorTolerance, true));
    // The corner the two rectangles leave untouched stays fully transparent, because the surface
    // starts as zeros and is cleared again while bound.
    EXPECT_TRUE(ColorNear(data[40 * 48 + 40], Rgba(0, 0, 0, 0), kColorTolerance, true));

    // At screen scale 2, 10..58 in design units becomes pixels 20..116; red at the top of the
    // screen shows the target is not upside down.
    ssprite2d_Draw(surface, 10, 10, 48, 48, 0, 255, FX_BLEND);  // pixels 20..116
    EXPECT_TRUE(ColorNear(Pixel(30, 30), kRed));
    EXPECT_TRUE(ColorNear(Pixel(30, 100), kGreen));
    EXPECT_TRUE(ColorNear(Pixel(100, 100), kBlack));
    EXPECT_TRUE(ColorNear(Pixel(120, 30), kBlack));
    rtarget_Del(target);
    // rtarget_Del also sets the caller's pointer to null.
    EXPECT_EQ(target, nullptr);
    tex_Del(surface);
  }
}

TEST_F(TViewTest, GridPointsBendTheTexture) {
  bslTTexture* texture = MakeTexture(2, 1, {kRed, Rgba(0, 0, 255)});
  bslTGrid2D grid;
  grid.Cols = 3;
  grid.Rows = 2;
  // The middle column sits at 50 instead of 75: the red half covers 0..50, the blue half 50..150.
  grid.Grid = {{0, 0}, {50, 0}, {150, 0}, {0, 50}, {50, 50}, {150, 50}};
  sgrid2d_Draw(texture, grid, 255, 0);
  EXPECT_TRUE(ColorNear(Pixel(45, 25), kRed));
  EXPECT_TRUE(ColorNear(Pixel(60, 25), Rgba(0, 0, 255)));
  EXPECT_TRUE(ColorNear(Pixel(155, 25), kBlack));
}

TEST_F(TViewTest, TessellatedConcavePolygonFillsOnlyItsInside) {
  // An L-shaped outline whose notch 70..120 x 70..120 lies inside the bounding box but outside the
  // shape.
  const bslTPoint2D shape[] = {{20, 20}, {120, 20}, {120, 70}, {70, 70}, {70, 120}, {20, 120}};
  pr2d_Poly(shape, 6, 0xFFFFFF, 255, 0);
  EXPECT_TRUE(ColorNear(Pixel(30, 110), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(110, 30), kWhite));
  // Both pixels lie in the notch; a fan fill from the first vertex would paint them.
  EXPECT_TRUE(ColorNear(Pixel(110, 110), kBlack));  // the notch
  EXPECT_TRUE(ColorNear(Pixel(80, 80), kBlack));
}

}  // namespace
}  // namespace bsl::test
