// The board viewer's command line.
#pragma once

#include "game/match3/Match3Types.h"

#include <cstdint>
#include <optional>
#include <string>

struct TViewerOptions {
  std::string Level;
  TMatchMode Mode = mmSwap;
  uint64_t Seed = 1;
  std::string DataFolder;  // empty: "data/" beside the program
  std::string Screenshot;  // empty: play in a window
  int32_t Frames = 120;
};

// Fills the options; the exit status when the viewer stops here (--help, or a wrong command line).
std::optional<int> ParseViewerOptions(int argc, char** argv, TViewerOptions& options);
