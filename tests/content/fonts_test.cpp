// The baked game fonts: each loads through the platform's engine-font reader, measures and draws
// sensibly, covers Windows-1252, has a bitmap-font twin that reads back, and bakes to the same bytes.
#include "content_paths.h"
#include "tool_run.h"

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"
#include "engine/graphics/jwlTextureBlock.h"
#include "platform/backend/headless/headless_record.h"
#include "platform/bsl_app.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_text.h"
#include "platform/bsl_utils.h"
#include "platform/bsl_window.h"
#include "platform/formats/bsl_font_file.h"
#include "platform/formats/bsl_image_decode.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// A shipped font as the tests know it: its file stem, the pixel size it was baked at, and the
// Windows-1252 characters its .bfi may lack.
struct TGameFont {
  std::string Name;
  int PixelSize;
  std::set<uint32_t> Gaps;  // Windows-1252 characters the free face does not have
};

// Every test below walks this list, so a font added here is checked for loading, coverage, lining
// figures and its bitmap twin. Coverage is compared for equality, so Gaps must name exactly the
// missing characters.
const std::vector<TGameFont> kGameFonts = {
    {"impact20", 20, {}},
    {"impact10", 10, {}},
    {"papyrus_regular_20", 20, {0x2030}},  // the per-mille sign
    {"Hobo Std-Regular-22pt", 22, {}},
    {"Hobo Std-Regular-10pt", 10, {}},
};

// The stem and extension join under fonts/ in the data folder: impact20 with .bfi gives
// fonts/impact20.bfi.
std::string FontPath(const std::string& name, const std::string& extension) {
  return kDataFolder + "fonts/" + name + extension;
}

// Converts each byte from 0x20 to 0xFF to UTF-8 and reads back its first code point. The filter
// works on the code point, not the byte, so any result that is DEL or in the C1 range 0x80 to 0x9F
// is dropped and every other result is kept.
std::set<uint32_t> Windows1252Printable() {
  std::set<uint32_t> codePoints;
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    const uint8_t raw = static_cast<uint8_t>(byte);
    const uint32_t codePoint = utf8_GetID(JWLAnsiToUtf8({&raw, 1}), 0, nullptr);
    if (codePoint != 0x7F && (codePoint < 0x80 || codePoint >= 0xA0)) codePoints.insert(codePoint);
  }
  return codePoints;
}

// A parse failure throws instead of returning an empty info, so the test fails with the file
// named.
bsl::TFontInfo ReadFontInfo(const std::string& name) {
  const std::vector<uint8_t> bytes = ReadBytes(FontPath(name, ".bfi"));
  const auto info = bsl::ParseFontInfo(bytes.data(), bytes.size());
  if (!info) throw std::runtime_error(name + ".bfi does not parse");
  return *info;
}

// The platform on its headless back end, so fonts load their pages and draws are recorded.
class GameFonts : public ::testing::Test {
 protected:
  // The environment variable and the window options are set before bsl_Start runs.
  void SetUp() override {
    setenv("BSL_BACKEND", "headless", 1);
    scr_SetOptions(800, 600, 0, false, false);
    ASSERT_TRUE(bsl_Start());
  }
  // Stops the platform before removing the variable, so each test of the fixture starts on a fresh
  // platform.
  void TearDown() override {
    bsl_Stop();
    unsetenv("BSL_BACKEND");
  }

  // Clears the recorded calls first so earlier draws do not count, and flushes the batch so the
  // queued quads become recorded calls before they are read.
  static std::vector<bsl::TVertex2D> Draw(bslTFont* font, const std::string& text) {
    bsl::headless::ClearDrawCalls();
    text_Draw(font, 0, 0, text);
    batch2d_Flush();
    std::vector<bsl::TVertex2D> vertices;
    for (const auto& call : bsl::headless::DrawCalls())
      vertices.insert(vertices.end(), call.Vertices.begin(), call.Vertices.end());
    return vertices;
  }
};

