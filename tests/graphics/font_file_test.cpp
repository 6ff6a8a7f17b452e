// Bitmap font files (embedded and neighbouring pages, round trips, the game's baked fonts), their
// errors, how the file chooses the kind, the font list and the lookup GUI forms use.
#include "engine/graphics/jwlFont.h"
#include "engine/graphics/jwlFontList.h"
#include "engine/graphics/jwlTextureBlock.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_textures.h"

#include "support/font_fixture.h"
#include "support/jwl_error_of.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using font_fixture::FillSample;
using font_fixture::FileBytes;
using font_fixture::PagePng;

// Reads the file in binary mode so the log's \r\n line ends come through as written.
std::string ReadText(const std::string& fileName) {
  std::stringstream text;
  text << std::ifstream(fileName, std::ios::binary).rdbuf();
  return text.str();
}

// Compares every table field a font file stores, but not the page, which each test checks on its
// own.
void ExpectSameFields(const TJWLFont& loaded, const TJWLFont& saved) {
  EXPECT_EQ(loaded.Name, saved.Name);
  EXPECT_EQ(loaded.Author, saved.Author);
  EXPECT_EQ(loaded.Size, saved.Size);
  EXPECT_EQ(loaded.Bold, saved.Bold);
  EXPECT_EQ(loaded.Italic, saved.Italic);
  EXPECT_EQ(loaded.Metric.Height, saved.Metric.Height);
  EXPECT_EQ(loaded.Metric.Ascent, saved.Metric.Ascent);
  EXPECT_EQ(loaded.Metric.Descent, saved.Metric.Descent);
  ASSERT_EQ(loaded.Characters.Count(), saved.Characters.Count());
  for (int i = 0; i < saved.Characters.Count(); ++i) {
    const TJWLCharacter &a = loaded.Characters[i], &b = saved.Characters[i];
    EXPECT_EQ(std::tie(a.ID, a.X, a.Y, a.Width, a.Height, a.XOffset, a.YOffset, a.XAdvance),
              std::tie(b.ID, b.X, b.Y, b.Width, b.Height, b.XOffset, b.YOffset, b.XAdvance));
  }
  ASSERT_EQ(loaded.Kernings.Count(), saved.Kernings.Count());
  for (int i = 0; i < saved.Kernings.Count(); ++i) {
    const TJWLKerning &a = loaded.Kernings[i], &b = saved.Kernings[i];
    EXPECT_EQ(std::tie(a.First, a.Second, a.Amount), std::tie(b.First, b.Second, b.Amount));
  }
}

class TFontFileTest : public ::testing::Test {
 protected:
  // Closes a log that a test left open by failing between CaptureLog and Log.
  void TearDown() override { log_Close(); }
  // The log of what the test does from now on.
  void CaptureLog() { ASSERT_TRUE(log_Init(Dir.Path("log.txt"))); }
  // Closes the log before reading it, so the file holds everything logged since CaptureLog.
  std::string Log() {
    log_Close();
    return ReadText(Dir.Path("log.txt"));
  }
  TTempDir Dir;
};

