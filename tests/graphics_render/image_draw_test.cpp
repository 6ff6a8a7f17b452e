// Images drawn on real OpenGL: where scaled, rotated, mirrored and centred patterns land, tints and
// effects, stretching, and Sparrow and atlas files of one picture drawing the same pixels.
#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlImageList.h"
#include "platform/bsl_window.h"

#include "support/picture_fixture.h"
#include "support/render_fixture.h"
#include "support/temp_dir.h"

#include <fstream>

namespace bsl::test {
namespace {

constexpr uint32_t kWhite = Rgba(255, 255, 255), kGreen = Rgba(0, 255, 0), kBlue = Rgba(0, 0, 255);
constexpr uint32_t kRed = Rgba(255, 0, 0), kBlack = Rgba(0, 0, 0);

// 8 x 4: "plain" is the white left half; "split" the right half, green then blue.
picture_fixture::TPicture AtlasPicture() {
  picture_fixture::TPicture picture{8, 4, {}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) picture.Pixels.push_back(x < 4 ? kWhite : x < 6 ? kGreen : kBlue);
  return picture;
}

constexpr int kPlain = 0, kSplit = 1;

class TImageDrawTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    Image.SetTexture(picture_fixture::LoadTexture(AtlasPicture()));
    Image.Patterns.Add("plain", 0, 0, 4, 4, 2, 2);
    Image.Patterns.Add("split", 4, 0, 4, 4, 2, 2);
  }
  void TearDown() override {
    Image.SetTexture(nullptr);
    TRenderFixture::TearDown();
  }
  TJWLImage Image;
};

TEST_F(TImageDrawTest, ByIndexScaledRotatedAndMirroredPatternsLandByTheRules) {
  // Not centred: shifted by half the scaled size (16) to 112, then scaled x8 about the quad's centre 114:
  // 98..130 each way; a quarter turn clockwise puts the green half on top.
  Image.Draw(128, 128, kSplit, 8, 90, 255, 0xFFFFFF, false);
  EXPECT_TRUE(ColorNear(Pixel(106, 104), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(122, 124), kBlue));
  EXPECT_TRUE(ColorNear(Pixel(114, 95), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(133, 114), kBlack));
  EXPECT_EQ(Image.Pattern.Name, "split");  // the current pattern follows the draw

  // Centred: drawn at the given corner, scaled x4 about its centre 42: 34..50.
  scr_Clear();
  Image.Draw(40, 40, kSplit, 4, 0, 255, 0xFFFFFF, true);
  EXPECT_TRUE(ColorNear(Pixel(37, 42), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(47, 42), kBlue));
  EXPECT_TRUE(ColorNear(Pixel(31, 42), kBlack));
  // AScaleX = -1 mirrors at normal width.
  Image.Draw(200, 40, kSplit, 4, 0, 255, 0xFFFFFF, true, dfNormal, FX_BLEND, -1, 1);
  EXPECT_TRUE(ColorNear(Pixel(197, 42), kBlue));
  EXPECT_TRUE(ColorNear(Pixel(207, 42), kGreen));
  // A zero scale or no alpha draws nothing; an index past the end draws the current pattern.
  Image.Draw(120, 200, kPlain, 0, 0, 255, 0xFFFFFF, true);
  Image.Draw(120, 200, kPlain, 4, 0, 0, 0xFFFFFF, true);
  EXPECT_TRUE(ColorNear(Pixel(122, 202), kBlack));
  Image.Draw(120, 200, 7, 4, 0, 255, 0xFFFFFF, true);
  EXPECT_TRUE(ColorNear(Pixel(117, 202), kGreen));
}

TEST_F(TImageDrawTest, ByNameCentresTintsAndPutsTheStateBack) {
  // Centred by name: 128 - 4 x 4 / 2 = 120, scaled about 122: 114..130.
  Image.Draw(128, 128, "PLAIN", 4, 0, 255, 0x00FF00, true);
  EXPECT_TRUE(ColorNear(Pixel(122, 122), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(111, 122), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(133, 122), kBlack));
  // The colour went back to white and the scale to 1; an unknown name keeps the current pattern.
  Image.Draw(40, 200, "no such pattern", 4);
  EXPECT_TRUE(ColorNear(Pixel(42, 202), kWhite));
  ssprite2d_Draw(tex_Default(), 200, 200, 8, 8, 0, 255, FX2D_SCALE);
  EXPECT_TRUE(ColorNear(Pixel(201, 201), kWhite));

  // dfWhite: the pattern takes the draw colour, keeping its alpha, and the colour mode is restored.
  scr_Clear();
  Image.Draw(40, 40, "split", 4, 0, 255, 0xFF0000, false, dfWhite);
  EXPECT_TRUE(ColorNear(Pixel(37, 42), kRed));
  EXPECT_TRUE(ColorNear(Pixel(47, 42), kRed));
  Image.Draw(140, 40, "split", 4, 0, 255, 0xFFFFFF, false);
  EXPECT_TRUE(ColorNear(Pixel(137, 42), kGreen));
}

