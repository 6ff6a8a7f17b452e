// The GUI's sprite animation reference drawn on real OpenGL: the current frame's pattern, scaled.
#include "engine/graphics/jwlImageList.h"
#include "engine/gui/jwlGuiAnimation.h"
#include "engine/gui/jwlGuiEngine.h"
#include "platform/bsl_window.h"

#include "support/picture_fixture.h"
#include "support/render_fixture.h"
#include "support/temp_dir.h"

namespace bsl::test {
namespace {

constexpr uint32_t kWhite = Rgba(255, 255, 255), kGreen = Rgba(0, 255, 0), kBlack = Rgba(0, 0, 0);

// The texture's two 4 x 4 patterns, each centred at (2, 2), feed the "Blink" animation. The
// animation is saved to a file and loaded back into the set, then the engine gets both the images
// and the animations.
class TGuiSpriteDrawTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    // 8 x 4: pattern 0 the white left half, pattern 1 the green right half.
    picture_fixture::TPicture picture{8, 4, {}};
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) picture.Pixels.push_back(x < 4 ? kWhite : kGreen);
    TJWLImage& image = Images.Add("frames");
    image.SetTexture(picture_fixture::LoadTexture(picture));
    image.Patterns.Add("white", 0, 0, 4, 4, 2, 2);
    image.Patterns.Add("green", 4, 0, 4, 4, 2, 2);
    TJWLAnimation animation;
    animation.Name = "Blink";
    animation.ImageName = "frames";
    // Each frame lasts half a second: "on" uses pattern 0 (white) and "off" uses pattern 1
    // (green).
    animation.AddFrame({"on", 0.5f, 0});
    animation.AddFrame({"off", 0.5f, 1});
    animation.SaveToFile(Folder.Path("blink.jwlani"));
    Set.LoadAnimation(Folder.Path("blink.jwlani"));
    Engine.SetImages(&Images);
    Engine.SetAnimations(&Set);
  }
  // The engine drops its pointers to the list and set before the images are cleared.
  void TearDown() override {
    Engine.SetImages(nullptr);
    Engine.SetAnimations(nullptr);
    Images.Clear();
    TRenderFixture::TearDown();
  }

  TTempDir Folder;
  TJWLImageList Images;
  TJWLAnimationSet Set;
  TJWLGuiEngine Engine;
};

TEST_F(TGuiSpriteDrawTest, DrawsTheCurrentFramesPatternScaled) {
  TJWLGuiAnimation sprite(Engine);
  sprite.SetAnimationName("Blink");
  sprite.Draw(40, 40, 4, 0);  // centred at the corner given, x4 about its centre: 34..50
  EXPECT_TRUE(ColorNear(Pixel(36, 42), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(45, 45), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(31, 42), kBlack));
  // 0.6 seconds passes the first frame's 0.5, so the sprite now shows "off", the green pattern.
  sprite.Update(0.6f);
  scr_Clear();
  sprite.Draw(40, 40, 4, 0);
  EXPECT_TRUE(ColorNear(Pixel(36, 42), kGreen));
  scr_Clear();
  sprite.DrawAlpha(40, 40, 1);
  EXPECT_TRUE(ColorNear(Pixel(42, 42), kBlack));
}

}  // namespace
}  // namespace bsl::test
