// A project's translations: languages and their lookups, their records alone and inside GUI files, and the
// captions a locale shows.
#include "caption_box.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiLocalization.h"
#include "gui_fixture.h"

using namespace jwlGuiLocalization;

namespace {

// Builds two languages. English has three items, one with an empty text and one with a non-ASCII
// tag and a line break. Portuguese has one item. The lookup, round-trip and caption tests rely on
// these values.
void FillSample(TJWLGuiTranslations& set) {
  TJWLGuiLanguage& english = set.Add("English", "en-GB");
  english.Add("PLAY", "Play");
  english.Add("Empty", "");
  english.Add("ÉTÉ", "Summer\nline");
  TJWLGuiLanguage& portuguese = set.Add("Português", "pt");
  portuguese.Add("PLAY", "Jogar ção");
}

// Saves the set and returns the writer's bytes.
std::vector<uint8_t> Saved(const TJWLGuiTranslations& set) {
  TJWLWriter writer;
  set.SaveToStream(writer);
  return writer.TakeBytes();
}

void ExpectSameLanguage(const TJWLGuiLanguage& read, const TJWLGuiLanguage& written) {
  EXPECT_EQ(read.Name, written.Name);
  EXPECT_EQ(read.Locale, written.Locale);
  // If the counts differ, ASSERT stops this helper before the loop, so the indexes below stay
  // within both languages.
  ASSERT_EQ(read.Count(), written.Count());
  for (int i = 0; i < read.Count(); ++i) {
    EXPECT_EQ(read[i].Tag, written[i].Tag) << i;
    EXPECT_EQ(read[i].Text, written[i].Text) << i;
  }
}

}  // namespace

TEST(ProjectTranslations, SetAndLanguageRoundTripThroughStreamsAndFiles) {
  TJWLGuiTranslations set;
  FillSample(set);
  const std::vector<uint8_t> bytes = Saved(set);
  TJWLReader reader(bytes);
  TJWLGuiTranslations read;
  read.Add("Old", "xx");  // loading replaces what was there
  read.LoadFromStream(reader);
  // AtEnd shows that loading consumed every byte that was saved.
  EXPECT_TRUE(reader.AtEnd());
  ASSERT_EQ(read.Count(), 2);
  for (int i = 0; i < 2; ++i) ExpectSameLanguage(read[i], set[i]);

  // The version is written as 1 but a later one is read all the same.
  std::vector<uint8_t> later = bytes;
  // The set's version is the integer right after its 16-byte ident. The first language's ident
  // starts at byte 24, and its version follows that ident's 16 bytes.
  later[16] = 2;
  later[24 + 16] = 7;
  TJWLReader laterReader(later);
  TJWLGuiTranslations fromLater;
  fromLater.LoadFromStream(laterReader);
  EXPECT_EQ(fromLater, set);

  TTempDir folder;
  set.SaveToFile(folder.Path("set.lang"));
  TJWLGuiTranslations fromFile;
  fromFile.LoadFromFile(folder.Path("set.lang"));
  EXPECT_EQ(fromFile, set);
  // A single language is also saved to and loaded from a file of its own.
  set[1].SaveToFile(folder.Path("pt.lang"));
  TJWLGuiLanguage language;
  language.LoadFromFile(folder.Path("pt.lang"));
  ExpectSameLanguage(language, set[1]);
}

TEST(ProjectTranslations, TagsAreStoredWithOneByteAndTextsWithTwoByteCharacters) {
  TJWLGuiLanguage language("N", "l", {{"Tag", "Té"}});
  TJWLWriter writer;
  language.SaveToStream(writer);
  const std::vector<uint8_t>& b = writer.Bytes();
  const std::string text(b.begin(), b.end());
  // The language ident fills the first 16 bytes, each character followed by a zero byte.
  EXPECT_EQ(text.substr(0, 16), std::string("J\0W\0L\0L\0A\0N\0G\0\0\0", 16));
  // The tag follows its string header at one byte per character, while each character of the text
  // takes two bytes.
  EXPECT_NE(text.find(std::string("JWLSTR\x01\x03\x00Tag", 12)), std::string::npos);
  EXPECT_NE(text.find(std::string("JWLSTR\x02\x02\x00T\0\xE9\0", 13)), std::string::npos);
}