TEST_F(GameFonts, EachLoadsMeasuresAndDrawsInsideItsLine) {
  for (const TGameFont& game : kGameFonts) {
    SCOPED_TRACE(game.Name);
    bslTFont* font = font_LoadFromFile(FontPath(game.Name, ".bfi"));
    ASSERT_NE(font, nullptr);
    const float size = static_cast<float>(game.PixelSize);
    const float hello = text_GetWidth(font, "Hello");
    // The bounds scale with the pixel size: at 20 pixels "Hello" must lie between 30 and 80 wide,
    // which rejects a face loaded at the wrong size or with empty advances.
    EXPECT_GE(hello, 1.5f * size);
    EXPECT_LE(hello, 4.0f * size);
    // A longer string must be wider, so the last glyph has a positive advance.
    EXPECT_GT(hello, text_GetWidth(font, "Hell"));
    // The line height lies between the baked size and twice it, 20 to 40 for the 20-pixel faces.
    EXPECT_GE(font_MaxHeight(font), game.PixelSize);
    EXPECT_LE(font_MaxHeight(font), 2 * game.PixelSize);
    // Each accented or Windows-1252-only letter needs a width, so it comes from the font rather
    // than being dropped.
    for (const char* translated : {"é", "ç", "ã", "€", "Ÿ", "ß"}) EXPECT_GT(text_GetWidth(font, translated), 0) << translated;

    // One quad per glyph (so the page loaded), all within the line whatever their accents and tails.
    const size_t perGlyph = Draw(font, "H").size();
    // With zero vertices per glyph the count check below would pass trivially at zero.
    ASSERT_GT(perGlyph, 0u);
    const std::string tall = "ÉÇÃÖÅ gjpqy|";
    const std::vector<bsl::TVertex2D> vertices = Draw(font, tall);
    // Counts code points, not bytes: each accented capital takes two UTF-8 bytes, so a byte count
    // would expect too many quads.
    EXPECT_EQ(vertices.size(), perGlyph * JWLUtf8Length(tall));
    for (const bsl::TVertex2D& vertex : vertices) {
      // One pixel of slack on each side of the line, 0 to its height, allows for rounding of glyph
      // positions.
      EXPECT_GE(vertex.Y, -1.0f);
      EXPECT_LE(vertex.Y, static_cast<float>(font_MaxHeight(font)) + 1.0f);
    }
    font_Del(font);
  }
}

TEST(GameFontFiles, CoverWindows1252AndKeepTheirPagesAndLicences) {
  const std::set<uint32_t> printable = Windows1252Printable();
  for (const TGameFont& game : kGameFonts) {
    SCOPED_TRACE(game.Name);
    const bsl::TFontInfo info = ReadFontInfo(game.Name);
    std::set<uint32_t> expected;
    // Both inputs are sorted std::sets, as set_difference needs; papyrus_regular_20 thus expects
    // every printable code point except U+2030.
    std::set_difference(printable.begin(), printable.end(), game.Gaps.begin(), game.Gaps.end(),
                        std::inserter(expected, expected.end()));
    std::set<uint32_t> baked;
    for (const auto& [codePoint, glyph] : info.Glyphs) baked.insert(codePoint);
    EXPECT_EQ(baked, expected);

    const auto page = bsl::DecodePng(ReadBytes(FontPath(game.Name, "-page0.png")));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Width, page->Height);
    EXPECT_EQ(u_GetPOT(static_cast<uint32_t>(page->Width)), static_cast<uint32_t>(page->Width));
    // White everywhere, so the draw colour alone decides the text's colour.
    EXPECT_TRUE(std::all_of(page->Pixels.begin(), page->Pixels.end(),
                            [](uint32_t pixel) { return (pixel & 0x00FFFFFF) == 0x00FFFFFF; }));
  }
  // Licences are checked per package, not per font, and only for holding the text OFL.
  for (const char* package : {"fonts-league-spartan", "fonts-ebgaramond", "fonts-comfortaa"}) {
    const std::vector<uint8_t> licence = ReadBytes(kDataFolder + "fonts/licences/" + package + ".txt");
    EXPECT_NE(std::string(licence.begin(), licence.end()).find("OFL"), std::string::npos) << package;
  }
}

