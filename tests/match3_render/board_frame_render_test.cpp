// A small level drawn on real OpenGL: the tile, the frame pieces and corners tiled around the playfield,
// a token on its cell, and a frame piece the atlas lacks drawing nothing.
#include "match3/level_fixture.h"
#include "match3_render/square_atlas.h"
#include "support/render_fixture.h"

#include <memory>
#include <utility>

namespace bsl::test {
namespace {

constexpr int kCell = 16;
constexpr uint32_t kWhite = Rgba(255, 255, 255), kRed = Rgba(255, 0, 0), kGreen = Rgba(0, 255, 0);
constexpr uint32_t kBlue = Rgba(0, 0, 255), kMagenta = Rgba(255, 0, 255), kCyan = Rgba(0, 255, 255);
constexpr uint32_t kOrange = Rgba(255, 128, 0), kPurple = Rgba(128, 0, 255), kGrey = Rgba(128, 128, 128);
constexpr uint32_t kBlack = Rgba(0, 0, 0);

// One 16 x 16 square per picture; "b4" is left out of the atlas on purpose.
const TSquarePicture kPictures[] = {
    {"tab", kWhite}, {"b1", kRed},     {"b2", kGreen},   {"b3", kBlue},   {"b5", kMagenta},
    {"b6", kCyan},   {"b7", kOrange},  {"b8", kPurple},  {"token1", kGrey}, {"token2", kGrey}, {"token3", kGrey}};

class TBoardFrameRenderTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    // Tokens cover only the top-left quarter of their cell, so the tile shows around them.
    AddSquareAtlas(*Images, kPictures, kCell, [](int i) { return i >= 8 ? kCell / 2 : kCell; });
  }
  void TearDown() override {
    Engine.reset();
    Images.reset();  // the textures go before the window
    TRenderFixture::TearDown();
  }

  // The colour in the middle of a cell, and at a point inside it.
  uint32_t CellPixel(int c, int r, int dx = kCell / 2, int dy = kCell / 2) {
    return Pixel(c * kCell + dx, r * kCell + dy);
  }

  std::unique_ptr<TJWLImageList> Images = std::make_unique<TJWLImageList>();
  std::unique_ptr<TMatch3Engine> Engine = std::make_unique<TMatch3Engine>(Images.get(), 5);
};

TEST_F(TBoardFrameRenderTest, APlayfieldIsDrawnWithItsFrameAndItsTokens) {
  // 5 x 4 cells of 16 pixels at the window's corner: the playfield is columns 1..3 of rows 1..2.
  match3_test::TLevelSpec level = match3_test::TLevelSpec::Grid(5, 4);
  level.Usable = {"token1", "token2", "token3"};
  level.Info.TabWidth = level.Info.TabHeight = kCell;
  level.Info.OffSetX = level.Info.OffSetY = 0;
  for (auto& cell : level.Cells) cell.ClassName = "NoToken";
  level.At(1, 1).ClassName = "TBoardToken";
  Engine->LoadLevelFromBytes(match3_test::WriteLevel(level));
  TBoard& board = *Engine->Board();
  board.CreateBorders();
  board.doDraw();

  struct TExpect {
    int C, R;
    uint32_t Color;
  };
  const TExpect expected[] = {
      {0, 0, kMagenta}, {1, 0, kGreen}, {2, 0, kGreen}, {3, 0, kGreen}, {4, 0, kPurple},  // corner "b5", "b2", corner "b8"
      {0, 1, kBlue},    {2, 1, kWhite}, {3, 2, kWhite}, {0, 2, kBlue},                     // "b3" left, tiles
      {4, 1, kBlack},   {4, 2, kBlack},                                                    // "b4" is not in the atlas
      {0, 3, kCyan},    {1, 3, kRed},   {3, 3, kRed},   {4, 3, kOrange}};                  // corner "b6", "b1", corner "b7"
  for (const TExpect& e : expected)
    EXPECT_TRUE(ColorNear(CellPixel(e.C, e.R), e.Color)) << "cell " << e.C << ", " << e.R;
  // The token covers the top-left quarter of its cell, the tile the rest; nothing lies beyond the board.
  EXPECT_TRUE(ColorNear(CellPixel(1, 1, 3, 3), kGrey));
  EXPECT_TRUE(ColorNear(CellPixel(1, 1, 12, 12), kWhite));
  EXPECT_TRUE(ColorNear(Pixel(5 * kCell + 4, 4), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(4, 4 * kCell + 4), kBlack));
}

}  // namespace
}  // namespace bsl::test