TEST(ProjectTranslations, LookupsIgnoreCaseAndFallBackToTheTag) {
  TJWLGuiTranslations set;
  FillSample(set);
  // This second item's tag differs from PLAY only in case, and lookups still return the first
  // item, "Play".
  set[0].Add("play", "second of the same tag");
  struct TCase {
    const char* Locale;
    const char* Tag;
    const char* Expected;
  };
  for (const TCase c : {TCase{"en-GB", "play", "Play"},       // the first matching item, any case
                        {"EN-gb", "PLAY", "Play"},            // locales ignore case too
                        {"en-GB", "Empty", "Empty"},          // an empty text shows the tag
                        {"en-GB", "été", "Summer\nline"},     // non-ASCII letters fold as well
                        {"en-GB", "QUIT", "QUIT"},            // untranslated
                        {"pt", "Play", "Jogar ção"},
                        {"de", "PLAY", "PLAY"},               // no such language
                        {"", "PLAY", "PLAY"}}) {
    SCOPED_TRACE(std::string(c.Locale) + " " + c.Tag);
    EXPECT_EQ(set.Translate(c.Locale, c.Tag), c.Expected);
  }
  EXPECT_EQ(set[0].IndexOf("Play"), 0);
  EXPECT_EQ(set[0].IndexOf("quit"), -1);
  EXPECT_EQ(set.IndexOf("PT"), 1);
  EXPECT_EQ(set.IndexOf("fr"), -1);
  // IndexOf with a language finds set[1] itself. A separate language with the same name and locale
  // gives -1.
  EXPECT_EQ(set.IndexOf(set[1]), 1);
  const TJWLGuiLanguage lookalike("Português", "pt");
  EXPECT_EQ(set.IndexOf(lookalike), -1);
}

TEST(ProjectTranslations, DeleteOutsideTheItemsFailsAndLeavesThemAlone) {
  TJWLGuiLanguage language("N", "l", {{"a", "1"}, {"b", "2"}});
  // Both -1 and 2 lie outside the two items, so each call must throw before ADD_FAILURE is
  // reached.
  for (const int index : {-1, 2}) {
    try {
      language.Delete(index);
      ADD_FAILURE() << index;
    } catch (const EJWLError& e) {
      EXPECT_STREQ(e.what(), "List index out of bounds");
    }
  }
  language.Delete(0);
  ASSERT_EQ(language.Count(), 1);
  EXPECT_EQ(language[0].Tag, "b");
  language.Clear();
  EXPECT_EQ(language.Count(), 0);
}

