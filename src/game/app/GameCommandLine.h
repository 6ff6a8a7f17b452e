// The game's command line: a benchmark switch and the usage text.
#pragma once

#include <string>
#include <vector>

struct TGameCommandLine {
  bool FrameCap = true;  // "--no-frame-cap" draws as fast as it can (benchmarks)
  bool ShowUsage = false;
  std::string Error;     // an argument the game does not know
};

TGameCommandLine ParseGameCommandLine(const std::vector<std::string>& arguments);
std::string GameUsage();
