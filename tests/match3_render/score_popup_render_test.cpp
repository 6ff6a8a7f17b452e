// The score pop-ups drawn with real OpenGL and the game's pop-up font: "+points" centred on the point 25 pixels
// right of and below the one given (gold ones 10 pixels lower), white or gold, larger for a chest.
#include "engine/graphics/jwlFontList.h"
#include "match3/level_fixture.h"
#include "platform/bsl_window.h"
#include "support/render_fixture.h"

#include <algorithm>
#include <memory>
#include <string>

namespace bsl::test {
namespace {

const std::string kData = ARDENTINE_DATA_DIR "/";
constexpr int kX = 600, kY = 400;  // the point handed to the board

// The box of the pixels the text lit, and its brightest pixel.
struct TTexto {
  int Left = 1 << 30, Right = -1, Top = 1 << 30, Bottom = -1;
  uint32_t Brightest = 0;
  float CentreX() const { return (Left + Right) / 2.0f; }
  float CentreY() const { return (Top + Bottom) / 2.0f; }
  int Width() const { return Right - Left + 1; }
};

int Sum(uint32_t p) { return static_cast<int>((p & 0xFF) + (p >> 8 & 0xFF) + (p >> 16 & 0xFF)); }

class TScorePopUpRenderTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    OpenWindowOfSize(1024, 768);
    Images->LoadImage(kData + "images/gameobjects.jwlimg", "gameobjects");
    Fonts->LoadFont(kData + "fonts/Hobo Std-Regular-22pt.jwlfnt", "Hobo Std-Regular-22pt");
    Engine->SetFonts(Fonts.get());
    NovoBoard();
  }
  // A small board in the top-left corner, away from the pop-ups.
  void NovoBoard() {
    match3_test::TLevelSpec level = match3_test::TLevelSpec::Grid(4, 4);
    level.Info.OffSetX = level.Info.OffSetY = 0;
    Engine->LoadLevelFromBytes(match3_test::WriteLevel(level));
  }
  void TearDown() override {
    Engine.reset();
    Fonts.reset();
    Images.reset();  // the textures go before the window
    TRenderFixture::TearDown();
  }

  TTexto Desenha() {
    scr_Clear();
    Engine->Board()->doDraw();
    const std::vector<uint32_t>& frame = ReadFrame();
    TTexto texto;
    for (int y = 250; y < 600; ++y)
      for (int x = 350; x < 900; ++x) {
        const uint32_t p = frame[static_cast<size_t>(y * Width + x)];
        if (Sum(p) < 3 * 40) continue;
        texto.Left = std::min(texto.Left, x);
        texto.Right = std::max(texto.Right, x);
        texto.Top = std::min(texto.Top, y);
        texto.Bottom = std::max(texto.Bottom, y);
        if (Sum(p) > Sum(texto.Brightest)) texto.Brightest = p;
      }
    return texto;
  }

  std::unique_ptr<TJWLImageList> Images = std::make_unique<TJWLImageList>();
  std::unique_ptr<TJWLFontList> Fonts = std::make_unique<TJWLFontList>();
  std::unique_ptr<TMatch3Engine> Engine = std::make_unique<TMatch3Engine>(Images.get(), 5);
};

TEST_F(TScorePopUpRenderTest, APopUpIsCentredBelowAndRightOfItsPointInTheColourOfItsKind) {
  EXPECT_EQ(Desenha().Right, -1);  // nothing there before
  struct TCase {
    int32_t Kind;
    float Descida;
    bool Ouro;
  };
  int larguraBranca = 0, larguraChest = 0;
  float centros[6] = {};
  for (const TCase test : {TCase{1, 0, false}, TCase{4, 10, true}, TCase{5, 10, true}}) {
    SCOPED_TRACE(test.Kind);
    NovoBoard();
    Engine->Board()->AdicionaScore(1500, test.Kind, kX, kY);
    const TTexto texto = Desenha();
    ASSERT_GE(texto.Right, 0);
    EXPECT_NEAR(texto.CentreX(), kX + 25, 3);
    // The box centred is the font's line, so the digits' ink sits a few pixels off its middle.
    EXPECT_NEAR(texto.CentreY(), kY + 25 + test.Descida, 6);
    centros[test.Kind] = texto.CentreY();
    const uint32_t p = texto.Brightest;
    const int r = p & 0xFF, g = p >> 8 & 0xFF, b = p >> 16 & 0xFF;
    if (test.Ouro) {
      EXPECT_GT(r, g + 30);
      EXPECT_GT(g, b + 30);
    } else {
      EXPECT_NEAR(r, b, 12);
      EXPECT_GT(b, 200);
    }
    if (test.Kind == 1) larguraBranca = texto.Width();
    if (test.Kind == 5) larguraChest = texto.Width();
  }
  // Same size, 10 pixels lower for gold.
  EXPECT_NEAR(centros[4] - centros[1], 10, 1);
  // The chest's text is drawn at full size, the others at 0.7.
  EXPECT_NEAR(static_cast<float>(larguraChest) * 0.7f, static_cast<float>(larguraBranca), 4);
}

}  // namespace
}  // namespace bsl::test
