// Measuring bitmap-font text, the lines word wrapping cuts, wrapped heights and selection rectangles,
// on the sample font of known glyphs (see support/font_fixture.h).
#include "engine/graphics/jwlFont.h"
#include "engine/graphics/jwlFontHelpers.h"

#include "support/font_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// The lines as UTF-8 text, so a table can state them.
std::vector<std::string> Lines(const TJWLFont& font, const std::string& text, float width, float scale) {
  const std::u16string units = JWLCodeUnits(text);
  std::vector<std::string> lines;
  for (const TJWLTextLine& line : JWLCutLines(font, units, width, scale)) {
    std::string utf8;
    for (size_t i = line.Begin; i < line.End; ++i) utf8 += static_cast<char>(units[i]);  // the sample is ASCII
    lines.push_back(utf8);
  }
  return lines;
}

TEST(FontMeasure, ExtentFollowsTheFirstGlyphLineBreaksAndSkipsMissingGlyphs) {
  TJWLFont font;
  font_fixture::FillSample(font);
  const struct {
    const char* Text;
    TVector2i Extent;
  } cases[] = {
      {"", {0, 0}},
      {"A", {5, 10}},            // first glyph: Width - XAdvance - XOffset, then its advance
      {"AB", {11, 10}},          // 6 - 8 - 1 + 8 + 6
      {"BA", {12, 10}},          // 4 - 6 - 0 + 6 + 8
      {"A\rBB", {12, 20}},       // the second line starts from 0: 6 + 6
      {"AB\rB", {11, 20}},       // the wider line counts
      {"\r\r", {0, 30}},
      {"AzB\u00e9", {11, 10}},   // characters without a glyph add nothing
      {"A \u20ac", {10, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const TVector2i extent = font.TextExtent(c.Text);
    EXPECT_EQ(extent.X, c.Extent.X);
    EXPECT_EQ(extent.Y, c.Extent.Y);
    EXPECT_EQ(font.TextWidth(c.Text), c.Extent.X);
    EXPECT_EQ(font.TextHeight(c.Text), c.Extent.Y);
    EXPECT_EQ(font.TextHeight(c.Text, 1), c.Extent.Y) << "bitmap fonts do not wrap to a width here";
  }
  EXPECT_EQ(font.GetHeight(), 10);
}

TEST(FontMeasure, AbsurdMetricsFromAFileSaturateInsteadOfOverflowing) {
  TJWLFont font;
  font_fixture::FillSample(font);
  font.Characters[1].XAdvance = INT_MAX;  // 'B'
  font.Metric.Height = INT_MAX;
  font.Initialize();
  const TVector2i extent = font.TextExtent("ABB\rB");
  EXPECT_EQ(extent.X, INT_MAX);
  EXPECT_EQ(extent.Y, INT_MAX);
  EXPECT_EQ(font.WrapTextHeight(Rectf(0, 0, 10, 10), "B B B", alLeft, 1e30f), INT_MAX);
}

TEST(FontWrap, LinesBreakAtSpacesAfterTheFirstCharacterAndAtCarriageReturns) {
  TJWLFont font;
  font_fixture::FillSample(font);
  TJWLFont noBreakGlyph;  // the same font without a glyph for the carriage return
  font_fixture::FillSample(noBreakGlyph, false);
  // Advances: A 8, B 6, W 20, space 5.
  const struct {
    const char* Case;
    const TJWLFont* Font;
    std::string Text;
    float Width;
    float Scale;
    std::vector<std::string> Lines;
  } cases[] = {
      {"fits", &font, "AB AB", 100, 1, {"AB AB"}},
      {"breaks at the space", &font, "AB AB", 20, 1, {"AB", "AB"}},
      {"exactly the width stays", &font, "AB AB", 33, 1, {"AB AB"}},
      {"one unit less breaks", &font, "AB AB", 32, 1, {"AB", "AB"}},
      {"the last space before the overflow", &font, "A B AB", 20, 1, {"A B", "AB"}},
      {"a wide word stays whole", &font, "WW AB", 10, 1, {"WW", "AB"}},
      {"a wide word alone", &font, "WWW", 10, 1, {"WWW"}},
      {"a leading space is no break point", &font, " WW", 10, 1, {" WW"}},
      {"the second of two spaces starts the next line", &font, "WW  AB", 10, 1, {"WW", " AB"}},
      {"carriage returns end lines", &font, "AB\rAB", 100, 1, {"AB", "AB"}},
      {"a last carriage return adds no line", &font, "AB\r", 100, 1, {"AB"}},
      {"empty lines", &font, "\r\rA", 100, 1, {"", "", "A"}},
      {"scaled advances", &font, "AB AB", 40, 2, {"AB", "AB"}},
      {"missing glyphs neither count nor break", &font, "AzzzzzzB AB", 20, 1, {"AzzzzzzB", "AB"}},
      {"a carriage return without a glyph", &noBreakGlyph, "AB\rAB", 100, 1, {"AB\rAB"}},
      {"nothing", &font, "", 10, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    EXPECT_EQ(Lines(*c.Font, c.Text, c.Width, c.Scale), c.Lines);
    const int height = static_cast<int>(c.Lines.size()) * static_cast<int>(c.Scale * font_fixture::kHeight);
    EXPECT_EQ(c.Font->WrapTextHeight(Rectf(0, 0, c.Width, 50), c.Text, alLeft, c.Scale), height);
  }
}

TEST(FontMeasure, SelectionRectCoversTheSelectedGlyphsFromTheRectanglesLeftEdge) {
  TJWLFont font;
  font_fixture::FillSample(font);
  const TRectf rect = Rectf(100, 20, 300, 40);
  const struct {
    const char* Text;
    int SelStart, SelLength;
    float Left, Right;
  } cases[] = {
      {"ABAB", 1, 1, 100, 106},   // the first glyph's width
      {"ABAB", 2, 1, 108, 112},   // after A's advance; B is 4 wide
      {"ABAB", 2, 2, 108, 120},   // B's width and then A's advance: 112 + 8
      {"ABAB", 1, 4, 100, 126},   // 106 + 6 + 8 + 6
      {"ABAB", 1, 0, 100, 106},   // the walk stops only after the start
      {"ABAB", 5, 1, 128, 128},   // past the end: nothing selected, after the text
      {"AzB", 3, 1, 108, 112},    // a character without a glyph still counts as a position
      {"", 1, 1, 100, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Text << " " << c.SelStart << "+" << c.SelLength);
    const TRectf selection = font.SelectionRect(rect, c.Text, c.SelStart, c.SelLength);
    EXPECT_FLOAT_EQ(selection.Left, c.Left);
    EXPECT_FLOAT_EQ(selection.Right, c.Right);
    EXPECT_FLOAT_EQ(selection.Top, 20);
    EXPECT_FLOAT_EQ(selection.Bottom, 40);
  }
}

}  // namespace
