// Every tool's command line as a user meets it: --help prints the usage and succeeds, an unknown option is
// refused with the usage on standard error, and neither writes a file.
#include "content_paths.h"
#include "tool_run.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

struct TTool {
  std::string Name;
  std::string Program;
};

const std::vector<TTool> kTools = {
    {"atlas_builder", kAtlasBuilder},
    {"board_viewer", ARDENTINE_BOARD_VIEWER},
    {"font_baker", ARDENTINE_FONT_BAKER},
    {"gui_compiler", ARDENTINE_GUI_COMPILER},
    {"gui_viewer", ARDENTINE_GUI_VIEWER},
    {"lang_check", ARDENTINE_LANG_CHECK},
    {"level_compiler", ARDENTINE_LEVEL_COMPILER},
    {"level_report", ARDENTINE_LEVEL_REPORT},
    {"particle_compiler", ARDENTINE_PARTICLE_COMPILER},
    {"sfx_synth", ARDENTINE_SFX_SYNTH},
    {"skin_builder", ARDENTINE_SKIN_BUILDER},
    {"tutorial_recorder", ARDENTINE_TUTORIAL_RECORDER},
    {"wall_painter", ARDENTINE_WALL_PAINTER},
};

// Runs the tool in the folder, keeping only the stream asked for.
TToolResult RunIn(const TTempDir& folder, const TTool& tool, const std::string& argument, bool standardError) {
  const std::string streams = standardError ? " 2>&1 >/dev/null" : " 2>/dev/null";
  return RunTool("sh", {"-c", "cd \"$1\" && exec \"$2\" \"$3\"" + streams, "sh", folder.Path(""), tool.Program,
                        argument});
}

bool Empty(const TTempDir& folder) { return std::filesystem::is_empty(folder.Path("")); }

TEST(ToolCommandLines, HelpPrintsTheUsageAndUnknownOptionsAreRefused) {
  for (const TTool& tool : kTools) {
    SCOPED_TRACE(tool.Name);
    const TTempDir folder;
    const TToolResult help = RunIn(folder, tool, "--help", false);
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_EQ(help.Output.rfind("usage: " + tool.Name + " ", 0), 0u) << help.Output;

    const TToolResult unknown = RunIn(folder, tool, "--no-such-option", true);
    EXPECT_EQ(unknown.ExitCode, 2);
    EXPECT_EQ(unknown.Output.rfind(tool.Name + ": unknown option --no-such-option\nusage: " + tool.Name + " ", 0), 0u)
        << unknown.Output;
    EXPECT_TRUE(RunIn(folder, tool, "--no-such-option", false).Output.empty()) << "the refusal goes to stderr";
    EXPECT_TRUE(Empty(folder)) << "nothing is written";
  }
}

// The viewer's log goes to the temporary folder, never to the folder it is started in.
TEST(ToolCommandLines, BoardViewerKeepsItsLogOutOfTheCurrentFolder) {
  const TTempDir folder;
  std::filesystem::create_directory(folder.Path("tmp"));
  // The OpenGL driver's own allocations at exit are not the viewer's; the game's end-to-end runs skip them too.
  const std::string script =
      "cd \"$1\" && TMPDIR=\"$1/tmp\" ASAN_OPTIONS=detect_leaks=0 exec \"$2\" \"$3\" --screenshot shot.png --frames 2";
  const TToolResult run =
      RunTool("sh", {"-c", script, "sh", folder.Path(""), ARDENTINE_BOARD_VIEWER, kDataFolder + "levels/01.lvl"});
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path("")))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"shot.png", "tmp"}));
  const std::vector<uint8_t> log = ReadBytes(folder.Path("tmp/board_viewer-log.txt"));
  EXPECT_NE(std::string(log.begin(), log.end()).find("Particle effects: "), std::string::npos);
}

}  // namespace