TEST_F(TFontFileTest, EmbeddedPageFileReadsEveryFieldAndIsLogged) {
  TJWLFont saved;
  FillSample(saved);
  const std::string fileName = Dir.Path("sample.jwlfnt");
  // FileBytes writes the tables followed by an embedded 32 x 16 page filled with one colour.
  JWLSaveFile(fileName, FileBytes(saved, PagePng(0xFF0000FF)));

  CaptureLog();
  TJWLFont loaded;
  // The load runs while the log is captured, so the texture line it writes can be checked at the
  // end.
  loaded.LoadFont(fileName);
  const std::string log = Log();

  EXPECT_EQ(loaded.FontType, ftJewel);
  EXPECT_FALSE(loaded.ExternalTexture);
  EXPECT_EQ(loaded.FileName, fileName);
  ExpectSameFields(loaded, saved);
  ASSERT_NE(loaded.Texture(), nullptr);
  EXPECT_EQ(tex_GetData(loaded.Texture()), std::vector<uint32_t>(32 * 16, 0xFF0000FF));
  // 'B' is the second sample glyph; 'Z' has no glyph, which the map reports as -1.
  EXPECT_EQ(loaded.CharacterMap('B'), 1);
  EXPECT_EQ(loaded.CharacterMap('Z'), -1);
  // The drawing data of 'A' (6 x 10 at 0, 0, 1 right of the pen; the cell's top is YOffset - Descent).
  const TJWLCharacterBuffer& a = loaded.CharacterBuffer()[0];
  EXPECT_EQ(std::tie(a.TexCoord.Left, a.TexCoord.Right, a.TexCoord.Top, a.TexCoord.Bottom),
            std::make_tuple(0.0f, 6.0f, 0.0f, 10.0f));
  EXPECT_EQ(std::tie(a.Vertices.Left, a.Vertices.Right, a.Vertices.Top, a.Vertices.Bottom),
            std::make_tuple(1.0f, 7.0f, -2.0f, 8.0f));

  char expected[512];
  // The timestamp before "ms]" varies, so only the rest of the line is matched: the file name
  // right-aligned in 40 columns, the page's texture ID and its size.
  std::snprintf(expected, sizeof expected, "ms] Font   %40s ID : %u Width : 32 Height : 16\r\n", fileName.c_str(),
                loaded.Texture()->ID);
  EXPECT_NE(log.find(expected), std::string::npos) << log;
}

TEST_F(TFontFileTest, SavedTablesLoadBackWithTheNeighbourPageWhichWinsOverAnEmbeddedOne) {
  TJWLFont saved;
  FillSample(saved);
  const std::string fileName = Dir.Path("sample.jwlfnt");
  // SaveToFile writes no page, and on load the PNG saved under the same stem becomes the font's
  // page.
  saved.SaveToFile(fileName);
  TJWLWriter tables;
  saved.SaveToStream(tables);
  EXPECT_EQ(JWLLoadFile(fileName), tables.Bytes()) << "header through kernings, no texture";
  JWLSaveFile(Dir.Path("sample.png"), PagePng(0xFF00FF00));

  TJWLFont loaded;
  loaded.LoadFromFile(fileName);
  EXPECT_TRUE(loaded.ExternalTexture);
  ExpectSameFields(loaded, saved);
  EXPECT_EQ(tex_GetData(loaded.Texture()), std::vector<uint32_t>(32 * 16, 0xFF00FF00));

  // The neighbour is used even when the file embeds a page of its own.
  JWLSaveFile(fileName, FileBytes(saved, PagePng(0xFF0000FF)));
  // Loading again into the same font replaces its page with the neighbour's and not with the
  // embedded one.
  loaded.LoadFromFile(fileName);
  EXPECT_EQ(tex_GetData(loaded.Texture()), std::vector<uint32_t>(32 * 16, 0xFF00FF00));
}

