// The level report: the same levels and seeds give the same bytes whatever the thread count, its statistics, and
// its refusals.
#include "content_paths.h"
#include "tool_run.h"

#include "report_table.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string kLevelReport = ARDENTINE_LEVEL_REPORT;
// These are the three outputs each report run must produce.
const char* const kFiles[] = {"level_report.csv", "level_report.md", "level_report.png"};

TEST(LevelReport, TwoRunsOnTheSameLevelsGiveTheSameBytesWhateverTheThreads) {
  const TTempDir folder;
  // Only two copied levels are reported, so other files in the shipped levels folder do not enter
  // the comparison.
  std::filesystem::create_directory(folder.Path("levels"));
  for (const char* level : {"01.lvl", "02.lvl"})
    std::filesystem::copy_file(kDataFolder + "levels/" + level, folder.Path("levels/") + level);
  for (const auto& [output, threads] : {std::pair{"one", "1"}, std::pair{"two", "2"}}) {
    const TToolResult run = RunTool(kLevelReport, {"--data", kDataFolder, "--seeds", "2", "--threads", threads,
                                                   folder.Path("levels"), folder.Path(output)});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
  }
  for (const char* file : kFiles) {
    SCOPED_TRACE(file);
    const std::vector<uint8_t> one = ReadBytes(folder.Path("one/") + file);
    EXPECT_FALSE(one.empty());
    // Each output must be non-empty and identical between the one-thread and two-thread runs.
    EXPECT_EQ(one, ReadBytes(folder.Path("two/") + file));
  }
  const std::vector<uint8_t> csv = ReadBytes(folder.Path("one/level_report.csv"));
  const std::string text(csv.begin(), csv.end());
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "level,mode,games,wins,win_rate,moves_median,moves_p90,seconds_median,seconds_p90,score_median,gold_median,"
            "power_ups_mean");
  // Each row ends in a newline, so the count is the header plus 2 levels × 3 modes = 7.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 2 * 3) << "a row per level and mode";
  // This is level 2's chain row, with 2 in the games column.
  EXPECT_NE(text.find("\n2,chain,2,"), std::string::npos) << text;
}

TEST(LevelReport, AMissingFolderOrAFolderWithoutLevelsIsRefusedAndNothingIsWritten) {
  const TTempDir folder;
  std::filesystem::create_directory(folder.Path("empty"));
  const struct {
    std::string Levels, Message;
  } cases[] = {{folder.Path("nowhere"), "level_report: no such folder: " + folder.Path("nowhere") + "\n"},
               {folder.Path("empty"), "level_report: no .lvl files in " + folder.Path("empty") + "\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Levels);
    const TToolResult run = RunTool(kLevelReport, {"--data", kDataFolder, c.Levels, folder.Path("out")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Output, c.Message);
    // Neither refusal creates the output folder.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("out")));
  }
  // A bad --seeds gives exit 2, unlike the exit 1 refusals above. Only the start of the output is
  // compared, since more text may follow the message.
  const TToolResult zero = RunTool(kLevelReport, {"--seeds", "0", folder.Path("empty"), folder.Path("out")});
  EXPECT_EQ(zero.ExitCode, 2);
  EXPECT_EQ(zero.Output.rfind("level_report: --seeds takes a whole number from 1\n", 0), 0u) << zero.Output;
}

// The inputs are unsorted, so both functions order them first. For {4, 1, 3, 2} the middle pair 2
// and 3 averages to 2.5, and an empty list gives 0 for both.
TEST(LevelReport, MedianAndNinetiethPercentile) {
  const struct {
    std::vector<double> Values;
    double Median, P90;
  } cases[] = {
      {{}, 0, 0},
      {{7}, 7, 7},
      {{4, 1, 3, 2}, 2.5, 4},
      {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 5.5, 9},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Median(c.Values), c.Median);
    EXPECT_EQ(Percentile90(c.Values), c.P90);
  }
}

}  // namespace
