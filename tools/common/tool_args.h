// The command line of a content or developer tool: options (each with a fixed number of values) and plain
// arguments. Every tool answers --help with its usage on standard output and exit status 0, and refuses
// an unknown option, a missing value or a wrong number of arguments with the usage on standard error and
// exit status 2.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TToolOption {
  std::string_view Name;  // "--data"
  size_t Values = 0;      // words that follow it
};

class TToolArgs {
 public:
  // The usage text ends with a line end; plain arguments number least .. most.
  TToolArgs(std::string_view tool, std::string_view usage, std::vector<TToolOption> options, size_t least,
            size_t most);

  // Reads the command line; the exit status when the tool stops here (--help or a refusal), else nothing.
  // A lone "-" is a plain argument; any other word starting with "-" is an option.
  std::optional<int> Parse(int argc, char** argv);

  const std::vector<std::string>& Plain() const { return FPlain; }
  bool Has(std::string_view option) const { return FGiven.count(std::string(option)) != 0; }
  // The values of the option's last occurrence; empty when it was not given.
  const std::vector<std::string>& Values(std::string_view option) const;
  // The option's one value, or the fallback when it was not given.
  std::string Value(std::string_view option, std::string_view fallback = {}) const;

  // For faults a tool finds in the values itself: the message and the usage on standard error; returns 2.
  int Refuse(const std::string& message) const;
  // The plain arguments of a two-way compiler: "compile INPUT OUTPUT" or "decompile INPUT [OUTPUT]"; the exit
  // status of a refusal when they are neither.
  std::optional<int> ReadCompileCommand(bool& compile, std::string& input, std::string& output) const;

 private:
  const TToolOption* Find(std::string_view name) const;

  std::string FTool;
  std::string FUsage;
  std::vector<TToolOption> FOptions;
  size_t FLeast, FMost;
  std::vector<std::string> FPlain;
  std::map<std::string, std::vector<std::string>> FGiven;
};
