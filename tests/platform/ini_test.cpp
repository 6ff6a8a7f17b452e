// Key files: reading rules, writing byte for byte, and saving without losing the previous file.
#include "picture_writers.h"
#include "platform/bsl_file.h"
#include "platform/bsl_ini.h"
#include "platform/formats/bsl_ini_document.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class IniFile : public ::testing::Test {
 protected:
  // The key-file state is global, so it is freed both before and after each test.
  void SetUp() override { ini_Free(); }
  void TearDown() override { ini_Free(); }

  // Writes the text to a file in the temporary folder and loads it, so the test exercises the file
  // path and not just the parser.
  bool Load(const std::string& text) {
    WriteBytes(FFolder.Path("in.ini"), std::vector<uint8_t>(text.begin(), text.end()));
    return ini_LoadFromFile(FFolder.Path("in.ini"));
  }
  std::string Saved() {
    EXPECT_TRUE(ini_SaveToFile(FFolder.Path("out.ini")));
    return ReadText(FFolder.Path("out.ini"));
  }

  TTempDir FFolder;
};

TEST_F(IniFile, KeyWrittenToNewSectionStartsTheFileWithSpacedBrackets) {
  ASSERT_TRUE(ini_WriteKeyStr("Config", "Music", "0.5"));
  // Saved files use CR LF line ends and write section names inside brackets padded with spaces.
  EXPECT_EQ(Saved(), "[ Config ]\r\nMusic = 0.5\r\n");
}

TEST_F(IniFile, WritesSectionsWithOneEmptyLineBetweenAndNoneAfterTheLast) {
  ini_WriteKeyInt("Config", "Width", 1024);
  ini_WriteKeyBool("Config", "FullScreen", true);
  ini_WriteKeyStr("Player", "Name", "Ana Lúcia");
  ini_WriteKeyBool("Player", "Tutorial", false);
  // Rewriting Width changes only its value. It stays first in Config, and a negative number is
  // written with its sign.
  ini_WriteKeyInt("Config", "Width", -800);  // rewriting keeps the key's place
  EXPECT_EQ(Saved(),
            "[ Config ]\r\nWidth = -800\r\nFullScreen = TRUE\r\n"
            "\r\n"
            "[ Player ]\r\nName = Ana Lúcia\r\nTutorial = FALSE\r\n");
}

TEST_F(IniFile, ReadsLfAndCrLfLinesWithCommentsTrimmingAndLinesBeforeTheFirstSection) {
  for (const std::string eol : {"\n", "\r\n"}) {
    SCOPED_TRACE(eol == "\n" ? "LF" : "CR LF");
    // Spaces around names and values are trimmed. A line is split at its first "=". A line with no
    // "=" is a key with an empty value, and the file's last line may lack a line end.
    ASSERT_TRUE(Load("Orphan = lost" + eol +                 // before any section: ignored
                     "; a comment" + eol +                   //
                     eol +                                   //
                     "[  Sound  ]" + eol +                   //
                     "  Volume   =  0.75 " + eol +           //
                     "Path = a=b" + eol +                    // split at the first "="
                     ";Volume = 1" + eol +                   // commented out
                     "NoValue" + eol +                       //
                     "[Other]" + eol +                       //
                     "volume = 9"));                         // no final line end
    EXPECT_TRUE(ini_IsSection("Sound"));
    EXPECT_FALSE(ini_IsKey("Sound", "Orphan"));
    EXPECT_EQ(ini_ReadKeyStr("Sound", "Volume"), "0.75");
    EXPECT_EQ(ini_ReadKeyStr("Sound", "Path"), "a=b");
    EXPECT_TRUE(ini_IsKey("Sound", "NoValue"));
    EXPECT_EQ(ini_ReadKeyStr("Sound", "NoValue"), "");
    EXPECT_EQ(ini_ReadKeyStr("Other", "volume"), "9");
    // Names are case-sensitive.
    EXPECT_FALSE(ini_IsKey("Other", "Volume"));
    EXPECT_FALSE(ini_IsKey("sound", "Volume"));
    EXPECT_FALSE(ini_IsSection("sound"));
  }
}

