// The game's tag table: the ".lng" tag file, single tags, texts with tags, and the captions of a tree.
#include "caption_box.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiTagTable.h"
#include "gui_fixture.h"

#include <fstream>

using namespace jwlTagTable;

namespace {

// Copies the entries in index order, so whole tables can be compared with EXPECT_EQ.
std::vector<TJWLTranslation> Entries(const TJWLGuiTranslations& table) {
  std::vector<TJWLTranslation> entries;
  for (int i = 0; i < table.Count(); ++i) entries.push_back(table[i]);
  return entries;
}

// Writes the text in binary mode, so CR bytes and multi-byte text reach the loader unchanged.
void WriteText(const std::string& fileName, const std::string& text) { std::ofstream(fileName, std::ios::binary) << text; }

}  // namespace

// GoogleTest uses this overload to print entries in failure messages.
void PrintTo(const TJWLTranslation& t, std::ostream* os) { *os << "<" << t.Tag << "> \"" << t.Translation << "\""; }

TEST(TagFile, LinesDefineTagsAndTexts) {
  struct TCase {
    const char* Name;
    std::string Text;
    std::vector<TJWLTranslation> Expected;
  };
  // A few of these rules in brief. A second bracket pair on the same line extends the tag
  // ("abcd"). A later definition replaces the text but keeps the first spelling of the tag. Only
  // CR LF ends a line; a lone CR stays in the text.
  const TCase cases[] = {
      {"bar is a line break", "<two> one|two|", {{"two", "one\ntwo\n"}}},
      {"leading spaces go, inner ones stay", "<sp>    a  b ", {{"sp", "a  b "}}},
      {"text before the tag is ignored", "junk <t> text", {{"t", "text"}}},
      {"a tag without text", "<bare>", {{"bare", ""}}},
      {"later pairs add to the tag", "<ab><cd> x", {{"abcd", "x"}}},
      {"last definition wins, first spelling stays", "<Hello> first\n<HELLO> second", {{"Hello", "second"}}},
      {"last line without a line end", "<a> 1\n<b> 2", {{"a", "1"}, {"b", "2"}}},
      {"CR LF ends a line, a lone CR stays", "<a> x\ry\r\n<b> z\r", {{"a", "x\ry"}, {"b", "z\r"}}},
      {"lines without a tag add nothing", "comment\n\n  \n<a> x\n", {{"a", "x"}}},
      {"multi-byte text is kept whole", "\xEF\xBB\xBF<ação> Olá — ok", {{"ação", "Olá — ok"}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TJWLGuiTranslations table;
    std::string error;
    // ASSERT stops this case with the loader's error text, rather than comparing entries after a
    // failed load.
    ASSERT_TRUE(table.LoadFromText(c.Text, error)) << error;
    EXPECT_EQ(Entries(table), c.Expected);
  }
}

TEST(TagFile, AFileAddsToTheTableAndABadOneIsLoggedAndChangesNothing) {
  TGuiLog log;
  TTempDir folder;
  TJWLGuiTranslations table;
  table.Add("kept", "old");
  table.Add("redefined", "old");
  WriteText(folder.Path("en.lng"), "<REDEFINED> new\n<added> more\n");
  table.LoadFromFile(folder.Path("en.lng"));
  // Existing entries keep their place. REDEFINED matches "redefined" regardless of case and
  // changes only its text, while a new tag is appended at the end.
  EXPECT_EQ(Entries(table), (std::vector<TJWLTranslation>{{"kept", "old"}, {"redefined", "new"}, {"added", "more"}}));

  const std::string missing = folder.Path("none.lng");
  table.LoadFromFile(missing);
  WriteText(folder.Path("bad.lng"), "<ok> fine\n<bad> \xC3\x28\n");
  table.LoadFromFile(folder.Path("bad.lng"));
  // Neither call changed the table. The missing file is only logged, and a file with one bad line
  // is refused whole, so "ok" from its first line is not added either.
  EXPECT_EQ(table.Count(), 3);
  EXPECT_NE(log.Text().find("Translation - File " + missing + " does not exists"), std::string::npos);
  EXPECT_NE(log.Text().find("bad.lng refused: line 2 is not UTF-8 text"), std::string::npos);
}

// The round trip covers an empty text and a double space, both of which the loader must keep.
TEST(TagFile, SavedTableReadsBackTheSame) {
  TTempDir folder;
  TJWLGuiTranslations table;
  table.Add("title", "Ardentine");
  table.Add("empty", "");
  table.Add("spaced", "a  b");
  table.SaveToFile(folder.Path("out.lng"));
  TJWLGuiTranslations read;
  read.LoadFromFile(folder.Path("out.lng"));
  EXPECT_EQ(Entries(read), Entries(table));
}

TEST(TagTable, AMissingTagIsRecordedEmptyAndShowsAsItself) {
  TJWLGuiTranslations table;
  table.Add("known", "Known");
  table.Add("blank", "");
  EXPECT_EQ(table.TranslateTag("KNOWN"), "Known");
  // A tag whose text is empty shows as the tag itself.
  EXPECT_EQ(table.TranslateTag("blank"), "blank");
  EXPECT_EQ(table.TranslateTag("missing"), "missing");
  EXPECT_EQ(table.TranslateTag("Missing"), "Missing");
  // The first miss appends "missing" with an empty text. The later miss spelled "Missing" matches
  // that entry regardless of case and adds nothing.
  EXPECT_EQ(Entries(table),
            (std::vector<TJWLTranslation>{{"known", "Known"}, {"blank", ""}, {"missing", ""}}));
  EXPECT_EQ(table.getTranslationIndex("MISSING"), 2);
  // With no table, the tag is returned as it was given.
  EXPECT_EQ(TranslateTag(nullptr, "alone"), "alone");
}

TEST(TagTable, TextsHaveEveryTagReplacedWhateverItsCase) {
  TJWLGuiTranslations table;
  table.Add("score", "Score");
  table.Add("level", "Level");
  struct TCase {
    const char* Text;
    const char* Expected;
  };
  // Tags match regardless of case. An unknown tag shows its bare name without brackets. A '>'
  // before a '<', or a '<' left open, leaves the text as it is.
  for (const TCase c : {TCase{"<SCORE>: 10", "Score: 10"},
                        {"<level> <Score> and <score> again", "Level Score and Score again"},
                        {"no tags at all", "no tags at all"},
                        {"<unknown>!", "unknown!"},
                        {"a > b < c", "a > b < c"},
                        {"open <score", "open <score"},
                        {"", ""}}) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(table.TranslateText(c.Text), c.Expected);
  }
}

class TagTableTree : public TGuiTest {};

TEST_F(TagTableTree, CaptionsAreTranslatedAndCanBeTranslatedAgain) {
  TJWLContainer& panel = AddPanel(Root());
  TCaptionBox& title = AddCaptionBox(panel, "<title>");
  TJWLContainer& inner = AddPanel(panel);
  TCaptionBox& score = AddCaptionBox(inner, "<Score>: 0");
  TCaptionBox& plain = AddCaptionBox(Root(), "plain");
  Add<TJWLControl>(Root(), "TJWLControl", "NoCaption", 0, 0, 1, 1);

  TJWLGuiTranslations table;
  table.Add("title", "Kingdom");
  table.Add("score", "Score");
  // Walks the whole tree, nested panels included. A control without a caption is passed over.
  table.TranslateEngine(Root());
  EXPECT_EQ(title.CaptionLocalized(), "Kingdom");
  EXPECT_EQ(score.CaptionLocalized(), "Score: 0");
  EXPECT_EQ(plain.CaptionLocalized(), "plain");
  // The source caption stays as written; only the localized caption holds the result.
  EXPECT_EQ(title.Caption(), "<title>");

  // "TITLE" replaces the text of "title" regardless of case. Translating again starts from the
  // source caption "<title>", not from the earlier result.
  table.Add("TITLE", "Reino");
  table.TranslateEngine(Root());
  EXPECT_EQ(title.CaptionLocalized(), "Reino");
  EXPECT_EQ(score.Caption(), "<Score>: 0");
}
