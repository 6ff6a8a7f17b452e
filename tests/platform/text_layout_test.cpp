// Engine-font text placement: glyph quads, alignment, line feeds, wrapping, clipping and typing length.
#include "platform/formats/bsl_text_layout.h"

#include "platform/bsl_text.h"

#include "bfi_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// Metrics of the sample font: MaxHeight 20, MaxShiftY 4, padding left 1, top 2, right 3, bottom 4;
// "A" 10 x 12, shift (1, -2), advance 11; "B" 8 x 14, shift (0, 0), advance 9; " " advance 5.
class TextLayout : public ::testing::Test {
 protected:
  TextLayout() {
    const auto bytes = bfi_fixture::Build(bfi_fixture::SampleFont());
    Font = *bsl::ParseFontInfo(bytes.data(), bytes.size());
  }

  bsl::TTextLayout At(float x, float y, const std::string& text, float scale = 1, float step = 0,
                      uint32_t flags = 0, int maxChars = -1) const {
    return bsl::LayoutText(Font, x, y, {scale, step, flags, maxChars}, text);
  }
  bsl::TTextLayout InRect(const bslTRect& rect, const std::string& text, uint32_t flags = 0,
                          int maxChars = -1) const {
    return bsl::LayoutTextInRect(Font, rect, {1, 0, flags, maxChars}, text);
  }

  bsl::TFontInfo Font;
};

void ExpectQuad(const bsl::TPlacedGlyph& glyph, float left, float top, float right, float bottom) {
  EXPECT_FLOAT_EQ(glyph.Corners[0].X, left);
  EXPECT_FLOAT_EQ(glyph.Corners[0].Y, top);
  EXPECT_FLOAT_EQ(glyph.Corners[2].X, right);
  EXPECT_FLOAT_EQ(glyph.Corners[2].Y, bottom);
  EXPECT_FLOAT_EQ(glyph.Corners[1].X, right);  // top right
  EXPECT_FLOAT_EQ(glyph.Corners[3].Y, bottom);  // bottom left
}

float FirstLeft(const bsl::TTextLayout& layout) { return layout.Glyphs.at(0).Corners[0].X; }
float FirstTop(const bsl::TTextLayout& layout) { return layout.Glyphs.at(0).Corners[0].Y; }

TEST_F(TextLayout, GlyphQuadFollowsShiftsPaddingAndBaseline) {
  const auto layout = At(100, 50, "A");
  ASSERT_EQ(layout.Glyphs.size(), 1u);
  // y - MaxShiftY = 46; left 100 + (1 - 1); right 100 + (10 + 1 + 3); top 46 + (20 - 2 - 12 - 2);
  // bottom 46 + (20 - 2 + 4).
  ExpectQuad(layout.Glyphs[0], 100, 50, 114, 68);
  EXPECT_EQ(layout.Glyphs[0].Glyph, Font.Find('A'));
}

TEST_F(TextLayout, ScaleAndStepApplyToOffsetsAndAdvance) {
  const auto layout = At(100, 50, "AB", 2, 1);
  ASSERT_EQ(layout.Glyphs.size(), 2u);
  ExpectQuad(layout.Glyphs[0], 100, 50, 128, 86);
  // The pen moves (11 + 1) x 2 = 24; "B" has shift 0 and height 14.
  ExpectQuad(layout.Glyphs[1], 122, 50, 146, 90);
  EXPECT_FLOAT_EQ(layout.End.X, 144);
  EXPECT_FLOAT_EQ(layout.End.Y, 50);
}

TEST_F(TextLayout, LineFeedReturnsToStartOneLineLowerAndUnknownSymbolsAreSkipped) {
  const auto layout = At(0, 0, "AZ\nB", 2);
  ASSERT_EQ(layout.Glyphs.size(), 2u);
  EXPECT_FLOAT_EQ(layout.Glyphs[1].Corners[0].X, -2);  // (0 - 1) x 2
  EXPECT_FLOAT_EQ(layout.Glyphs[1].Corners[0].Y, 40);  // one line (20 x 2) down, same glyph top as "A"
  EXPECT_FLOAT_EQ(layout.End.Y, 40);
}