TEST_F(TImageDrawTest, CompletoByUnknownNameDrawsPatternZero) {
  DrawCompleto(Image, "missing", 40, 40, clrWhite, 0, 4, true, dfNormal);
  EXPECT_TRUE(ColorNear(Pixel(42, 42), kWhite));
}

// A stretched draw scales the unscaled quad about its own centre: placed at the rectangle's top-left corner,
// the 4 x 4 pattern keeps its centre at corner + (2, 2), and only its size comes from the rectangle.
TEST_F(TImageDrawTest, StretchScalesAboutTheQuadPlacedAtTheCorner) {
  struct TCase {
    const char* Name;
    bool KeepAspect;
    bool DoCenter;
    float CentreX, CentreY;  // of the drawn picture
    float HalfW, HalfH;
  };
  // The rectangle is 80 x 40 at (100, 100): a scale of 20 x 10, or 20 x 20 keeping the aspect.
  for (const TCase& c : {TCase{"corner", false, false, 102, 102, 40, 20},
                         TCase{"corner, keeping the aspect", true, false, 102, 102, 40, 40},
                         TCase{"centred on the corner", false, true, 100, 100, 40, 20}}) {
    SCOPED_TRACE(c.Name);
    scr_Clear();
    Image.StrechDraw(Rectf(100, 100, 180, 140), clrWhite, c.KeepAspect, kSplit, 0, c.DoCenter);
    const auto at = [&](float dx, float dy) {
      return Pixel(static_cast<int>(c.CentreX + dx), static_cast<int>(c.CentreY + dy));
    };
    // Sampled away from the filtered seams and edges.
    EXPECT_TRUE(ColorNear(at(-c.HalfW / 2, 0), kGreen));
    EXPECT_TRUE(ColorNear(at(c.HalfW / 2, c.HalfH / 2), kBlue));
    EXPECT_TRUE(ColorNear(at(-c.HalfW - 4, 0), kBlack));
    EXPECT_TRUE(ColorNear(at(c.HalfW + 4, 0), kBlack));
    EXPECT_TRUE(ColorNear(at(0, -c.HalfH - 4), kBlack));
    EXPECT_TRUE(ColorNear(at(0, c.HalfH + 4), kBlack));
    // The rectangle's far corner stays empty: the picture does not fill it.
    EXPECT_TRUE(ColorNear(Pixel(170, 135), kBlack));
  }
  EXPECT_EQ(Image.Pattern.Name, "split");
}

TEST_F(TImageDrawTest, SparrowAndAtlasFilesOfOnePictureDrawTheSamePixels) {
  TTempDir dir;
  picture_fixture::WritePng(dir.Path("board.png"), AtlasPicture());
  std::ofstream(dir.Path("board.xml")) << "<TextureAtlas imagePath=\"board.png\">\n"
                                          "  <SubTexture name=\"plain\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>\n"
                                          "  <SubTexture name=\"split\" x=\"4\" y=\"0\" width=\"4\" height=\"4\"/>\n"
                                          "</TextureAtlas>\n";
  Image.SaveToFile(dir.Path("atlas.jwlimg"), tsEmbedded);
  TJWLImageList list;
  TJWLImage& sparrow = list.LoadImage(dir.Path("board.png"));
  TJWLImage& atlas = list.LoadImage(dir.Path("atlas.jwlimg"));
  ASSERT_EQ(sparrow.Patterns.Count(), 2);
  ASSERT_FALSE(atlas.ExternalTexture);

  std::vector<uint32_t> frames[2];
  TJWLImage* images[2] = {&sparrow, &atlas};
  for (int i = 0; i < 2; ++i) {
    scr_Clear();
    images[i]->Draw(60, 60, "split", 10, 30, 255, 0xFFFFFF, true);
    images[i]->Draw(150, 150, kPlain, 6, -15, 200, 0x8080FF, false);
    frames[i] = ReadFrame();
  }
  EXPECT_TRUE(frames[0] == frames[1]);
  // Centred by name at 40, 40, centre 42, 42: the green half's middle, 10 left of it, turned 30 degrees.
  EXPECT_TRUE(ColorNear(frames[0][static_cast<size_t>(37) * Width + 33], kGreen));
}

}  // namespace
}  // namespace bsl::test
