// The level designers' difficulty report: the bot plays every level of a folder in the three play modes over N
// seeds, and the table of what it took (win rate, moves, game time, score, gold, power-ups) is written as CSV and
// Markdown with a plot of the difficulty curve. The same levels and seeds give the same bytes, whatever the
// number of threads.
#include "report_games.h"
#include "report_plot.h"
#include "report_table.h"

#include "common/tool_args.h"

#include "engine/graphics/jwlImageList.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// This is the usage text handed to TToolArgs. The defaults it lists are the strings main passes to
// args.Value.
constexpr const char* kUsage =
    "usage: level_report [options] LEVELS OUTPUT\n"
    "  plays every LEVELS/*.lvl in swap, pop and chain mode with the bot and writes OUTPUT/level_report.csv,\n"
    "  OUTPUT/level_report.md and OUTPUT/level_report.png (win rate and median moves by level)\n"
    "  --data DATA      data folder holding images/gameobjects.jwlimg (default: the parent of LEVELS)\n"
    "  --seeds N        games per level and mode, seeds 1..N (default 20)\n"
    "  --threads N      worker threads (default: the hardware threads)\n"
    "  --relaxed        relaxed play, ended by the move cap (default: timed play, ended by the level's time)\n"
    "  --move-cap N     moves after which a relaxed game counts as lost (default 200)\n"
    "  --fps N          game frames per second of game time (default 10)\n"
    "  --verbose        every move of every game with the bot's reason, on standard output\n";

// A whole number from min to max, or nothing.
std::optional<int32_t> Whole(const std::string& text, int32_t min, int32_t max) {
  // stol throws on a non-number or on overflow, and both cases become nullopt. A leftover
  // character, such as in "12abc", or a value outside min..max also gives nullopt, so "0" for a
  // minimum of 1 is refused.
  try {
    size_t used = 0;
    const long value = std::stol(text, &used);
    if (used != text.size() || value < min || value > max) return std::nullopt;
    return static_cast<int32_t>(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void WriteText(const fs::path& file, const std::string& text) {
  // Binary mode writes the text's newlines unchanged.
  std::ofstream out(file, std::ios::binary);
  out << text;
  // A failed write becomes an exception, which main reports and turns into exit code 1.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// This builds the paragraph describing how the games were played, which ReportMarkdown receives
// with the rows.
std::string Settings(const TReportPlan& plan, int32_t fps) {
  std::string text = "Bot games: seeds 1 to " + std::to_string(plan.Seeds) + " per level and mode, ";
  text += plan.Settings.Timed ? "timed play (the level's time limit)"
                              : "relaxed play (a game not won in " + std::to_string(plan.Settings.MoveCap) +
                                    " moves counts as lost)";
  text += ", " + std::to_string(fps) + " frames per second of game time; the bot's profile owns every tool. "
          "Moves and seconds count every game, won or lost.";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly two plain words, LEVELS and OUTPUT, are taken. Four of the options take one value
  // each, and the other two are switches.
  TToolArgs args("level_report", kUsage,
                 {{"--data", 1}, {"--seeds", 1}, {"--threads", 1}, {"--relaxed", 0}, {"--move-cap", 1}, {"--fps", 1},
                  {"--verbose", 0}},
                 2, 2);
  if (const auto status = args.Parse(argc, argv)) return *status;
  const std::string levelsFolder = args.Plain()[0];
  const fs::path output = args.Plain()[1];

  TReportPlan plan;
  // hardware_concurrency may return 0, so the default thread count is held at 1 or more.
  const int32_t hardware = std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
  // Each option falls back to its default as text and goes through the same range check as a value
  // given on the command line.
  const auto seeds = Whole(args.Value("--seeds", "20"), 1, 100000);
  const auto threads = Whole(args.Value("--threads", std::to_string(hardware)), 1, 1024);
  const auto cap = Whole(args.Value("--move-cap", "200"), 1, 1000000);
  const auto fps = Whole(args.Value("--fps", "10"), 1, 1000);
  if (!seeds) return args.Refuse("--seeds takes a whole number from 1");
  if (!threads) return args.Refuse("--threads takes a whole number from 1 to 1024");
  if (!cap) return args.Refuse("--move-cap takes a whole number from 1");
  if (!fps) return args.Refuse("--fps takes a whole number from 1 to 1000");
  plan.Seeds = *seeds;
  plan.Threads = *threads;
  plan.Settings.Timed = !args.Has("--relaxed");
  plan.Settings.MoveCap = *cap;
  // Frame time is the reciprocal of fps. For example, 10 frames per second gives 0.1 seconds of
  // game time per frame.
  plan.Settings.FrameTime = 1.0f / static_cast<float>(*fps);
  plan.Settings.Trace = args.Has("--verbose");
  // By default the data folder is LEVELS with ".." appended, the folder that holds LEVELS.
  const std::string data = args.Value("--data", (fs::path(levelsFolder).lexically_normal() / "..").string());

  // Any exception from reading, playing or writing is printed with the tool's name and ends the
  // run with exit code 1.
  try {
    const std::vector<TReportLevel> levels = ReadReportLevels(levelsFolder);
    TJWLImageList images;
    LoadReportAtlas(images, data);
    const std::vector<TReportGame> games = PlayReportGames(levels, plan, images);
    // The traces are printed only after every game has finished, in the order of the games vector,
    // so output from worker threads never interleaves.
    if (plan.Settings.Trace)
      for (const TReportGame& g : games) {
        std::printf("level %d, %s mode, seed %llu: %s after %d moves, %.1f s\n", g.Level, ModeName(g.Mode),
                    static_cast<unsigned long long>(g.Seed), EndName(g.Game.End), g.Game.Moves,
                    static_cast<double>(g.Game.Seconds));
        for (const std::string& line : g.Game.Trace) std::printf("  %s\n", line.c_str());
      }
    const std::vector<TReportRow> rows = SummariseGames(games);
    // The output folder is created, if needed, before the three files are written into it.
    fs::create_directories(output);
    WriteText(output / "level_report.csv", ReportCsv(rows));
    WriteText(output / "level_report.md", ReportMarkdown(rows, Settings(plan, *fps)));
    WriteReportPlot(rows, (output / "level_report.png").string());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "level_report: %s\n", error.what());
    return 1;
  }
  return 0;
}
