// Fonts drawn on real OpenGL: where bitmap glyphs land (colours, shadow, line breaks, tab stops,
// scale, alignment in a rectangle, wrapping with and without a letter limit, vertical centring), the
// same for an engine font, and the game's baked fonts measuring what they draw.
#include "engine/graphics/jwlFont.h"
#include "platform/bsl_window.h"

#include "platform/bfi_fixture.h"  // the engine-font file builder of the platform tests
#include "support/font_fixture.h"
#include "support/render_fixture.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace bsl::test {
namespace {

constexpr uint32_t kRed = Rgba(255, 0, 0), kWhite = Rgba(255, 255, 255);
constexpr uint32_t kBlack = Rgba(0, 0, 0), kShadow = Rgba(100, 100, 100);
constexpr TColor4f kRedColor{1, 0, 0, 1}, kBlueColor{0, 0, 1, 1};

// Pixels from the left, top, right and bottom edges inclusive.
struct TBox {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TBox&) const = default;
};

// Every channel within 40 of the colour's: the glyph's colour, not the grey of its shadow.
bool GlyphColored(uint32_t pixel, uint32_t color) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((color >> shift) & 0xFF)) > 40)
      return false;
  return true;
}

std::ostream& operator<<(std::ostream& out, const TBox& box) {
  return out << "(" << box.Left << ", " << box.Top << ")-(" << box.Right << ", " << box.Bottom << ")";
}

class TFontDrawTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    font_fixture::MakeSample(Bitmap);
  }
  void TearDown() override {
    // Fonts give their textures back before the fixture frees every texture.
    Bitmap.SetTexture(nullptr);
    Engine.reset();
    TRenderFixture::TearDown();
  }

  // The sample as an engine font: the same advances, glyph boxes from the pen's x and the line's top.
  TJWLFont& LoadEngineFont() {
    bfi_fixture::TFontRecord record;
    record.MaxHeight = font_fixture::kHeight;
    record.MaxShiftY = 0;
    std::fill(std::begin(record.Padding), std::end(record.Padding), 0);
    record.Glyphs = {
        {'A', 0, 6, 10, 0, 0, 8}, {'B', 0, 4, 10, 0, 0, 6}, {'W', 0, 20, 10, 0, 0, 20}, {' ', 0, 0, 0, 0, 0, 5}};
    JWLSaveFile(Dir.Path("sample.bfi"), bfi_fixture::Build(record));
    JWLSaveFile(Dir.Path("sample-page0.png"), font_fixture::PagePng());
    Engine = std::make_unique<TJWLFont>();
    Engine->LoadFromFile(Dir.Path("sample.bfi"));
    return *Engine;
  }

  // The bounds of the pixels near the colour (glyphs, not their grey shadow); nothing when none is.
  std::optional<TBox> BoxOf(uint32_t color) {
    std::optional<TBox> box;
    const std::vector<uint32_t>& frame = ReadFrame();
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        if (!GlyphColored(frame[static_cast<size_t>(y) * Width + x], color)) continue;
        if (!box) box = TBox{x, y, x, y};
        box = TBox{std::min(box->Left, x), std::min(box->Top, y), std::max(box->Right, x), std::max(box->Bottom, y)};
      }
    return box;
  }

  TTempDir Dir;
  TJWLFont Bitmap;
  std::unique_ptr<TJWLFont> Engine;
};