TEST_F(TFontFileTest, BadFilesRaiseTheirMessagesAndLeaveTheFontAsItWas) {
  TJWLFont sample;
  FillSample(sample);
  const std::vector<uint8_t> good = FileBytes(sample, PagePng());
  TJWLWriter header;
  sample.SaveToStream(header);
  // tablesEnd is where the embedded texture block starts in the good file.
  const size_t tablesEnd = header.Size();

  // Each case damages its own copy of the good bytes.
  const auto with = [&](const std::function<void(std::vector<uint8_t>&)>& change) {
    std::vector<uint8_t> bytes = good;
    change(bytes);
    return bytes;
  };
  const struct {
    const char* Case;
    std::vector<uint8_t> Bytes;
    std::string Message;  // the whole message, or its beginning for stream read errors
  } cases[] = {
      {"wrong ident", with([](auto& b) { b[2] = 'X'; }), "Not a valid Jewel font."},
      {"shorter than the ident", with([](auto& b) { b.resize(4); }), "Not a valid Jewel font."},
      {"version 5", with([](auto& b) { b[6] = 5; }), "Font version missmatch: File: 5,  Code: 6."},
      {"version 7", with([](auto& b) { b[6] = 7; }), "Font version missmatch: File: 7,  Code: 6."},
      {"wrong texture ident", with([&](auto& b) { b[tablesEnd + 3] = 'Q'; }), "Not a valid Jewel texture."},
      {"no texture block", with([&](auto& b) { b.resize(tablesEnd); }), "Not a valid Jewel texture."},
      {"cut inside the characters", with([&](auto& b) { b.resize(tablesEnd - 40); }), "Stream read error"},
      {"character count beyond the file", with([&](auto& b) {
         // Counting back from the tables' end lands on the character count; raising its fourth
         // byte to 0x7F asks for far more characters than the file holds.
         const size_t count = tablesEnd - 4 - 5 - 5 * 32 - 4;  // kerning table, five characters, their count
         b[count + 3] = 0x7F;
       }),
       "Stream read error: character count"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TJWLFont font;
    // Every case loads into a filled font renamed "kept", so the checks below show that a failed
    // load leaves the name, the five glyphs and the map untouched.
    FillSample(font);
    font.Name = "kept";
    TJWLReader reader(c.Bytes);
    const std::string error = ErrorOf([&] { font.LoadFromStream(reader); });
    // Stream read errors may carry more text after the listed beginning, so only that beginning is
    // compared; messages ending in a full stop must match whole.
    EXPECT_EQ(error.substr(0, c.Message.size()), c.Message);
    if (c.Message.back() == '.') EXPECT_EQ(error, c.Message);
    EXPECT_EQ(font.Name, "kept");
    EXPECT_EQ(font.Characters.Count(), 5);
    EXPECT_EQ(font.CharacterMap('A'), 0);
  }
}

TEST_F(TFontFileTest, GlyphsBeyondTheCodeUnitsAreLeftOutOfTheMap) {
  TJWLFont font;
  FillSample(font);
  TJWLCharacter astral = font_fixture::kB;
  astral.ID = 0x1F600;  // text is walked in UTF-16 code units: no unit can name it
  font.Characters.Add(astral);
  astral.ID = 0xFFFFFFFF;
  font.Characters.Add(astral);
  // Initialize rebuilds the character map from the table, and IDs past 0xFFFF must not land on the
  // units 0xF600 and 0xFFFF that their low bits would name.
  font.Initialize();
  EXPECT_EQ(font.CharacterMap(0xF600), -1);
  EXPECT_EQ(font.CharacterMap(0xFFFF), -1);
  EXPECT_EQ(font.CharacterMap('B'), 1);
  // Only B is measured, as 4 - 6 - 0 + 6 = 4, because the emoji's two surrogate units find no
  // glyph and add nothing.
  EXPECT_EQ(font.TextWidth("B\U0001F600"), 4);
}

TEST_F(TFontFileTest, OnlyTheExactLowerCaseExtensionReadsABitmapFont) {
  font_fixture::WriteSampleFile(Dir.Path("upper.JWLFNT"));
  font_fixture::WriteSampleFile(Dir.Path("sample.jwlfnt"));
  JWLSaveFile(Dir.Path("sample.png"), PagePng());
  TJWLFont upper;
  upper.LoadFromFile(Dir.Path("sample.jwlfnt"));
  ASSERT_NE(upper.Texture(), nullptr);
  // Loaded by the upper-case name, the same file is taken as an engine font named after its stem,
  // and with no engine font data fnt() stays null.
  upper.LoadFromFile(Dir.Path("upper.JWLFNT"));
  EXPECT_EQ(upper.FontType, ftBasalt);
  EXPECT_EQ(upper.Name, "upper");
  EXPECT_EQ(upper.fnt(), nullptr) << "not an engine font file";
  // Nothing of the bitmap font loaded before stays.
  EXPECT_EQ(upper.Characters.Count(), 0);
  EXPECT_EQ(upper.CharacterMap('A'), -1);
  EXPECT_EQ(upper.Texture(), nullptr);
  EXPECT_FALSE(upper.ExternalTexture);
  EXPECT_TRUE(upper.Author.empty());
  EXPECT_EQ(upper.GetHeight(), 0);

  // A missing bitmap font is logged and the list keeps an empty font.
  CaptureLog();
  TJWLFontList list;
  // The entry exists even though nothing loaded, so Count becomes 1 and the reference can still be
  // drawn and measured.
  TJWLFont& missing = list.LoadFont(Dir.Path("absent.jwlfnt"));
  EXPECT_NE(Log().find("Font " + Dir.Path("absent.jwlfnt") + " not found...\r\n"), std::string::npos);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(missing.FontType, ftJewel);
  EXPECT_EQ(missing.Name, "Unnamed");
  EXPECT_EQ(missing.Texture(), nullptr);
  EXPECT_EQ(missing.TextWidth("AB"), 0);
  missing.TextOut(0, 0, "AB");  // draws nothing, and does not fail
}

TEST_F(TFontFileTest, ListFindsFontsByNameIgnoringCaseAndKeepsNoFontThatFailedToLoad) {
  font_fixture::WriteSampleFile(Dir.Path("sample.jwlfnt"));
  TJWLFontList list;
  TJWLFont& first = list.LoadFont(Dir.Path("sample.jwlfnt"));
  // The optional second argument names the font instead of the name stored in the file.
  TJWLFont& second = list.LoadFont(Dir.Path("sample.jwlfnt"), "Other");
  EXPECT_EQ(first.Name, "Sample");
  EXPECT_EQ(second.Name, "Other");
  EXPECT_EQ(list.Find("SAMPLE"), &first);
  // The second argument of Find must match too: 10 finds the font and 11 does not.
  EXPECT_EQ(list.Find("other", 10), &second);
  EXPECT_EQ(list.Find("other", 11), nullptr);
  EXPECT_EQ(list.Find("nothing"), nullptr);
  EXPECT_EQ(list.IndexOf("oTHER"), 1);
  EXPECT_EQ(list.IndexOf("nothing"), -1);
  EXPECT_EQ(&list.Items(1), &second);
  // With two fonts, both an index below zero and one equal to the count are out of range.
  for (int index : {-1, 2}) {
    try {
      list.Items(index);
      ADD_FAILURE() << "no error for index " << index;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "List index out of bounds");
    }
  }

  // A valid ident with version 9 makes LoadFont throw, and the list keeps only the two fonts it
  // had.
  JWLSaveFile(Dir.Path("bad.jwlfnt"), std::vector<uint8_t>{'J', 'W', 'L', 'F', 'N', 'T', 9, 0, 0, 0});
  EXPECT_THROW(list.LoadFont(Dir.Path("bad.jwlfnt")), EJWLError);
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(TFontFileTest, GuiFormsFindFontsInTheListThenLoadTheBitmapFontBeforeTheEngineFont) {
  const std::string root = Dir.Root();
  ASSERT_TRUE(file_MakeDir(root + "fonts"));
  font_fixture::WriteSampleFile(root + "fonts/story.jwlfnt");
  JWLSaveFile(root + "fonts/broken.jwlfnt", std::vector<uint8_t>{'N', 'O', 'P', 'E'});
  TJWLFontList list;
  CaptureLog();

  // The built-in default name returns null without reading any file.
  EXPECT_EQ(SelectOrLoadFont(list, root, "arial8px"), nullptr);
  EXPECT_EQ(list.Count(), 0) << "the built-in default loads nothing";

  // A name not yet in the list is loaded from the fonts folder under the root and keeps the
  // spelling asked for as its name.
  TJWLFont* story = SelectOrLoadFont(list, root, "Story");
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->FontType, ftJewel);
  EXPECT_EQ(story->Name, "Story");
  EXPECT_EQ(SelectOrLoadFont(list, root, "STORY"), story) << "found by name the second time";

  // A bitmap font that does not load, and no engine font beside it: nothing is kept.
  EXPECT_EQ(SelectOrLoadFont(list, root, "broken"), nullptr);
  EXPECT_EQ(SelectOrLoadFont(list, root, "absent"), nullptr);
  EXPECT_EQ(list.Count(), 1);

  const std::string log = Log();
  // Only the first request for Story is logged as loading; the built-in default and the second,
  // upper-case request are answered without it.
  EXPECT_NE(log.find("ms] Loading Font - " + root + "Story\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("Loading Font - " + root + "arial8px"), std::string::npos) << log;
  EXPECT_EQ(log.find("Loading Font - " + root + "STORY"), std::string::npos) << log;
  // Failed loads are logged with the bitmap font's path, joined with a backslash.
  EXPECT_NE(log.find("ms] Could not load font " + root + "fonts\\broken.jwlfnt\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("ms] Could not load font " + root + "fonts\\absent.jwlfnt\r\n"), std::string::npos) << log;
}

}  // namespace
