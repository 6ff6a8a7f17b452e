// Path pictures drawn on real OpenGL: the key or path position, scale, colour and pattern reach the
// picture.
#include "engine/gui_ex/jwlGuiImagem.h"
#include "ex_render_fixture.h"

namespace bsl::test {
namespace {

constexpr uint32_t kWhite = Rgba(255, 255, 255), kGreen = Rgba(0, 255, 0), kRed = Rgba(255, 0, 0);

class ExMediaRender : public TExRenderFixture {
 protected:
  void SetUp() override {
    TExRenderFixture::SetUp();
    // "two" has a white and a red pattern.
    AddTwoPatternImage(kWhite, kRed);
  }
};

// Resting on its first key the picture is twice its size and green; at the end of its path it shows the
// last key's red pattern at its own size where that key centres it.
TEST_F(ExMediaRender, PathPictureTakesItsLookFromTheKeyItIsOn) {
  auto& picture = Make<TJWLImagem>(0, 0, 4, 4);
  picture.Icon().SetImage("two");
  picture.Icon().SetPattern("plain");
  picture.Icon().Resolve(Engine);
  picture.SetAutoPlay(false);
  picture.Path().Interpolation = ipLinear;
  picture.Path().Items.Add(1, TVector3f{22, 32, 2}, TColor4f{0, 1, 0, 1}, TVector3f{}, "plain");
  picture.Path().Items.Add(0, TVector3f{62, 32, 1}, clrWhite, TVector3f{}, "red");
  picture.Update(0.01f);
  Draw();
  std::optional<TBox> box = BoxOf(kGreen);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Right - box->Left, 7);
  EXPECT_EQ(box->Bottom - box->Top, 7);
  EXPECT_FALSE(BoxOf(kWhite));

  picture.Play(false, 0);
  for (int i = 0; i < 30 && picture.Playing(); ++i) picture.Update(0.05f);
  ASSERT_EQ(picture.PathStatus(), psEnded);
  Draw();
  box = BoxOf(kRed);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Left, 60);
  EXPECT_EQ(box->Top, 30);
  EXPECT_EQ(box->Right, 63);
  EXPECT_FALSE(BoxOf(kGreen));
}

}  // namespace
}  // namespace bsl::test