TEST_F(TFontDrawTest, BitmapGlyphsTakeTheColoursOverAFaintShadowAndAdvanceThePen) {
  // 'A' is drawn 1 right of the pen (21..26), 'B' from the pen after A's advance (28..31).
  Bitmap.TextOut(20, 30, "AB", kRedColor);
  EXPECT_TRUE(ColorNear(Pixel(21, 30), kRed));
  EXPECT_TRUE(ColorNear(Pixel(26, 39), kRed));
  EXPECT_TRUE(ColorNear(Pixel(28, 35), kRed));
  EXPECT_TRUE(ColorNear(Pixel(31, 35), kRed));
  // The shadow: the page's own colour, one pixel down and right, at 100 / 255 of the top colour's alpha.
  EXPECT_TRUE(ColorNear(Pixel(27, 35), kShadow));
  EXPECT_TRUE(ColorNear(Pixel(32, 40), kShadow));
  EXPECT_TRUE(ColorNear(Pixel(20, 35), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(33, 35), kBlack));
  EXPECT_EQ(BoxOf(kRed), (TBox{21, 30, 31, 39}));

  // Top colour at the top of the cell, bottom colour at its bottom.
  scr_Clear();
  Bitmap.TextOut(20, 60, "W", kRedColor, kBlueColor);
  EXPECT_TRUE(ColorNear(Pixel(30, 60), Rgba(242, 0, 13), 3));
  EXPECT_TRUE(ColorNear(Pixel(30, 69), Rgba(13, 0, 242), 3));

  // Characters without a glyph are skipped without advancing.
  scr_Clear();
  Bitmap.TextOut(20, 30, "A\u00e9zB", kRedColor);
  EXPECT_EQ(BoxOf(kRed), (TBox{21, 30, 31, 39}));
}

TEST_F(TFontDrawTest, BitmapLineBreaksReturnToTheStartAndTabsStopEveryHundredUnits) {
  // "A" + carriage return + "B": B one line height below, at the start.
  Bitmap.TextOut(10, 100, "A\rB", kRedColor);
  EXPECT_EQ(BoxOf(kRed), (TBox{10, 100, 16, 119}));
  EXPECT_TRUE(ColorNear(Pixel(13, 115), kRed));
  EXPECT_TRUE(ColorNear(Pixel(16, 105), kRed));
  EXPECT_FALSE(ColorNear(Pixel(16, 115), kRed));

  // After 32 units of text the tab stop is 100 from the start; after 104 units, 200.
  const struct {
    std::string Text;
    int BLeft;
  } tabs[] = {{"AAAA\bB", 110}, {std::string(13, 'A') + "\bB", 210}, {"\bB", 110}};
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.Text);
    scr_Clear();
    Bitmap.TextOut(10, 100, tab.Text, kRedColor);
    EXPECT_TRUE(ColorNear(Pixel(tab.BLeft, 105), kRed));
    EXPECT_TRUE(ColorNear(Pixel(tab.BLeft + 3, 105), kRed));
    EXPECT_FALSE(ColorNear(Pixel(tab.BLeft - 2, 105), kRed));
  }
}

TEST_F(TFontDrawTest, BitmapGlyphsScaleAboutTheirOwnCentres) {
  // 'B' at 100, 150 is the box 100..104 x 150..160, scaled twice about its centre (102, 155).
  Bitmap.TextOut(100, 150, "B", kRedColor, kRedColor, 0, 2);
  EXPECT_EQ(BoxOf(kRed), (TBox{98, 145, 105, 164}));
  // Twice the advance to the next glyph: 'B' again at 112 is 110..118.
  scr_Clear();
  Bitmap.TextOut(100, 150, "BB", kRedColor, kRedColor, 0, 2);
  EXPECT_EQ(BoxOf(kRed), (TBox{98, 145, 117, 164}));
}

TEST_F(TFontDrawTest, BitmapTextAlignsInARectangleByItsMeasuredExtent) {
  // "AB" measures 11 x 10; the red box is (x + 1, y) to (x + 11, y + 9) for the drawing position x, y.
  const TRectf rect = Rectf(50, 50, 151, 100);
  const struct {
    TJWLTextAlign Align;
    int X, Y;
  } cases[] = {
      {taTopLeft, 50, 50},  {taTop, 95, 50},    {taTopRight, 140, 50},
      {taLeft, 50, 70},     {taCenter, 95, 70}, {taRight, 140, 70},
      {taBottomLeft, 50, 90}, {taBottom, 95, 90}, {taBottomRight, 140, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Align));
    scr_Clear();
    Bitmap.TextOut(rect, "AB", c.Align, kRedColor, 1);
    EXPECT_EQ(BoxOf(kRed), (TBox{c.X + 1, c.Y, c.X + 11, c.Y + 9}));
  }
}

