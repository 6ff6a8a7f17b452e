// Particles on real OpenGL: each one a square of its size centred on its position, showing the pattern,
// colour, alpha, angle and blending its effect gives it.
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlParticle.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"

#include "support/render_fixture.h"

namespace bsl::test {
namespace {

constexpr uint32_t kWhite = Rgba(255, 255, 255), kGreen = Rgba(0, 255, 0), kBlack = Rgba(0, 0, 0);

class TParticleRenderTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    JWLParticleRandom().Seed(3);
    // 8 x 4 split into 4 x 4 frames: frame 1 (pattern 0) white, frame 2 (pattern 1) green.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) pixels.push_back(x < 4 ? kWhite : kGreen);
    Atlas = &Images.Add("particles");
    Atlas->SetTexture(MakeTexture(8, 4, pixels));
    tex_SetFrameSize(Atlas->Texture(), 4, 4);
    Manager.Textures = &Images;
  }
  void TearDown() override {
    Images.Clear();
    TRenderFixture::TearDown();
  }

  // One burst of still particles 16 pixels wide that live until the system dies.
  TJWLParticleEffect& Add(const char* name) {
    TJWLParticleEffect& effect = Manager.Effects().Add();
    effect.Name = name;
    effect.EmissionRepeats = 1;
    effect.Life = {0, 0};
    effect.Velocity = {0, 0};
    effect.Blending = bmNone;
    return effect;
  }

  TJWLImageList Images;
  TJWLImage* Atlas = nullptr;
  TJWLParticleManager Manager{8};
};

TEST_F(TParticleRenderTest, EachParticleIsASquareOfItsSizeOnItsPositionWithItsPattern) {
  TJWLParticleEffect& effect = Add("pair");
  effect.EmissionCount = 2;
  effect.EmissionPoints = {{-40, 0, 0}, {40, 0, 0}};
  effect.EmissionPointsInOrder = true;
  effect.PatternIndex = {1, 1};
  AdicionaParticulas("pair", "particles", &Manager, 100, 128);
  Manager.Update(0.01f);
  EXPECT_EQ(Manager.Render(), 2);
  // Squares 52..68 and 132..148 across, 120..136 down.
  EXPECT_TRUE(ColorNear(Pixel(53, 121), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(67, 135), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(140, 128), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(50, 128), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(70, 128), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(100, 128), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(60, 118), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(60, 138), kBlack));
}

TEST_F(TParticleRenderTest, ColourAlphaAndAdditiveBlending) {
  TJWLParticleEffect& red = Add("red");
  red.Color = {{1, 0, 0, 1}, {1, 0, 0, 1}};
  red.Blending = bmAdd;
  TJWLParticleEffect& faint = Add("faint");
  faint.Color = {{1, 1, 1, 0.5f}, {1, 1, 1, 0.5f}};
  pr2d_Rect(40, 40, 40, 40, 0x0000FF, 255, PR2D_FILL);
  AdicionaParticulas("red", "particles", &Manager, 60, 60);  // over the blue square: adds to it
  AdicionaParticulas("faint", "particles", &Manager, 160, 60);
  Manager.Update(0.01f);
  EXPECT_EQ(Manager.Render(), 2);
  EXPECT_TRUE(ColorNear(Pixel(60, 60), Rgba(255, 0, 255)));
  EXPECT_TRUE(ColorNear(Pixel(45, 45), Rgba(0, 0, 255)));
  EXPECT_TRUE(ColorNear(Pixel(160, 60), Rgba(128, 128, 128)));

  // The draw colour went back to white and the blend mode to normal.
  pr2d_Rect(200, 200, 10, 10, 0xFFFFFF, 255, PR2D_FILL);
  EXPECT_TRUE(ColorNear(Pixel(205, 205), kWhite));
}

TEST_F(TParticleRenderTest, ASpunParticleTurnsAboutItsCentre) {
  TJWLParticleEffect& effect = Add("spin");
  effect.Shape = psAlignZRotated;
  effect.Spin = {4500, 4500};
  TJWLParticleSystem* system = nullptr;
  AdicionaParticulas("spin", system, "particles", &Manager, 128, 128);
  ASSERT_NE(system, nullptr);
  system->Update(0.01f);  // 45 degrees: a diamond reaching 11.3 pixels from the centre
  EXPECT_EQ(system->Render(), 1);
  EXPECT_TRUE(ColorNear(Pixel(138, 128), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(128, 118), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(135, 135), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(121, 121), kBlack));
}

TEST_F(TParticleRenderTest, DeadOrEmptySystemsDrawNothing) {
  Add("one").EmissionCount = 1;
  TJWLParticleSystem* system = nullptr;
  AdicionaParticulas("one", system, "particles", &Manager, 128, 128);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->Render(), 0);  // no particles yet
  system->Update(0.01f);
  system->Alive = false;
  EXPECT_EQ(system->Render(), 0);
  EXPECT_TRUE(ColorNear(Pixel(128, 128), kBlack));
}

}  // namespace
}  // namespace bsl::test
