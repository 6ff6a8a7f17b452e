// The pop group and the chain under the cursor drawn again over the board on real OpenGL: the group's tokens
// brightened additively, the others untouched, and the arrow between two chain tokens on their shared edge.
#include "match3/driver_fixture.h"
#include "match3_render/square_atlas.h"
#include "support/render_fixture.h"

#include <memory>
#include <utility>

namespace bsl::test {
namespace {

constexpr int kCell = 16;
constexpr uint32_t kTab = Rgba(0, 0, 64), kToken = Rgba(128, 128, 128), kArrow = Rgba(255, 0, 0);

// Tokens fill their cell; the arrow is an 8 x 8 red square, drawn centred on the edge it crosses.
const TSquarePicture kPictures[] = {
    {"tab", kTab}, {"token1", kToken}, {"token2", kToken}, {"arrow", kArrow}};

class TSelectionRenderTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    constexpr int kArrowIndex = static_cast<int>(std::size(kPictures)) - 1;
    AddSquareAtlas(*Images, kPictures, kCell, [](int i) { return i == kArrowIndex ? kCell / 2 : kCell; });
    Driver = std::make_unique<TMatch3Driver>(*Images);
  }
  void TearDown() override {
    Driver.reset();
    Images.reset();  // the textures go before the window
    TRenderFixture::TearDown();
  }

  // Three tokens of kind 1 and one of kind 2 in a row of 16-pixel cells at the window's corner.
  void Start(TMatchMode mode) {
    match3_test::TLevelSpec level = match3_test::LevelFromRows({"######", "#1112#", "######"});
    level.Usable = {"token1", "token2"};
    level.Info.TabWidth = level.Info.TabHeight = kCell;
    level.Info.OffSetX = level.Info.OffSetY = 0;
    Driver->LoadLevel(match3_test::WriteLevel(level), mode);
    Driver->Wait(1.1f);
    ASSERT_EQ(Driver->Board().FLevelStatus, lsPlaying);
  }

  uint32_t CellPixel(int c, int r, int dx = 4, int dy = 4) { return Pixel(c * kCell + dx, r * kCell + dy); }

  std::unique_ptr<TJWLImageList> Images = std::make_unique<TJWLImageList>();
  std::unique_ptr<TMatch3Driver> Driver;
};

// Additive at a quarter of full alpha: 128 + 128 x 64 / 255.
constexpr uint32_t kBrightened = Rgba(160, 160, 160);

TEST_F(TSelectionRenderTest, PopGroupUnderTheCursorIsBrightened) {
  Start(mmPop);
  Driver->Move(Driver->Centre({2, 1}));
  Driver->Board().doDraw();
  for (const int c : {1, 2, 3}) EXPECT_TRUE(ColorNear(CellPixel(c, 1), kBrightened, 3)) << "cell " << c;
  EXPECT_TRUE(ColorNear(CellPixel(4, 1), kToken));
}

TEST_F(TSelectionRenderTest, ChainIsBrightenedWithAnArrowOnEachStep) {
  Start(mmChain);
  Driver->Press(Driver->Centre({1, 1}));
  Driver->Move(Driver->Centre({2, 1}));
  Driver->Board().doDraw();
  EXPECT_TRUE(ColorNear(CellPixel(1, 1), kBrightened, 3));
  EXPECT_TRUE(ColorNear(CellPixel(2, 1, 12, 12), kBrightened, 3));
  EXPECT_TRUE(ColorNear(CellPixel(3, 1), kToken));
  // The arrow sits on the edge between the two cells, wobbling by at most 3 pixels along the row.
  EXPECT_TRUE(ColorNear(Pixel(2 * kCell, kCell + kCell / 2), kArrow));
  EXPECT_TRUE(ColorNear(Pixel(2 * kCell, kCell + 1), kBrightened, 3));
}

}  // namespace
}  // namespace bsl::test