TEST(ProjectTranslations, BadStreamsAreRefusedWithTheirMessageAndChangeNothing) {
  TJWLGuiTranslations good;
  FillSample(good);
  const std::vector<uint8_t> bytes = Saved(good);
  // Each damaged copy starts from a good save. The copies break the set ident, break the first
  // language's ident, cut the stream three bytes short, or keep the first 20 bytes and append a
  // huge language count with nothing after it.
  std::vector<uint8_t> noSetIdent = bytes;
  noSetIdent[0] = 'X';
  std::vector<uint8_t> noLanguageIdent = bytes;
  noLanguageIdent[24] = 'X';  // the first language's ident follows the 16-byte ident and two integers
  std::vector<uint8_t> hugeCount(bytes.begin(), bytes.begin() + 20);
  hugeCount.insert(hugeCount.end(), {0xFF, 0xFF, 0xFF, 0x7F});
  struct TCase {
    const char* Name;
    std::vector<uint8_t> Bytes;
    const char* Message;
  };
  // A null Message accepts any EJWLError.
  const TCase cases[] = {
      {"set without ident", noSetIdent, "Not a valid Jewel Translation."},
      {"language without ident", noLanguageIdent, "Not a valid Jewel Gui File."},
      {"cut short", {bytes.begin(), bytes.end() - 3}, nullptr},
      {"huge count", hugeCount, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TJWLGuiTranslations set;
    // Add returns the new language, so the second Add puts one item into Kept. The set holds one
    // language with one item, and a failed load must leave it that way.
    set.Add("Kept", "k").Add("x", "y");
    TJWLReader reader(c.Bytes);
    try {
      set.LoadFromStream(reader);
      ADD_FAILURE() << "loaded";
    } catch (const EJWLError& e) {
      if (c.Message) EXPECT_STREQ(e.what(), c.Message);
    }
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set[0].Name, "Kept");
    EXPECT_EQ(set[0].Count(), 1);
  }
  // A single language record read alone says the same.
  TJWLReader reader(std::span(noSetIdent).subspan(24));
  TJWLGuiLanguage language;
  EXPECT_NO_THROW(language.LoadFromStream(reader));
  std::vector<uint8_t> bad(noLanguageIdent.begin() + 24, noLanguageIdent.end());
  TJWLReader badReader(bad);
  EXPECT_THROW(language.LoadFromStream(badReader), EJWLError);
  // The failed load leaves the name English from the load before it.
  EXPECT_EQ(language.Name, "English");
}

class LocaleCaptions : public TGuiTest {};

TEST_F(LocaleCaptions, ATreeFollowsTheLocaleAndComesBack) {
  FillSample(Engine.Project().Translations);
  TJWLContainer& panel = AddPanel(Root());
  TCaptionBox& play = AddCaptionBox(panel, "PLAY");
  TCaptionBox& plain = AddCaptionBox(AddPanel(panel), "Free text");
  TCaptionBox& empty = AddCaptionBox(Root(), "");
  empty.SetCaptionLocalized("set by the game");

  // Each SetLocale reaches boxes nested in panels. A tag with a translation shows it, text
  // matching no tag shows as written, and the box with an empty caption keeps the text set on it.
  Engine.SetLocale("pt");
  EXPECT_EQ(play.CaptionLocalized(), "Jogar ção");
  EXPECT_EQ(plain.CaptionLocalized(), "Free text");
  EXPECT_EQ(empty.CaptionLocalized(), "set by the game");
  Engine.SetLocale("EN-GB");
  EXPECT_EQ(play.CaptionLocalized(), "Play");
  // An empty locale shows each tag itself, and Caption holds the tag throughout.
  Engine.SetLocale("");
  EXPECT_EQ(play.CaptionLocalized(), "PLAY");
  EXPECT_EQ(play.Caption(), "PLAY");
}

TEST_F(LocaleCaptions, WithAnEmptyLocaleTheProjectSetChangesNoCaption) {
  FillSample(Engine.Project().Translations);
  TCaptionBox& play = AddCaptionBox(Root(), "PLAY");
  // Setting the locale to empty replaces this text with the tag, though the set can still
  // translate PLAY directly.
  play.SetCaptionLocalized("from the tag table");
  Engine.SetLocale("");
  EXPECT_EQ(play.CaptionLocalized(), "PLAY");
  EXPECT_EQ(Engine.Project().Translations.Translate("en-GB", "PLAY"), "Play");
}

TEST_F(LocaleCaptions, AMergedFileAppendsItsLanguages) {
  FillSample(Engine.Project().Translations);
  TTestEngine other;
  other.Project().Translations.Add("Deutsch", "de").Add("PLAY", "Spielen");
  // The other engine's project is saved and loaded with false as the last argument. Its Deutsch
  // language is appended after English and Portuguese instead of replacing them.
  ASSERT_TRUE(Engine.LoadFromBytes(other.Project().SaveToBytes(), "more.jwlgui", false));
  TJWLGuiTranslations& set = Engine.Project().Translations;
  ASSERT_EQ(set.Count(), 3);
  EXPECT_EQ(set[0].Name, "English");
  EXPECT_EQ(set.Translate("de", "play"), "Spielen");
}
