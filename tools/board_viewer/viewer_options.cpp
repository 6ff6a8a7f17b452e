// Reading the board viewer's command line.
#include "viewer_options.h"

#include "common/tool_args.h"

#include <charconv>
#include <string_view>

namespace {

// Handed to TToolArgs together with the program name and the table of options that each take one
// value.
constexpr const char* kUsage =
    "usage: board_viewer LEVEL.lvl [--mode swap|pop|chain] [--seed N] [--data DIR]\n"
    "                    [--screenshot FILE.png --frames N]\n"
    "In the window: keys 1, 2, 3 restart the level in swap, pop or chain mode; keys 4 to 7 charge the\n"
    "power-up meter (bottom left) for the axe, the bomb, the arrow or the spiked bomb: a click on the meter\n"
    "arms it, a click on a cell uses it; F12 saves the frame as board_viewer.png; Escape quits. The log goes\n"
    "to board_viewer-log.txt in the temporary folder.\n";

template <class T>
bool ParseNumber(std::string_view text, T& value) {
  // std::from_chars accepts no leading spaces or '+', and no '-' for an unsigned type such as the
  // seed.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Succeeds only when the whole text was read without error: "12x" stops at 'x', an empty text is
  // an invalid argument, and a number too large for T is out of range, so all three fail.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<int> ParseViewerOptions(int argc, char** argv, TViewerOptions& options) {
  TToolArgs args("board_viewer", kUsage,
                 {{"--mode", 1}, {"--seed", 1}, {"--frames", 1}, {"--screenshot", 1}, {"--data", 1}}, 1, 1);
  // A status from Parse ends parsing at once; the caller exits with it.
  if (const auto status = args.Parse(argc, argv)) return status;
  options.Level = args.Plain()[0];
  if (args.Has("--mode")) {
    // The mode word is looked up in kMatchModeWords; a word not found gives no value and is
    // refused below.
    const std::optional<TMatchMode> mode = EnumFromWord(kMatchModeWords, args.Value("--mode"));
    if (!mode) return args.Refuse("unknown mode " + args.Value("--mode"));
    options.Mode = *mode;
  }
  if (args.Has("--seed") && !ParseNumber(args.Value("--seed"), options.Seed))
    return args.Refuse("bad seed " + args.Value("--seed"));
  // "0" parses as a number but is still refused: at least one frame is required.
  if (args.Has("--frames") && (!ParseNumber(args.Value("--frames"), options.Frames) || options.Frames < 1))
    return args.Refuse("bad frame count " + args.Value("--frames"));
  options.Screenshot = args.Value("--screenshot");
  options.DataFolder = args.Value("--data");
  // A trailing slash is added so file names can be appended directly, e.g. "assets" becomes
  // "assets/"; an empty folder stays empty, keeping its default meaning.
  if (!options.DataFolder.empty() && options.DataFolder.back() != '/') options.DataFolder += '/';
  return std::nullopt;
}
