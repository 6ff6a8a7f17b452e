// The five fonts the build bakes, read through the font classes: the bitmap fonts' fields, glyphs and
// page, their tables written back byte for byte, and the engine-font twins measuring alike.
#include "engine/graphics/jwlFont.h"
#include "engine/graphics/jwlFontList.h"
#include "engine/graphics/jwlPng.h"
#include "platform/bsl_textures.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

const std::string kFontFolder = ARDENTINE_DATA_DIR "/fonts/";
const char* const kGameFonts[] = {"impact20", "impact10", "papyrus_regular_20", "Hobo Std-Regular-22pt",
                                  "Hobo Std-Regular-10pt"};

TEST(BakedFonts, BitmapFontsLoadWithTheirNameMetricAndEveryGlyphOnThePage) {
  for (const char* name : kGameFonts) {
    SCOPED_TRACE(name);
    TJWLFontList list;
    const TJWLFont& font = list.LoadFont(kFontFolder + name + ".jwlfnt");
    EXPECT_EQ(font.FontType, ftJewel);
    EXPECT_FALSE(font.ExternalTexture) << "the page is embedded";
    EXPECT_EQ(font.Name, name);
    EXPECT_EQ(list.Find(name), &font);
    EXPECT_FALSE(font.Author.empty());
    EXPECT_GE(font.Size, 10);
    // Height must equal ascent plus descent exactly for every baked font.
    EXPECT_EQ(font.Metric.Height, font.Metric.Ascent + font.Metric.Descent);
    EXPECT_GE(font.GetHeight(), font.Size);
    ASSERT_NE(font.Texture(), nullptr);
    const int pageWidth = font.Texture()->Width, pageHeight = font.Texture()->Height;
    EXPECT_GT(pageWidth, 4) << "the page decoded, not the platform's default texture";

    EXPECT_GT(font.Characters.Count(), 200);
    std::set<uint32_t> ids;
    for (int i = 0; i < font.Characters.Count(); ++i) {
      const TJWLCharacter& c = font.Characters[i];
      // Each glyph ID may appear only once, and the character map must send it back to its own
      // index.
      EXPECT_TRUE(ids.insert(c.ID).second) << "U+" << c.ID << " twice";
      EXPECT_EQ(font.CharacterMap(static_cast<char16_t>(c.ID)), i);
      EXPECT_GE(c.X, 0);
      EXPECT_GE(c.Y, 0);
      // Every glyph box has to lie inside the decoded page.
      EXPECT_LE(c.X + c.Width, pageWidth);
      EXPECT_LE(c.Y + c.Height, pageHeight);
    }
    // Besides ASCII, accented Latin letters and the euro sign must be baked.
    for (const char16_t c : std::u16string_view(u"Aa0 \u00e9\u00c7\u20ac"))
      EXPECT_NE(font.Glyph(c), nullptr) << "U+" << int{c};

    const int hello = font.TextWidth("Hello");
    EXPECT_GT(hello, font.TextWidth("Hell"));
    EXPECT_GE(hello, font.Size);
    EXPECT_LE(hello, 4 * font.Size);
    // A carriage return starts a second line, which doubles the height.
    EXPECT_EQ(font.TextExtent("Hello\rWorld").Y, 2 * font.GetHeight());
  }
}

TEST(BakedFonts, TablesWrittenBackEqualTheFileUpToItsPageAndLoadWithThePageBesideThem) {
  TTempDir dir;
  for (const char* name : kGameFonts) {
    SCOPED_TRACE(name);
    const std::string fileName = kFontFolder + name + ".jwlfnt";
    TJWLFont font;
    font.LoadFromFile(fileName);
    TJWLWriter tables;
    // SaveToStream writes the header through the kernings with no page, so its bytes must be a
    // strict prefix of the baked file, which carries the embedded page after them.
    font.SaveToStream(tables);
    const std::vector<uint8_t> file = JWLLoadFile(fileName);
    ASSERT_LT(tables.Size(), file.size());
    EXPECT_TRUE(std::equal(tables.Bytes().begin(), tables.Bytes().end(), file.begin()));

    const std::string copy = dir.Path(std::string(name) + ".jwlfnt");
    // SaveToFile writes no page either; the reload picks up the PNG written beside the copy under
    // the same stem, so ExternalTexture is set.
    font.SaveToFile(copy);
    bslTTexture* page = font.Texture();
    JWLSaveFile(dir.Path(std::string(name) + ".png"), JWLEncodePng(page->Width, page->Height, tex_GetData(page)));
    TJWLFont reloaded;
    reloaded.LoadFromFile(copy);
    EXPECT_TRUE(reloaded.ExternalTexture);
    EXPECT_EQ(tex_GetData(reloaded.Texture()), tex_GetData(page));
    EXPECT_EQ(reloaded.Characters.Count(), font.Characters.Count());
    EXPECT_EQ(reloaded.TextExtent("Ardentine - Corvessa").X, font.TextExtent("Ardentine - Corvessa").X);
  }
}

TEST(BakedFonts, EngineFontTwinsLoadByExtensionAndAdvanceLikeTheBitmapFonts) {
  for (const char* name : kGameFonts) {
    SCOPED_TRACE(name);
    TJWLFont bitmap, engine;
    bitmap.LoadFromFile(kFontFolder + name + ".jwlfnt");
    engine.LoadFromFile(kFontFolder + name + ".bfi");
    EXPECT_EQ(engine.FontType, ftBasalt);
    ASSERT_NE(engine.fnt(), nullptr);
    EXPECT_EQ(engine.Name, name);
    EXPECT_EQ(engine.GetHeight(), bitmap.GetHeight());
    // Engine fonts sum the advances; bitmap fonts start from the first glyph's box instead of its advance.
    const TJWLCharacter& first = *bitmap.Glyph('H');
    // The bitmap measure begins with Width - XAdvance - XOffset of the first glyph, while the
    // engine font only sums advances, so removing that term must give the same width.
    const int firstBox = first.Width - first.XAdvance - first.XOffset;
    EXPECT_EQ(engine.TextWidth("Hello World"), bitmap.TextWidth("Hello World") - firstBox);
    EXPECT_EQ(engine.TextHeight("Hello\nWorld"), 2 * engine.GetHeight());
    // A width of 1 puts each word on its own line.
    EXPECT_EQ(engine.TextHeight("Hello World", 1), 2 * engine.GetHeight()) << "engine fonts wrap to the width";
    // Two lines at scale 2 give four line heights.
    EXPECT_EQ(engine.WrapTextHeight(Rectf(0, 0, 1, 100), "Hello World", alLeft, 2), 4 * engine.GetHeight());
    EXPECT_EQ(engine.SelectionRect(Rectf(5, 0, 100, 20), "Hello", 1, 3).Right, 5) << "no glyph table";
  }
}

}  // namespace