TEST_F(IniFile, IntegerAndBooleanReadingRules) {
  // The integer rules are: trailing text (12abc), an empty value, an out-of-range value and a
  // missing key all read as 0, while a leading plus sign is accepted. Only "1" and "true" in any
  // case read as true.
  ASSERT_TRUE(Load("[S]\nn1 = 42\nn2 = -7\nn3 = 12abc\nn4 = \nn5 = 99999999999\nn6 = +3\n"
                   "b1 = 1\nb2 = true\nb3 = TrUe\nb4 = yes\nb5 = 0\nb6 = 2\nb7 = FALSE\n"));
  const std::vector<std::pair<std::string, int>> ints = {{"n1", 42}, {"n2", -7}, {"n3", 0}, {"n4", 0},
                                                         {"n5", 0},  {"n6", 3},  {"missing", 0}};
  for (const auto& [key, expected] : ints) EXPECT_EQ(ini_ReadKeyInt("S", key), expected) << key;
  const std::vector<std::pair<std::string, bool>> bools = {{"b1", true},  {"b2", true},  {"b3", true},
                                                           {"b4", false}, {"b5", false}, {"b6", false},
                                                           {"b7", false}, {"missing", false}};
  for (const auto& [key, expected] : bools) EXPECT_EQ(ini_ReadKeyBool("S", key), expected) << key;
}

TEST_F(IniFile, LoadedFileWrittenBackKeepsEverySectionAndKeyInOrder) {
  ASSERT_TRUE(Load("[A]\nx=1\ny = 2\n[B]\nz=3\n"));
  ini_WriteKeyStr("A", "w", "new");
  ini_WriteKeyStr("C", "v", "4");
  // New keys go to the end of their existing section, and a new section goes after all the loaded
  // ones.
  EXPECT_EQ(Saved(), "[ A ]\r\nx = 1\r\ny = 2\r\nw = new\r\n\r\n[ B ]\r\nz = 3\r\n\r\n[ C ]\r\nv = 4\r\n");
}

TEST_F(IniFile, RefusesTextThatWouldReadBackDifferently) {
  // A line break in a value would let a player name inject whole sections.
  EXPECT_FALSE(ini_WriteKeyStr("Player", "Name", "Eve\r\n[ Config ]\r\nWidth = 1"));
  EXPECT_FALSE(ini_WriteKeyStr("Player", "A=B", "1"));
  EXPECT_FALSE(ini_WriteKeyStr("Pla\nyer", "Name", "1"));
  EXPECT_FALSE(ini_IsSection("Player"));
  EXPECT_EQ(Saved(), "");
}

TEST_F(IniFile, MissingFileFailsAndLeavesNothingLoaded) {
  ini_WriteKeyStr("Old", "k", "v");
  // A failed load also drops what was held before it.
  EXPECT_FALSE(ini_LoadFromFile(FFolder.Path("absent.ini")));
  EXPECT_FALSE(ini_IsSection("Old"));
}

TEST_F(IniFile, SaveReplacesTheOldFileThroughATemporaryFileBesideIt) {
  const std::string target = FFolder.Path("config.ini");
  WriteBytes(target, {'o', 'l', 'd'});
  ini_WriteKeyStr("Config", "Music", "1");
  ASSERT_TRUE(ini_SaveToFile(target));
  EXPECT_EQ(ReadText(target), "[ Config ]\r\nMusic = 1\r\n");
  // Only the target remains: the temporary file was renamed over it.
  EXPECT_EQ(file_Find(FFolder.Root(), false), std::vector<std::string>{"config.ini"});
}

TEST_F(IniFile, FailedSaveKeepsThePreviousFile) {
  const std::string target = FFolder.Path("config.ini");
  WriteBytes(target, {'o', 'l', 'd'});
  // The temporary file cannot be created: a folder stands in its way.
  std::filesystem::create_directory(target + ".tmp");
  ini_WriteKeyStr("Config", "Music", "1");
  EXPECT_FALSE(ini_SaveToFile(target));
  EXPECT_EQ(ReadText(target), "old");
}

TEST(IniDocument, ParsingWhatWasWrittenGivesTheSameDocument) {
  bsl::TIniDocument document;
  // The parsed lines produce four sections. "[ ]" trims to a section with an empty name. "[a]b]"
  // loses only its outer brackets. "[[x]" opens a section. "[y = z", having no closing bracket, is
  // read as the key "[y" in it, and tabs around "key" and "value" are trimmed.
  document.Parse("junk\n[ ]\n=\n[a]b]\nk=v=w\n[[x]\n[y = z\n  key\t= \tvalue\t\r\n[Empty]\n");
  bsl::TIniDocument again;
  again.Parse(document.Serialize());
  EXPECT_EQ(again.Sections(), document.Sections());
  ASSERT_EQ(document.Sections().size(), 4u);
  EXPECT_EQ(document.Sections()[0].Name, "");
  EXPECT_EQ(document.Sections()[1].Name, "a]b");
  EXPECT_EQ(document.Sections()[2].Keys[0], (bsl::TIniDocument::TKey{"[y", "z"}));
  EXPECT_EQ(document.Sections()[2].Keys[1], (bsl::TIniDocument::TKey{"key", "value"}));
}

}  // namespace