// Figures stand on the baseline at capital height (lining figures): old-style figures drop to the x-height,
// where a small "1" reads as "I" and a "0" as "o". Two pixels either way are hinting and the overshoot of round
// figures; old-style figures miss by a third of the height.
TEST(GameFontFiles, DigitsAreLiningFigures) {
  for (const TGameFont& game : kGameFonts) {
    const bsl::TFontInfo info = ReadFontInfo(game.Name);
    const bsl::TFontGlyph* capital = info.Find('H');
    ASSERT_NE(capital, nullptr) << game.Name;
    // Two pixels or a sixth of the capital height, whichever is larger: an 18-pixel H allows 3, so
    // a figure a third short, 6 pixels, still fails.
    const int tolerance = std::max(2, capital->Height / 6);
    for (char digit = '0'; digit <= '9'; ++digit) {
      const bsl::TFontGlyph* figure = info.Find(static_cast<uint32_t>(digit));
      ASSERT_NE(figure, nullptr) << game.Name << " " << digit;
      // ShiftY is the depth below the baseline; the top lies Height above that.
      EXPECT_LE(std::abs(figure->ShiftY - capital->ShiftY), tolerance)
          << game.Name << ": \"" << digit << "\" does not stand on the baseline";
      // ShiftY minus Height is where a glyph's top sits, so this compares the tops of the figure
      // and the H.
      EXPECT_LE(std::abs(figure->ShiftY - figure->Height - capital->ShiftY + capital->Height), tolerance)
          << game.Name << ": \"" << digit << "\" does not reach the capitals' height";
    }
  }
}

// Opaque pixels of a picture's rectangle.
int CountOpaque(const bsl::TImage& image, int x, int y, int w, int h) {
  // Counts pixels whose top byte is above 0x80. The caller must keep the rectangle inside the
  // image, since the index is not checked.
  int count = 0;
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column)
      count += (image.Pixels[static_cast<size_t>(row) * image.Width + column] >> 24) > 0x80;
  return count;
}

