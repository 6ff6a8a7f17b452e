// Controls drawn from image pieces on real OpenGL: the nine-piece frame of a window (tiles, cuts,
// offsets, corners, centre pieces) and the three-piece background of a text button.
#include "engine/gui_ex/jwlGuiExButtonImage.h"
#include "engine/gui_ex/jwlGuiExWindowPieces.h"
#include "ex_render_fixture.h"

namespace bsl::test {
namespace {

constexpr uint32_t kBlack = Rgba(0, 0, 0);

// One 4 x 4 block of its own colour per piece, in this order along the texture.
struct TBlock {
  const char* Name;
  uint32_t Color;
  int Width, Height;  // of the pattern, from the block's top-left
};
constexpr TBlock kBlocks[] = {
    {"window_back", Rgba(128, 128, 128), 4, 4},        {"window_up", Rgba(255, 0, 0), 4, 2},
    {"window_down", Rgba(0, 255, 0), 4, 2},            {"window_left", Rgba(0, 0, 255), 2, 4},
    {"window_right", Rgba(255, 255, 0), 2, 4},         {"window_corner_up_left", Rgba(255, 0, 255), 4, 4},
    {"window_corner_up_right", Rgba(0, 255, 255), 4, 4}, {"window_corner_down_left", Rgba(255, 128, 0), 4, 4},
    {"window_corner_down_right", Rgba(255, 255, 255), 4, 4}, {"window_center_up", Rgba(128, 0, 255), 4, 4},
    {"window_center_bottom", Rgba(0, 128, 64), 4, 4},  {"btn_left", Rgba(255, 0, 0), 3, 4},
    {"btn_middle", Rgba(0, 255, 0), 4, 4},             {"btn_right", Rgba(0, 0, 255), 3, 4},
    {"btn_left.disabled", Rgba(255, 255, 0), 3, 4},    {"btn_middle.disabled", Rgba(0, 255, 255), 4, 4},
    {"btn_right.disabled", Rgba(255, 0, 255), 3, 4},
};

uint32_t ColorOf(std::string_view name) {
  for (const TBlock& block : kBlocks)
    if (name == block.Name) return block.Color;
  return kBlack;
}

class PiecesRender : public TExRenderFixture {
 protected:
  void SetUp() override {
    TExRenderFixture::SetUp();
    const int width = 4 * static_cast<int>(std::size(kBlocks));
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < width; ++x) pixels.push_back(kBlocks[x / 4].Color);
    TJWLImage& image = AddImage("pieces", width, 4, pixels);
    for (int i = 0; i < static_cast<int>(std::size(kBlocks)); ++i)
      image.Patterns.Add(kBlocks[i].Name, 4 * i, 0, kBlocks[i].Width, kBlocks[i].Height);
  }
  bool At(int x, int y, std::string_view piece) { return static_cast<bool>(ColorNear(Pixel(x, y), ColorOf(piece))); }
};

TEST_F(PiecesRender, NinePieceWindowTilesItsEdgesAndBackAndPlacesCornersAndCentres) {
  // The window covers x 20..61, y 20..79.
  auto& window = Make<TJWLWindowNew>(20, 20, 42, 60);
  window.Image().SetImage("pieces");
  TWindowPegaPedacos& pieces = window.Pedacos();
  pieces.BackgroundOffSet = {4, 4, 4, 4};
  Draw();
  EXPECT_TRUE(At(21, 21, "window_corner_up_left"));
  EXPECT_TRUE(At(60, 21, "window_corner_up_right"));
  EXPECT_TRUE(At(21, 78, "window_corner_down_left"));
  EXPECT_TRUE(At(60, 78, "window_corner_down_right"));
  EXPECT_TRUE(At(30, 20, "window_up"));
  EXPECT_TRUE(At(30, 21, "window_up"));
  EXPECT_TRUE(At(30, 22, "window_back") == false && At(30, 22, "window_up") == false);  // 2 high, offset 4
  EXPECT_TRUE(At(30, 79, "window_down"));
  EXPECT_TRUE(At(20, 40, "window_left"));
  EXPECT_TRUE(At(22, 40, "window_back") == false);  // the back starts 4 in
  EXPECT_TRUE(At(61, 40, "window_right"));
  EXPECT_TRUE(At(24, 40, "window_back"));
  EXPECT_TRUE(At(57, 40, "window_back"));  // the last column cut to 2
  EXPECT_TRUE(ColorNear(Pixel(58, 40), kBlack));
  EXPECT_TRUE(At(24, 75, "window_back"));
  EXPECT_TRUE(ColorNear(Pixel(40, 76), kBlack));  // the last row ends 4 above the bottom
  // Centre pieces: 20 above the top, 40 above the bottom, centred on x 41.
  EXPECT_TRUE(At(39, 1, "window_center_up") && At(42, 3, "window_center_up"));
  EXPECT_TRUE(ColorNear(Pixel(38, 1), kBlack) && ColorNear(Pixel(43, 1), kBlack));
  EXPECT_TRUE(At(40, 41, "window_center_bottom"));

  // Border offsets shorten the edges; corner offsets move the corners; hidden centres are not drawn.
  pieces.BorderOffSet = {10, 0, 12, 0};
  pieces.CornerUpLeft = {-4, 0};
  pieces.CenterUpVisible = false;
  pieces.CenterDownVisible = false;
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(30, 20), kBlack));  // up starts at 20 + 12
  EXPECT_TRUE(At(32, 20, "window_up"));
  EXPECT_TRUE(ColorNear(Pixel(20, 28), kBlack));  // left starts at 20 + 10
  EXPECT_TRUE(At(20, 30, "window_left"));
  EXPECT_TRUE(At(16, 21, "window_corner_up_left"));
  EXPECT_TRUE(ColorNear(Pixel(40, 1), kBlack));
  EXPECT_TRUE(At(40, 41, "window_back"));
}

