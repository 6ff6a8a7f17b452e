// Reading a tool's command line.
#include "common/tool_args.h"

#include <cstdio>

// The options are kept for lookup by exact name; least and most bound how many plain arguments
// Parse accepts once every word has been read.
TToolArgs::TToolArgs(std::string_view tool, std::string_view usage, std::vector<TToolOption> options, size_t least,
                     size_t most)
    : FTool(tool), FUsage(usage), FOptions(std::move(options)), FLeast(least), FMost(most) {}

// A linear search by exact name, so a form such as "--data=x" or an abbreviation is not found and
// is refused as an unknown option.
const TToolOption* TToolArgs::Find(std::string_view name) const {
  for (const TToolOption& option : FOptions)
    if (option.Name == name) return &option;
  return nullptr;
}

std::optional<int> TToolArgs::Parse(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--help" || word == "-h") {
      std::fputs(FUsage.c_str(), stdout);
      return 0;
    }
    // A word shorter than two characters, or one not starting with "-", is plain, so "-" and an
    // empty word are kept as plain arguments.
    if (word.size() < 2 || word[0] != '-') {
      FPlain.push_back(word);
      continue;
    }
    const TToolOption* option = Find(word);
    if (!option) return Refuse("unknown option " + word);
    // Counts the words after this one: with argc 3 and "--data" at i 1, one word remains, which is
    // enough for an option taking one value.
    if (static_cast<size_t>(argc - 1 - i) < option->Values)
      return Refuse(word + " needs " + std::to_string(option->Values) + (option->Values == 1 ? " value" : " values"));
    // operator[] creates the entry, so Has is true even for an option with no values, and a
    // repeated option replaces its earlier values.
    std::vector<std::string>& values = FGiven[word];
    values.assign(argv + i + 1, argv + i + 1 + option->Values);
    // Skips the consumed values so they are never read as options or plain arguments, even when
    // they start with "-".
    i += static_cast<int>(option->Values);
  }
  if (FPlain.size() < FLeast) return Refuse("too few arguments");
  // FPlain[FMost] is the first argument past the allowed count.
  if (FPlain.size() > FMost) return Refuse("unexpected argument " + FPlain[FMost]);
  return std::nullopt;
}

const std::vector<std::string>& TToolArgs::Values(std::string_view option) const {
  // Static, so the reference returned for an absent option stays valid after the call.
  static const std::vector<std::string> kNone;
  const auto given = FGiven.find(std::string(option));
  return given == FGiven.end() ? kNone : given->second;
}

std::string TToolArgs::Value(std::string_view option, std::string_view fallback) const {
  const std::vector<std::string>& values = Values(option);
  // An option that takes no values also yields the fallback.
  return values.empty() ? std::string(fallback) : values.front();
}

int TToolArgs::Refuse(const std::string& message) const {
  std::fprintf(stderr, "%s: %s\n%s", FTool.c_str(), message.c_str(), FUsage.c_str());
  return 2;
}

std::optional<int> TToolArgs::ReadCompileCommand(bool& compile, std::string& input, std::string& output) const {
  // Assumes at least one plain argument, which a least of 1 or more in the constructor guarantees.
  const std::string& command = FPlain[0];
  input = FPlain.size() > 1 ? FPlain[1] : "";
  output = FPlain.size() > 2 ? FPlain[2] : "";
  if (command != "compile" && command != "decompile") return Refuse("unknown command " + command);
  compile = command == "compile";
  if (compile && output.empty()) return Refuse("compile needs an OUTPUT");
  return std::nullopt;
}
