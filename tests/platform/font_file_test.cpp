// The ".bfi" reader: a good description, a wrong ident, cut records and counts that lie.
#include "platform/formats/bsl_font_file.h"

#include "bfi_fixture.h"

#include <gtest/gtest.h>

namespace {

using bfi_fixture::Build;
using bfi_fixture::SampleFont;

std::optional<bsl::TFontInfo> Parse(const std::vector<uint8_t>& bytes) {
  return bsl::ParseFontInfo(bytes.data(), bytes.size());
}

TEST(FontFile, ReadsHeaderAndGlyphRecords) {
  const auto info = Parse(Build(SampleFont()));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Pages, 1);
  EXPECT_EQ(info->MaxHeight, 20);
  EXPECT_EQ(info->MaxShiftY, 4);
  EXPECT_EQ(info->Padding[0], 1);
  EXPECT_EQ(info->Padding[3], 4);
  EXPECT_EQ(info->Glyphs.size(), 4u);
  const bsl::TFontGlyph* a = info->Find('A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Width, 10);
  EXPECT_EQ(a->Height, 12);
  EXPECT_EQ(a->ShiftX, 1);
  EXPECT_EQ(a->ShiftY, -2);
  EXPECT_EQ(a->ShiftP, 11);
  EXPECT_FLOAT_EQ(a->TexCoords[1].X, 0.5f);  // top right
  EXPECT_FLOAT_EQ(a->TexCoords[2].Y, 0.5f);  // bottom right
  EXPECT_EQ(info->Find('Z'), nullptr);
}

TEST(FontFile, RejectsWrongIdentAndShortHeader) {
  EXPECT_FALSE(Parse(Build(SampleFont(), "BSL_FONT_INFX")));
  EXPECT_FALSE(Parse(Build(SampleFont(), "bsl_font_info")));
  auto bytes = Build(SampleFont());
  bytes.resize(20);  // inside the header
  EXPECT_FALSE(Parse(bytes));
  EXPECT_FALSE(bsl::ParseFontInfo(nullptr, 0));
}

TEST(FontFile, RejectsGlyphRecordsCutShortAndCountsThatLie) {
  auto cut = Build(SampleFont());
  cut.pop_back();  // last record one byte short
  EXPECT_FALSE(Parse(cut));

  auto lying = SampleFont();
  lying.ClaimedChars = 65535;  // far more records than the bytes hold
  EXPECT_FALSE(Parse(Build(lying)));

  auto fewer = SampleFont();
  fewer.ClaimedChars = 1;  // trailing bytes beyond the announced records are ignored
  const auto info = Parse(Build(fewer));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Glyphs.size(), 1u);
}

TEST(FontFile, LeavesOutGlyphsWithoutASlotOrAPage) {
  auto font = SampleFont();
  font.Glyphs.push_back({0x10000, 0, 5, 5, 0, 0, 5});      // past the 65 536-entry table
  font.Glyphs.push_back({0xFFFFFFFF, 0, 5, 5, 0, 0, 5});
  font.Glyphs.push_back({'C', 7, 5, 5, 0, 0, 5});          // page 7 of a one-page font
  font.Glyphs.push_back({0xFFFF, 0, 5, 5, 0, 0, 5});       // the last slot is fine
  const auto info = Parse(Build(font));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Find(0x10000), nullptr);
  EXPECT_EQ(info->Find(0xFFFFFFFF), nullptr);
  EXPECT_EQ(info->Find('C'), nullptr);
  EXPECT_NE(info->Find(0xFFFF), nullptr);
}

}  // namespace
