// The level compiler as its users meet it: malformed sources refused with their line and column, every cell
// word carried through a compile, a decompile and a second compile, and damaged level files refused.
#include "level_support.h"
#include "tool_run.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Wrote tells whether t.lvl exists after this run.
struct TCompileRun {
  TToolResult Result;
  bool Wrote = false;
};

// The source is written in binary mode, so no newlines are translated. Any old t.lvl is removed
// first, so Wrote reflects this run alone; each call reuses the same two file names.
TCompileRun Compile(const TTempDir& folder, const std::string& source) {
  std::ofstream(folder.Path("t.level"), std::ios::binary) << source;
  std::remove(folder.Path("t.lvl").c_str());
  TCompileRun run;
  run.Result =
      RunTool(kLevelCompiler, {"compile", "--data", kDataFolder, folder.Path("t.level"), folder.Path("t.lvl")});
  run.Wrote = file_Exists(folder.Path("t.lvl"));
  return run;
}

struct TBadSource {
  const char* What;
  const char* Source;
  const char* Where;    // after the file name: line, and the column of the word at fault
  const char* Message;  // part of the message
};

// Where gives the line, then the column of the word at fault when there is one. In "  . Z ." the Z
// is column 5, so ":3:5: ". Faults of a whole row or setting, like ragged rows, give only the
// line.
const TBadSource kBadSources[] = {
    {"unknown character", "kinds 1 2 3\nboard\n  . Z .\n", ":3:5: ", "'Z' is neither built in nor in the legend"},
    {"cells run together", "kinds 1 2 3\nboard\n  ..\n", ":3:3: ", "single characters separated by blanks"},
    {"ragged rows", "kinds 1 2 3\nboard\n  . . .\n  . .\n", ":4: ", "this row has 2 cells, the first has 3"},
    {"unknown setting", "kinds 1 2 3\ncolour red\nboard\n  .\n", ":2:1: ", "unknown setting \"colour\""},
    {"setting twice", "time 5\nkinds 1 2 3\ntime 6\nboard\n  .\n", ":3:1: ", "given twice (first on line 1)"},
    {"not a number", "kinds 1 2 3\ntime soon\nboard\n  .\n", ":2:6: ", "\"soon\" is not a whole number"},
    {"too few kinds", "kinds 1 2 2\nboard\n  .\n", ":1: ", "at least three different token kinds"},
    {"kind without picture", "kinds 1 2 99\nboard\n  .\n", ":1: ", "no picture \"token99\""},
    {"no kinds", "time 5\nboard\n  .\n", ":3: ", "no \"kinds\" setting"},
    {"no board", "kinds 1 2 3\n", ":1: ", "no \"board\" grid"},
    {"legend after board", "kinds 1 2 3\nboard\n  .\nlegend\n", ":4:1: ", "\"legend\" comes once, before \"board\""},
    {"unknown cell word", "kinds 1 2 3\nlegend\n  A  crystal\nboard\n  A\n", ":3:6: ", "unknown cell word \"crystal\""},
    {"built-in redefined", "kinds 1 2 3\nlegend\n  x  rock\nboard\n  x\n", ":3:3: ", "'x' is a built-in character"},
    {"unused legend entry", "kinds 1 2 3\nlegend\n  A  rock\nboard\n  .\n", ":3: ", "'A' is never used"},
    {"hole with a rock", "kinds 1 2 3\nlegend\n  A  hole rock\nboard\n  A\n", ":3:6: ", "a hole holds nothing else"},
    {"two objects", "kinds 1 2 3\nlegend\n  A  rock box\nboard\n  A\n", ":3:11: ", "one cell holds one object"},
    {"prison without token", "kinds 1 2 3\nlegend\n  A  rock prison ice1\nboard\n  A\n", ":3:6: ",
     "a prison needs a token"},
    {"prison without picture", "kinds 1 2 3\nlegend\n  A  token 1 prison ice9\nboard\n  . A\n", ":5:5: ",
     "no picture \"ice9\""},
    {"token of another kind", "kinds 1 2 3\nboard\n  . 7 .\n", ":3:5: ", "token kind 7 is not among the level's kinds"},
    {"key without padlock", "kinds 1 2 3\nlegend\n  K  key 1\nboard\n  . K .\n", ":5:5: ", "key 1 has no padlock 1"},
    {"padlock without key", "kinds 1 2 3\nlegend\n  P  padlock 2\nboard\n  . . P\n", ":5:7: ",
     "padlock 2 has no key 2"},
    {"region without padlock", "kinds 1 2 3\nlegend\n  L  region 3\nboard\n  . .\n  L .\n", ":6:3: ",
     "region 3 has no padlock 3, so it never opens"},
    {"key locked in its own region", "kinds 1 2 3\nlegend\n  K  region 1 key 1\n  P  padlock 1\nboard\n  K P\n",
     ":6:3: ", "key 1 can never leave region 1"},
    {"keys locking each other in",
     "kinds 1 2 3\nlegend\n  K  region 2 key 1\n  J  region 1 key 2\n  P  padlock 1\n  Q  padlock 2\nboard\n"
     "  K J P Q\n",
     ":8:3: ", "key 1 can never leave region 2"},
    {"chest twice", "kinds 1 2 3\nlegend\n  H  chest 1 gold 100\nboard\n  H . H\n", ":5:7: ",
     "chest 1 is already on line 5"},
    {"chest on a token", "kinds 1 2 3\nlegend\n  H  token 1 chest 2 gold 100\nboard\n  H\n", ":3:6: ",
     "chest 2 stands on the cell"},
    {"late chest off the top", "kinds 1 2 3\nlegend\n  N  chest 4 food 10\nboard\n  . . .\n  . N .\n", ":6:5: ",
     "must be the top cell of its column"},
    {"more ice asked than held", "kinds 1 2 3\nbreak ice 3\nboard\n  i . .\n", ":2: ",
     "break ice 3 but the board holds only 1"},
    {"background without picture", "background forest\nkinds 1 2 3\nboard\n  . . .\n", ":1: ",
     "no picture images/backgrounds/forest.jpg"},
};

