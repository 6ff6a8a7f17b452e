// Reading the board viewer's command line.
#include "viewer_options.h"

#include <charconv>
#include <string_view>

const char* const kViewerUsage =
    "usage: board_viewer LEVEL.lvl [--mode swap|pop|chain] [--seed N] [--data DIR]\n"
    "                    [--screenshot FILE.png --frames N]\n"
    "In the window: keys 1, 2, 3 restart the level in swap, pop or chain mode; F12 saves the frame as\n"
    "board_viewer.png; Escape quits.\n";

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

TMatchMode ParseMode(const std::string& name) {
  if (name == "swap") return mmSwap;
  if (name == "pop") return mmPop;
  if (name == "chain") return mmChain;
  return mmNone;
}

std::optional<std::string> ParseViewerOptions(int argc, char** argv, TViewerOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--mode" && hasValue) {
      options.Mode = ParseMode(argv[++i]);
      if (options.Mode == mmNone) return std::string("unknown mode ") + argv[i];
    } else if (arg == "--seed" && hasValue) {
      if (!ParseNumber(argv[++i], options.Seed)) return std::string("bad seed ") + argv[i];
    } else if (arg == "--frames" && hasValue) {
      if (!ParseNumber(argv[++i], options.Frames) || options.Frames < 1) return std::string("bad frame count ") + argv[i];
    } else if (arg == "--screenshot" && hasValue) {
      options.Screenshot = argv[++i];
    } else if (arg == "--data" && hasValue) {
      options.DataFolder = argv[++i];
      if (!options.DataFolder.empty() && options.DataFolder.back() != '/') options.DataFolder += '/';
    } else if (!arg.starts_with("--") && options.Level.empty()) {
      options.Level = arg;
    } else {
      return "unexpected argument " + arg;
    }
  }
  if (options.Level.empty()) return std::string("no level file given");
  return std::nullopt;
}
