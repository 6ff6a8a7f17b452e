// Reading the levels and the atlas, and playing the report's games on worker threads.
#include "report_games.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlStream.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Every digit of the stem is kept, wherever it stands, so "level07b3" gives "073", which is level
// 73. No digits gives 0, and so does a run of more than six digits, which keeps std::stoi inside
// int range; the caller rejects any 0.
int32_t NumberOf(const std::string& stem) {
  std::string digits;
  for (const char c : stem)
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) digits += c;
  return digits.empty() || digits.size() > 6 ? 0 : std::stoi(digits);
}

}  // namespace

// Subfolders and files with any other extension are skipped. Each level's bytes are read whole
// here, so the games later need no file access.
std::vector<TReportLevel> ReadReportLevels(const std::string& folder) {
  if (!fs::is_directory(folder)) throw std::runtime_error("no such folder: " + folder);
  std::vector<TReportLevel> levels;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".lvl") continue;
    const int32_t number = NumberOf(entry.path().stem().string());
    // A name with no usable number, such as "00.lvl" or "intro.lvl", stops the whole read rather
    // than being skipped.
    if (number <= 0) throw std::runtime_error("no level number in the file name: " + entry.path().string());
    levels.push_back({number, entry.path().string(), JWLLoadFile(entry.path().string())});
  }
  if (levels.empty()) throw std::runtime_error("no .lvl files in " + folder);
  // The folder's listing order is unspecified, so the sort by number, then by name, makes the
  // level order and any duplicate message the same on every run.
  std::sort(levels.begin(), levels.end(), [](const TReportLevel& a, const TReportLevel& b) {
    return a.Number != b.Number ? a.Number < b.Number : a.FileName < b.FileName;
  });
  // After the sort, equal numbers sit side by side. For example, "7.lvl" and "07.lvl" both give 7,
  // and the error names both files.
  for (size_t i = 1; i < levels.size(); ++i)
    if (levels[i].Number == levels[i - 1].Number)
      throw std::runtime_error("two files for level " + std::to_string(levels[i].Number) + ": " +
                               levels[i - 1].FileName + ", " + levels[i].FileName);
  return levels;
}

void LoadReportAtlas(TJWLImageList& images, const std::string& dataFolder) {
  const fs::path atlas = fs::path(dataFolder) / "images" / "gameobjects.jwlimg";
  if (!fs::is_regular_file(atlas)) throw std::runtime_error("no board atlas: " + atlas.string());
  images.LoadImage(atlas.string(), "gameobjects");
}

// The game list and the parallel list of level pointers are fully built before any thread starts,
// so each index is fixed. A worker writes only the Game of the index it took, and the output order
// is level, mode, then seed, whatever the thread count.
std::vector<TReportGame> PlayReportGames(const std::vector<TReportLevel>& levels, const TReportPlan& plan,
                                         TJWLImageList& images) {
  std::vector<TReportGame> games;
  std::vector<const TReportLevel*> sources;
  for (const TReportLevel& level : levels)
    for (const TMatchMode mode : plan.Modes)
      for (int32_t seed = 1; seed <= plan.Seeds; ++seed) {
        // A Seeds value of 0 or less adds no games.
        games.push_back({level.Number, mode, static_cast<uint64_t>(seed), {}});
        sources.push_back(&level);
      }
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  const auto work = [&] {
    try {
      // next++ is an atomic fetch-and-add, so no two workers ever get the same index. Checking
      // failed lets the other workers stop early after the first error.
      for (size_t i = next++; i < games.size() && !failed; i = next++) {
        TBotSettings settings = plan.Settings;
        settings.Mode = games[i].Mode;
        // A fresh bot is made for every game, so the only thing games share is the image list.
        TBotPlayer bot(images, settings);
        games[i].Game = bot.Play(sources[i]->Bytes, games[i].Seed);
      }
    } catch (...) {
      // exchange lets only the first failing thread store its exception. failure is read only
      // after every thread has been joined.
      if (!failed.exchange(true)) failure = std::current_exception();
    }
  };
  std::vector<std::jthread> workers;
  // For example, Threads 8 with 3 games gives 3 threads, and Threads 0 gives 1. With no games the
  // upper bound is still 1, which avoids an invalid clamp range.
  const int32_t threads = std::clamp(plan.Threads, 1, std::max<int32_t>(1, static_cast<int32_t>(games.size())));
  for (int32_t t = 0; t < threads; ++t) workers.emplace_back(work);
  // Destroying the jthreads joins them, so every game result and any stored failure is complete
  // before it is read.
  workers.clear();
  if (failure) std::rethrow_exception(failure);
  return games;
}