// rfind(…, 0) == 0 tests that the output begins with the source path and Where. The message itself
// need only appear somewhere in the output.
TEST(LevelCompiler, RefusesMalformedSourcesWithTheirLine) {
  TTempDir folder;
  for (const TBadSource& bad : kBadSources) {
    SCOPED_TRACE(bad.What);
    const TCompileRun run = Compile(folder, bad.Source);
    EXPECT_EQ(run.Result.ExitCode, 1);
    EXPECT_FALSE(run.Wrote);
    EXPECT_EQ(run.Result.Output.rfind(folder.Path("t.level") + bad.Where, 0), 0u) << run.Result.Output;
    EXPECT_NE(run.Result.Output.find(bad.Message), std::string::npos) << run.Result.Output;
  }
}

// Every setting and cell word, in a level the shipped ones do not cover.
constexpr const char* kEverything = R"(# every word
type        chain
background  bk1
cell        50 50
offset      100 120
time        75
kinds       1 2 3 4 4
collect     5 6 7
break       ice 1 chain 1 box 1 rock 1
flags       dark gift
padding     9
seed        42

legend
  A  token 2/3
  B  region 2 token 1 prison chain2
  D  padlock 2
  E  key 2
  F  chest 3 armory 250
  G  chest 5 food 40 token 4
  H  empty-at-start metal

board
  G . . . .
  E 1 i c .
  r x b F D
  A g H _ B
)";

TEST(LevelCompiler, EveryWordSurvivesCompileDecompileCompile) {
  TTempDir folder;
  const TCompileRun first = Compile(folder, kEverything);
  ASSERT_EQ(first.Result.ExitCode, 0) << first.Result.Output;
  const TToolResult text = RunTool(kLevelCompiler, {"decompile", "--data", kDataFolder, folder.Path("t.lvl")});
  ASSERT_EQ(text.ExitCode, 0) << text.Output;
  // Each expected line includes the column padding and the trailing newline, so layout is checked
  // as well as content.
  for (const char* expected :
       {"type        chain\n", "offset      100 120\n", "time        75\n", "kinds       1 2 3 4 4\n",
        "collect     5 6 7\n", "break       ice 1 chain 1 box 1 rock 1\n", "flags       dark gift\n",
        "padding     9\n", "token 2/3\n", "region 2 token 1 prison chain2\n", "padlock 2\n", "key 2\n",
        "chest 3 armory 250\n", "chest 5 food 40\n", "empty-at-start metal\n"})
    EXPECT_NE(text.Output.find(expected), std::string::npos) << expected << "\n" << text.Output;
  // The drawn kinds are now written out, and the board keeps its shape.
  EXPECT_EQ(text.Output.find('?'), std::string::npos);
  EXPECT_NE(text.Output.find("\n  r x b "), std::string::npos) << text.Output;

  // The first build's bytes are read now, because the next Compile removes t.lvl before writing it
  // again.
  const std::vector<uint8_t> compiled = ReadBytes(folder.Path("t.lvl"));
  const TCompileRun second = Compile(folder, text.Output);
  ASSERT_EQ(second.Result.ExitCode, 0) << second.Result.Output;
  // The second compile must match the first byte for byte, so nothing is lost or altered on the
  // way through the text.
  EXPECT_EQ(ReadBytes(folder.Path("t.lvl")), compiled);
}

TEST(LevelCompiler, DecompileRefusesDamagedFiles) {
  TTempDir folder;
  std::vector<uint8_t> bytes = ReadBytes(BuiltLevel(1));
  // Requiring more than 100 bytes makes sure the halved file is still a substantial, damaged file.
  ASSERT_GT(bytes.size(), 100u);
  bytes.resize(bytes.size() / 2);
  std::ofstream(folder.Path("cut.lvl"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                 static_cast<std::streamsize>(bytes.size()));
  const TToolResult result =
      RunTool(kLevelCompiler, {"decompile", "--data", kDataFolder, folder.Path("cut.lvl"), folder.Path("cut.level")});
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Output.find(folder.Path("cut.lvl")), std::string::npos) << result.Output;
  EXPECT_FALSE(file_Exists(folder.Path("cut.level")));
}

}  // namespace
