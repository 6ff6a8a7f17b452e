// The content tools' source reader: how words, texts and comments split, and where each fault is reported.
#include "common/source_reader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(SourceReader, SplitsWordsTextsAndCommentsWithTheirColumns) {
  TSourceText source("t.src", "\n  notes E7 G#7  # a chord\r\nname \"a \\\"b\\\" \\\\c\"next\n# only a comment\nx\n");
  ASSERT_EQ(source.Lines().size(), 3u);
  EXPECT_EQ(source.LastLine(), 5);
  const TSourceLine& notes = source.Lines()[0];
  EXPECT_EQ(notes.Number(), 2);
  ASSERT_EQ(notes.Count(), 3u);
  EXPECT_EQ(notes.Words()[2].Text, "G#7");  // "#" inside a word is part of it
  EXPECT_EQ(notes.Words()[1].Column, 9);
  const TSourceLine& name = source.Lines()[1];
  ASSERT_EQ(name.Count(), 3u);
  EXPECT_TRUE(name.Words()[1].Quoted);
  EXPECT_EQ(name.Words()[1].Text, "a \"b\" \\c");
  // The closing quote is at column 18, so "next" starts at 19 with no space before it.
  EXPECT_EQ(name.Words()[2].Text, "next");  // a quote ends the text, and the next word starts there
  EXPECT_EQ(name.Words()[2].Column, 19);
}

// Each reader takes the next word in turn; the arguments after the name give the allowed range.
TEST(SourceReader, ReadsValuesInOrder) {
  TSourceText source("t.src", "size 1.5 -2 yes \"text\" word");
  TSourceLine& line = source.Lines()[0];
  EXPECT_EQ(line.Word("setting"), "size");
  EXPECT_EQ(line.Real<float>("size", 0, 2), 1.5f);
  EXPECT_EQ(line.Integer<int>("count", -5, 5), -2);
  EXPECT_TRUE(line.YesNo("flag"));
  EXPECT_EQ(line.Text("name"), "text");
  EXPECT_EQ(line.Word("word"), "word");
  EXPECT_NO_THROW(line.ExpectEnd());
}

// Each fault names the file, the line and the column of the word at fault (or where the missing one goes).
TEST(SourceReader, FaultsPointAtFileLineAndColumn) {
  // A null Read means the fault is raised while the text itself is split, in the TSourceText
  // constructor.
  struct TCase {
    const char* What;
    const char* Text;
    std::function<void(TSourceLine&)> Read;
    const char* Error;
  };
  // The expected columns work like this. In "time  soon" the two spaces put the value at 7. A
  // missing value points one past the end: 8 after "cell 50" and 12 after "color 1 1 1". Too many
  // values points at the first extra one, the "2" at column 9.
  const std::vector<TCase> cases = {
      {"unclosed text", "a\nname \"open", nullptr, "t.src:2:6: a text has no closing quote"},
      {"bad escape", "name \"a\\n\"", nullptr, "t.src:1:8: only \\\" and \\\\ may follow a backslash in a text"},
      {"not a number", "time  soon", [](TSourceLine& l) { l.Skip(); l.Integer<int>("time", 0, 9); },
       "t.src:1:7: time: \"soon\" is not a whole number"},
      {"fraction for a whole number", "n 1.5", [](TSourceLine& l) { l.Skip(); l.Integer<int>("n", 0, 9); },
       "t.src:1:3: n: \"1.5\" is not a whole number"},
      {"out of range", "quota 0", [](TSourceLine& l) { l.Skip(); l.Integer<int>("quota", 1, 65536); },
       "t.src:1:7: quota 0 is out of range 1 to 65536"},
      {"past the type", "n 99999999999", [](TSourceLine& l) { l.Skip(); l.Integer<int32_t>("n", 0, 9); },
       "t.src:1:3: n 99999999999 is out of range"},
      {"not finite", "x inf", [](TSourceLine& l) { l.Skip(); l.Real<float>("x", -1, 1); },
       "t.src:1:3: x: \"inf\" is not a number"},
      {"missing value", "cell 50", [](TSourceLine& l) { l.Skip(2); l.Integer<int>("cell height", 1, 99); },
       "t.src:1:8: cell height expected"},
      {"text for a word", "type \"swap\"", [](TSourceLine& l) { l.Skip(); l.Word("level type"); },
       "t.src:1:6: level type expected, not a quoted text"},
      {"word for a text", "name match", [](TSourceLine& l) { l.Skip(); l.Text("name"); },
       "t.src:1:6: name expected in quotes, not match"},
      {"neither yes nor no", "grayscale maybe", [](TSourceLine& l) { l.Skip(); l.YesNo("grayscale"); },
       "t.src:1:11: grayscale is yes or no, not \"maybe\""},
      {"too many values", "quota 1 2 3", [](TSourceLine& l) { l.Skip(); l.ExpectLeft(1, 1); },
       "t.src:1:9: expects 1 value, got 3"},
      {"too few values", "color 1 1 1", [](TSourceLine& l) { l.Skip(); l.ExpectLeft(4, 4); },
       "t.src:1:12: expects 4 values, got 3"},
      {"left over", "voice now", [](TSourceLine& l) { l.Skip(); l.ExpectEnd(); }, "t.src:1:7: unexpected \"now\""},
  };
  // Only ESourceError is caught here; any other exception leaves the loop and fails the test
  // through GoogleTest.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    try {
      TSourceText source("t.src", c.Text);
      if (c.Read) c.Read(source.Lines().back());
      ADD_FAILURE() << "no fault reported";
    } catch (const ESourceError& error) {
      EXPECT_STREQ(error.what(), c.Error);
    }
  }
}

TEST(SourceReader, FaultsOfAWholeLineOrFileLeaveOutTheRest) {
  // A column of 0 leaves the column out of the message, and an empty position leaves out the line
  // as well.
  EXPECT_STREQ(ESourceError("t.src", {4, 0}, "this graph has no \"end\"").what(), "t.src:4: this graph has no \"end\"");
  EXPECT_STREQ(ESourceError("t.src", {}, "no voice").what(), "t.src: no voice");
}

}  // namespace