// The same frame at other sizes: corners stay on the corners, edges and back tile to fit and the last back
// tile is cut where the back ends, 4 inside the frame.
TEST_F(PiecesRender, NinePieceWindowFollowsItsSize) {
  struct TCase {
    int X, Y, W, H;
  };
  for (const TCase& c : {TCase{10, 30, 65, 27}, TCase{5, 25, 91, 50}}) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
    Engine.GetRoot().Clear();
    auto& window = Make<TJWLWindowNew>(static_cast<float>(c.X), static_cast<float>(c.Y), static_cast<float>(c.W),
                                       static_cast<float>(c.H));
    window.Image().SetImage("pieces");
    window.Pedacos().BackgroundOffSet = {4, 4, 4, 4};
    window.Pedacos().CenterUpVisible = false;
    window.Pedacos().CenterDownVisible = false;
    Draw();
    const int right = c.X + c.W - 1, bottom = c.Y + c.H - 1, middleX = c.X + c.W / 2, middleY = c.Y + c.H / 2;
    EXPECT_TRUE(At(c.X + 1, c.Y + 1, "window_corner_up_left"));
    EXPECT_TRUE(At(right - 1, c.Y + 1, "window_corner_up_right"));
    EXPECT_TRUE(At(c.X + 1, bottom - 1, "window_corner_down_left"));
    EXPECT_TRUE(At(right - 1, bottom - 1, "window_corner_down_right"));
    EXPECT_TRUE(At(middleX, c.Y, "window_up"));
    EXPECT_TRUE(At(middleX, bottom, "window_down"));
    EXPECT_TRUE(At(c.X, middleY, "window_left"));
    EXPECT_TRUE(At(right, middleY, "window_right"));
    EXPECT_TRUE(At(right - 4, middleY, "window_back"));
    EXPECT_TRUE(ColorNear(Pixel(right - 3, middleY), kBlack));
    EXPECT_TRUE(At(middleX, bottom - 4, "window_back"));
    EXPECT_TRUE(ColorNear(Pixel(middleX, bottom - 3), kBlack));
    EXPECT_TRUE(ColorNear(Pixel(right + 1, middleY), kBlack));
  }
}

TEST_F(PiecesRender, PanelOfPiecesDrawsItsFrameUnderItsChildrenAndAMissingPieceIsLeftOut) {
  auto& panel = Make<TJWLPanelPedacos>(100, 100, 40, 40);
  panel.Image().SetImage("pieces");
  panel.Pedacos().PatternName = "nothing_";
  Draw();
  EXPECT_TRUE(ColorNear(Pixel(101, 101), kBlack));
  panel.Pedacos().PatternName = "window_";
  Draw();
  EXPECT_TRUE(At(101, 101, "window_corner_up_left"));
}

TEST_F(PiecesRender, ThreePieceButtonCoversItsWidthAndSwitchesToTheDisabledSet) {
  auto& button = Make<TJWLButtonFontNew>(200, 100, 20, 8);  // x 200..219
  button.Image().SetImage("pieces");
  button.Image().SetPattern("btn_");
  button.SetCaption("");
  Draw();
  EXPECT_TRUE(At(200, 103, "btn_left") && At(202, 103, "btn_left"));
  EXPECT_TRUE(At(203, 103, "btn_middle") && At(216, 103, "btn_middle"));  // repeated, the last copy cut
  EXPECT_TRUE(At(217, 103, "btn_right") && At(219, 103, "btn_right"));
  EXPECT_TRUE(ColorNear(Pixel(220, 103), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(210, 101), kBlack));  // 4 high, centred on the 8 of the button
  EXPECT_TRUE(At(210, 102, "btn_middle") && At(210, 105, "btn_middle"));
  button.SetEnabled(false);
  Draw();
  EXPECT_TRUE(At(201, 103, "btn_left.disabled"));
  EXPECT_TRUE(At(210, 103, "btn_middle.disabled"));
  EXPECT_TRUE(At(218, 103, "btn_right.disabled"));
}

}  // namespace
}  // namespace bsl::test