TEST_F(TextLayout, PointAlignmentFlags) {
  struct TCase {
    uint32_t Flags;
    float Scale;
    float Left;
    float Top;
  };
  // "A" is 11 wide: centre moves round(5.5) = 6 units left, right 11. Vertical centre moves
  // MaxHeight div 2 = 10 up, bottom 20; 0x20 wins over 0x10 and over 0x40.
  const TCase cases[] = {
      {0, 1, 100, 50},
      {TEXT_HALIGN_CENTER, 1, 94, 50},
      {TEXT_HALIGN_CENTER, 2, 88, 50},
      {TEXT_HALIGN_RIGHT, 1, 89, 50},
      {TEXT_VALIGN_CENTER, 1, 100, 40},
      {TEXT_VALIGN_CENTER, 2, 100, 30},
      {TEXT_VALIGN_BOTTOM, 1, 100, 30},
      {TEXT_VALIGN_TOP | TEXT_VALIGN_CENTER, 1, 100, 40},
      {TEXT_VALIGN_CENTER | TEXT_VALIGN_BOTTOM, 1, 100, 40},
      {TEXT_VALIGN_TOP, 1, 100, 50},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Flags);
    const auto layout = At(100, 50, "A", c.Scale, 0, c.Flags);
    EXPECT_FLOAT_EQ(FirstLeft(layout), c.Left);
    // The glyph top of "A" lands on y at any scale (its top offset equals MaxShiftY).
    EXPECT_FLOAT_EQ(FirstTop(layout), c.Top);
  }
}

TEST_F(TextLayout, WidthIsTheWidestLineWithStep) {
  EXPECT_FLOAT_EQ(bsl::TextWidth(Font, "AB", 0), 20);
  EXPECT_FLOAT_EQ(bsl::TextWidth(Font, "AB\nB A", 0), 25);
  EXPECT_FLOAT_EQ(bsl::TextWidth(Font, "AB\nB A", 2), 31);
  EXPECT_FLOAT_EQ(bsl::TextWidth(Font, "A?", 0), 11);  // no glyph, no width
  EXPECT_FLOAT_EQ(bsl::TextWidth(Font, "", 0), 0);
}

TEST_F(TextLayout, HeightCountsWrappedLines) {
  // "AB AB AB" is 20 + 5 + 20 + 5 + 20 wide.
  EXPECT_FLOAT_EQ(bsl::TextHeight(Font, 45, "AB AB AB", 1, 0), 40);  // "AB AB" fits exactly
  EXPECT_FLOAT_EQ(bsl::TextHeight(Font, 44, "AB AB AB", 1, 0), 60);
  EXPECT_FLOAT_EQ(bsl::TextHeight(Font, 90, "AB AB AB", 2, 0), 80);
  EXPECT_FLOAT_EQ(bsl::TextHeight(Font, 1000, "A\n\nB", 1, 0), 60);
  EXPECT_FLOAT_EQ(bsl::TextHeight(Font, 1000, "", 1, 0), 0);
  // A word wider than the width keeps a line of its own rather than vanishing.
  EXPECT_FLOAT_EQ(bsl::TextHeight(Font, 30, "WWW AB", 1, 0), 40);
}

TEST_F(TextLayout, RectWrapsAtSpacesAndDropsTheBreakingSpace) {
  const auto layout = InRect({10, 100, 45, 100}, "AB AB AB");
  // Line one: A B space A B; line two: A B.
  ASSERT_EQ(layout.Glyphs.size(), 7u);
  EXPECT_FLOAT_EQ(FirstLeft(layout), 10);
  EXPECT_FLOAT_EQ(FirstTop(layout), 100);
  EXPECT_FLOAT_EQ(layout.Glyphs[5].Corners[0].X, 10);
  EXPECT_FLOAT_EQ(layout.Glyphs[5].Corners[0].Y, 120);
}

TEST_F(TextLayout, RectAlignmentFlags) {
  // Rectangle 60 x 100 at (10, 100): lines "AB AB" (45 wide) and "AB" (20 wide), 40 high in all.
  struct TCase {
    uint32_t Flags;
    float FirstLineLeft, SecondLineLeft, Top;
  };
  const TCase cases[] = {
      {0, 10, 10, 100},
      {TEXT_HALIGN_LEFT | TEXT_VALIGN_TOP, 10, 10, 100},
      {TEXT_HALIGN_CENTER, 18, 30, 100},  // round(15 / 2) and 40 / 2
      {TEXT_HALIGN_RIGHT, 25, 50, 100},
      {TEXT_VALIGN_CENTER, 10, 10, 130},
      {TEXT_VALIGN_BOTTOM, 10, 10, 160},
      {TEXT_VALIGN_TOP | TEXT_VALIGN_CENTER, 10, 10, 130},  // the added top never overrides middle
      {TEXT_VALIGN_TOP | TEXT_VALIGN_BOTTOM, 10, 10, 160},
      {TEXT_VALIGN_CENTER | TEXT_VALIGN_BOTTOM, 10, 10, 130},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Flags);
    const auto layout = InRect({10, 100, 60, 100}, "AB AB AB", c.Flags);
    ASSERT_EQ(layout.Glyphs.size(), 7u);
    EXPECT_FLOAT_EQ(layout.Glyphs[0].Corners[0].X, c.FirstLineLeft);
    EXPECT_FLOAT_EQ(layout.Glyphs[5].Corners[0].X, c.SecondLineLeft);
    EXPECT_FLOAT_EQ(layout.Glyphs[0].Corners[0].Y, c.Top);
    EXPECT_FLOAT_EQ(layout.Glyphs[5].Corners[0].Y, c.Top + 20);
  }
}