TEST_F(TFontDrawTest, BitmapWrappingPlacesLinesAndStopsAtTheLetterLimit) {
  // Two lines of "AB" (11 wide) in a rectangle 21 wide from 20, 20.
  const TRectf rect = Rectf(20, 20, 41, 100);
  const struct {
    const char* Case;
    TJWLAlign Align;
    float LetterPos;
    TBox Box;
    TVector2f End;
  } cases[] = {
      {"left", alLeft, -1, {21, 20, 31, 39}, {20, 25}},
      {"centred", alCenter, -1, {26, 20, 36, 39}, {25, 25}},
      {"right", alRight, -1, {31, 20, 41, 39}, {30, 25}},
      {"the third letter is the last", alLeft, 4, {21, 20, 31, 39}, {25, 35}},
      {"a fraction rounds down", alLeft, 3.9f, {21, 20, 31, 29}, {31, 25}},
      {"no letter", alLeft, 1, {}, {20, 25}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    scr_Clear();
    const TVector2f end = Bitmap.WrapText(rect, "AB AB", c.Align, kRedColor, kRedColor, c.LetterPos, 1, false);
    EXPECT_FLOAT_EQ(end.X, c.End.X);
    EXPECT_FLOAT_EQ(end.Y, c.End.Y);
    if (c.LetterPos == 1) {
      EXPECT_FALSE(BoxOf(kRed));
    } else {
      EXPECT_EQ(BoxOf(kRed), c.Box);
    }
  }
  // With a letter limit, the second line draws only its first letter: no 'B' at 28..31.
  scr_Clear();
  Bitmap.WrapText(rect, "AB AB", alLeft, kRedColor, kRedColor, 4, 1, false);
  EXPECT_TRUE(ColorNear(Pixel(23, 35), kRed));
  EXPECT_FALSE(ColorNear(Pixel(29, 35), kRed));

  // Centred vertically: the two lines (20 high) in a rectangle 60 high start 20 lower.
  scr_Clear();
  Bitmap.WrapTextCenter(Rectf(20, 20, 41, 80), "AB AB", alLeft, kRedColor, kRedColor, -1, 1);
  EXPECT_EQ(BoxOf(kRed), (TBox{21, 40, 31, 59}));
  // The short form: white, left aligned.
  scr_Clear();
  Bitmap.WrapText(rect, "AB AB", alLeft);
  EXPECT_EQ(BoxOf(kWhite), (TBox{21, 20, 31, 39}));
}

TEST_F(TFontDrawTest, EngineFontDrawsOneColourOrCornerColoursAlignsAndWraps) {
  TJWLFont& font = LoadEngineFont();
  ASSERT_NE(font.fnt(), nullptr);
  EXPECT_EQ(font.TextWidth("AB"), 14);
  EXPECT_EQ(font.GetHeight(), 10);

  // Equal colours: the single-colour call, the whole glyph in that colour (and its alpha).
  font.TextOut(20, 30, "AB", kRedColor);
  EXPECT_EQ(BoxOf(kRed), (TBox{20, 30, 31, 39}));
  EXPECT_TRUE(ColorNear(Pixel(22, 30), kRed));
  EXPECT_TRUE(ColorNear(Pixel(22, 39), kRed));
  font.TextOut(60, 30, "W", TColor4f{1, 0, 0, 0.5f});
  EXPECT_TRUE(ColorNear(Pixel(70, 35), Rgba(128, 0, 0)));
  // Two colours: corner colours from top to bottom.
  font.TextOut(20, 60, "W", kRedColor, kBlueColor);
  EXPECT_TRUE(ColorNear(Pixel(30, 60), Rgba(242, 0, 13), 3));
  EXPECT_TRUE(ColorNear(Pixel(30, 69), Rgba(13, 0, 242), 3));

  // In a rectangle the platform centres: 50 + round((101 - 14) / 2), 50 + (50 - 10) / 2.
  scr_Clear();
  font.TextOut(Rectf(50, 50, 151, 100), "AB", taCenter, kRedColor, 1);
  EXPECT_EQ(BoxOf(kRed), (TBox{94, 70, 105, 79}));

  // Wrapped at the space; with a letter limit the platform reports where the text it drew ends.
  scr_Clear();
  font.WrapText(Rectf(20, 120, 40, 200), "AB AB", alLeft, kRedColor, kRedColor, -1, 1, false);
  EXPECT_EQ(BoxOf(kRed), (TBox{20, 120, 31, 139}));
  scr_Clear();
  const TVector2f end = font.WrapText(Rectf(20, 120, 40, 200), "AB AB", alLeft, kRedColor, kRedColor, 4, 1, false);
  EXPECT_EQ(BoxOf(kRed), (TBox{20, 120, 31, 139}));
  EXPECT_FALSE(ColorNear(Pixel(29, 135), kRed));
  EXPECT_FLOAT_EQ(end.X, 28);
  EXPECT_FLOAT_EQ(end.Y, 130);
  // Centred vertically by the platform: two lines in 60 start 20 lower.
  scr_Clear();
  font.WrapTextCenter(Rectf(20, 120, 40, 180), "AB AB", alLeft, kRedColor, kRedColor, -1, 1);
  EXPECT_EQ(BoxOf(kRed), (TBox{20, 140, 31, 159}));
  // The one-colour form centres both ways whatever the alignment asks.
  scr_Clear();
  font.WrapText(Rectf(20, 120, 40, 180), "AB AB", kRedColor, alLeft);
  EXPECT_EQ(BoxOf(kRed), (TBox{23, 140, 34, 159}));
}

}  // namespace
}  // namespace bsl::test