// Reads the .jwlfnt twin field by field in its stored order, so each read relies on the ones
// before it, and a change in the baker's layout shows up as a mismatch or a failed read.
TEST(GameFontFiles, BitmapTwinsReadBackWithTheEngineFontsMetricsAndGlyphs) {
  for (const TGameFont& game : kGameFonts) {
    SCOPED_TRACE(game.Name);
    const bsl::TFontInfo info = ReadFontInfo(game.Name);
    const std::vector<uint8_t> bytes = ReadBytes(FontPath(game.Name, ".jwlfnt"));
    TJWLReader reader(bytes);
    reader.ExpectIdent("JWLFNT", "Not a valid Jewel font.");
    EXPECT_EQ(reader.ReadInteger(), 6);
    EXPECT_EQ(reader.ReadString(), game.Name);
    EXPECT_FALSE(reader.ReadString().empty()) << "the author names the face";
    EXPECT_EQ(reader.ReadInteger(), game.PixelSize);
    reader.ReadBoolean();  // bold
    EXPECT_FALSE(reader.ReadBoolean());
    const int32_t height = reader.ReadInteger(), ascent = reader.ReadInteger(), descent = reader.ReadInteger();
    // The twin's line height must split exactly into ascent and descent and equal the .bfi's
    // MaxHeight, with the descent equal to its MaxShiftY.
    EXPECT_EQ(height, ascent + descent);
    EXPECT_EQ(height, info.MaxHeight);
    EXPECT_EQ(descent, info.MaxShiftY);

    struct TRecord {
      int32_t X, Y, Width, Height, XOffset, YOffset, XAdvance;
    };
    std::map<uint32_t, TRecord> glyphs;
    // Each record is a code point followed by seven integers, read in the order TRecord declares
    // them.
    const size_t count = reader.ReadCount(32, "characters");
    for (size_t i = 0; i < count; ++i) {
      const uint32_t id = reader.ReadCardinal();
      TRecord record{};
      for (int32_t* field : {&record.X, &record.Y, &record.Width, &record.Height, &record.XOffset, &record.YOffset,
                             &record.XAdvance})
        *field = reader.ReadInteger();
      // Without this check the map would silently keep only the first of two records for one code
      // point.
      EXPECT_TRUE(glyphs.emplace(id, record).second) << "U+" << id << " twice";
    }
    // After a kerning-pair count of zero comes the texture block holding the page image.
    EXPECT_EQ(reader.ReadInteger(), 0) << "no kerning pairs";
    TJWLTextureBlock block;
    block.LoadFromStream(reader, game.Name);
    const auto page = bsl::DecodePng(block.Data);
    ASSERT_TRUE(page);
    EXPECT_EQ(block.Width, page->Width);
    EXPECT_EQ(block.Height, page->Height);

    // Equal counts, with every twin code point found in the .bfi, make the two glyph sets
    // identical.
    ASSERT_EQ(glyphs.size(), info.Glyphs.size());
    for (const auto& [id, record] : glyphs) {
      const bsl::TFontGlyph* twin = info.Find(id);
      ASSERT_NE(twin, nullptr) << "U+" << id;
      EXPECT_EQ(record.XAdvance, twin->ShiftP) << "U+" << id;
      // Each cell spans the whole line from a zero Y offset, so only its position and width vary,
      // and the checks below keep the cell inside the page.
      EXPECT_EQ(record.Height, height) << "cells span the line";
      EXPECT_EQ(record.YOffset, 0);
      EXPECT_GE(record.X, 0);
      EXPECT_GE(record.Y, 0);
      EXPECT_LE(record.X + record.Width, page->Width);
      EXPECT_LE(record.Y + record.Height, page->Height);
    }
    // The letter A must leave ink in its cell and the space none, so the cells point at the right
    // places on the page.
    EXPECT_GT(CountOpaque(*page, glyphs['A'].X, glyphs['A'].Y, glyphs['A'].Width, height), 0);
    EXPECT_EQ(CountOpaque(*page, glyphs[' '].X, glyphs[' '].Y, glyphs[' '].Width, height), 0);
  }
}

// Bakes the same test font at 22 pixels into two separate folders and requires byte-identical
// files.
TEST(FontBaker, BakesTheSameBytesTwice) {
  TTempDir first, second;
  for (const TTempDir* dir : {&first, &second}) {
    const TToolResult run = RunTool(ARDENTINE_FONT_BAKER, {ARDENTINE_TEST_FONT, "22", dir->Root(), "probe"});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
  }
  for (const char* file : {"probe.bfi", "probe-page0.png", "probe.jwlfnt"}) {
    const std::vector<uint8_t> bytes = ReadBytes(first.Path(file));
    // Checked non-empty first, because two missing files both read as empty and would pass as
    // equal.
    EXPECT_FALSE(bytes.empty()) << file;
    EXPECT_EQ(bytes, ReadBytes(second.Path(file))) << file;
  }
}

// A missing input must fail with the path in the output and leave no .bfi behind; an absent file
// reads as empty.
TEST(FontBaker, FailsNamingAMissingFontFile) {
  TTempDir dir;
  const TToolResult run = RunTool(ARDENTINE_FONT_BAKER, {dir.Path("absent.ttf"), "20", dir.Root(), "probe"});
  EXPECT_NE(run.ExitCode, 0);
  EXPECT_NE(run.Output.find("absent.ttf"), std::string::npos) << run.Output;
  EXPECT_TRUE(ReadBytes(dir.Path("probe.bfi")).empty());
}

}  // namespace