TEST_F(TextLayout, JustifyStretchesInnerSpacesExceptOnTheParagraphsLastLine) {
  const auto layout = InRect({10, 100, 60, 100}, "AB AB AB", TEXT_HALIGN_JUSTIFY);
  ASSERT_EQ(layout.Glyphs.size(), 7u);
  // 15 spare units go to the one inner space: the second "A" starts at 10 + 20 + 5 + 15.
  EXPECT_FLOAT_EQ(layout.Glyphs[3].Corners[0].X, 50);
  EXPECT_FLOAT_EQ(layout.Glyphs[4].Corners[2].X, 50 + 11 + 8 + 3);  // "B" ends at the right edge + padding
  EXPECT_FLOAT_EQ(layout.Glyphs[5].Corners[0].X, 10);
}

TEST_F(TextLayout, ClipKeepsOnlyLinesThatFitAndAlignsThem) {
  const bslTRect rect{10, 100, 44, 30};  // three lines of 20 wanted, one fits
  EXPECT_EQ(InRect(rect, "AB AB AB").Glyphs.size(), 6u);
  EXPECT_EQ(InRect(rect, "AB AB AB", TEXT_CLIP_RECT).Glyphs.size(), 2u);
  EXPECT_EQ(InRect({10, 100, 44, 40}, "AB AB AB", TEXT_CLIP_RECT).Glyphs.size(), 4u);
  const auto bottom = InRect(rect, "AB AB AB", TEXT_CLIP_RECT | TEXT_VALIGN_BOTTOM);
  EXPECT_FLOAT_EQ(FirstTop(bottom), 110);
  EXPECT_TRUE(InRect({10, 100, 44, 10}, "AB", TEXT_CLIP_RECT).Glyphs.empty());
}

TEST_F(TextLayout, LineFeedsInRectStartNewLines) {
  const auto layout = InRect({0, 0, 500, 100}, "A\nB");
  ASSERT_EQ(layout.Glyphs.size(), 2u);
  EXPECT_FLOAT_EQ(layout.Glyphs[1].Corners[0].Y, 20);  // "B" has the same top offset as "A"
}

TEST_F(TextLayout, TypingLengthStopsDrawingAndReportsTheEnd) {
  const bslTRect rect{10, 100, 45, 100};
  struct TCase {
    int MaxChars;
    size_t Glyphs;
    float EndX, EndY;
  };
  const TCase cases[] = {
      {0, 0, 10, 100},
      {4, 4, 10 + 20 + 5 + 11, 100},
      {6, 5, 55, 100},  // the sixth character is the space swallowed by the break
      {7, 6, 21, 120},
      {-1, 7, 30, 120},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.MaxChars);
    const auto layout = InRect(rect, "AB AB AB", 0, c.MaxChars);
    EXPECT_EQ(layout.Glyphs.size(), c.Glyphs);
    EXPECT_FLOAT_EQ(layout.End.X, c.EndX);
    EXPECT_FLOAT_EQ(layout.End.Y, c.EndY);
  }
  const auto point = At(0, 0, "AB", 1, 0, 0, 1);
  EXPECT_EQ(point.Glyphs.size(), 1u);
  EXPECT_FLOAT_EQ(point.End.X, 11);
}

TEST_F(TextLayout, ExtremeMetricsAndRectanglesStayDefined) {
  Font.MaxHeight = INT32_MIN;
  Font.MaxShiftY = INT32_MAX;
  Font.Glyphs['A'].ShiftX = INT32_MAX;
  Font.Glyphs['A'].ShiftP = INT32_MIN;
  EXPECT_EQ(At(0, 0, "AAA\nA", 3, 1, TEXT_VALIGN_CENTER | TEXT_HALIGN_CENTER).Glyphs.size(), 4u);
  Font.MaxHeight = 1;
  EXPECT_EQ(bsl::LayoutTextInRect(Font, {0, 0, 10, 1e30f}, {1e-30f, 0, TEXT_CLIP_RECT, -1}, "A A").Glyphs.size(), 3u);
  EXPECT_TRUE(InRect({0, 0, NAN, NAN}, "A A", TEXT_CLIP_RECT).Glyphs.empty());
}

}  // namespace