namespace bsl::test {
namespace {

const std::string kFontFolder = ARDENTINE_DATA_DIR "/fonts/";

class TBakedFontDrawTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    OpenWindowOfSize(512, 128);
  }
  void TearDown() override {
    Font.reset();
    TRenderFixture::TearDown();
  }
  TJWLFont& Load(const std::string& fileName) {
    Font = std::make_unique<TJWLFont>();
    Font->LoadFromFile(kFontFolder + fileName);
    return *Font;
  }
  // The bounds of the pixels the glyphs lit (brighter than their shadow).
  TBox Ink() {
    const std::vector<uint32_t>& frame = ReadFrame();
    TBox ink{Width, Height, -1, -1};
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x)
        if ((frame[static_cast<size_t>(y) * Width + x] & 0xFF) > 160)
          ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x), std::max(ink.Bottom, y)};
    return ink;
  }
  std::unique_ptr<TJWLFont> Font;
};

TEST_F(TBakedFontDrawTest, TheGameFontsMeasureWhatTheyDrawAndWrapIntoTheirRectangle) {
  for (const char* name : {"impact20", "papyrus_regular_20", "Hobo Std-Regular-22pt", "Hobo Std-Regular-10pt"}) {
    for (const char* extension : {".jwlfnt", ".bfi"}) {
      TJWLFont& font = Load(std::string(name) + extension);
      for (const std::string text : {"Hello World", "Ardentine - Corvessa", "1234567890", "Ol\u00e1, Fran\u00e7a!"}) {
        SCOPED_TRACE(testing::Message() << name << extension << ": " << text);
        scr_Clear();
        font.TextOut(20, 40, text);
        const TBox ink = Ink();
        int measured = font.TextWidth(text);
        // A bitmap font counts its first glyph as Width - XOffset: the ink reaches twice XOffset further.
        if (font.FontType == ftJewel) measured += 2 * font.Glyph(static_cast<char16_t>(text.front()))->XOffset;
        // The last glyph's side bearing or overhang: a couple of pixels either way.
        EXPECT_NEAR(ink.Right + 1 - 20, measured, 2);
        EXPECT_NEAR(ink.Left, 20, 2);
        EXPECT_LE(ink.Bottom - ink.Top, font.GetHeight());

        // Three quarters of the text's width: two words go on two lines, inside the rectangle.
        if (std::count(text.begin(), text.end(), ' ') != 1) continue;
        scr_Clear();
        const float width = 0.75f * static_cast<float>(font.TextWidth(text));
        font.WrapText(BoundsF(20, 10, width, 100), text, alLeft);
        const TBox wrapped = Ink();
        EXPECT_LT(static_cast<float>(wrapped.Right + 1 - 20), width);
        EXPECT_GT(wrapped.Bottom - wrapped.Top, font.GetHeight());
        EXPECT_LE(wrapped.Bottom - wrapped.Top, 2 * font.GetHeight());
      }
    }
  }
}

}  // namespace
}  // namespace bsl::test
