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

// Fills the options, or returns the text to show when the command line is wrong.
std::optional<std::string> ParseViewerOptions(int argc, char** argv, TViewerOptions& options);
// "swap", "pop" or "chain"; mmNone for anything else.
TMatchMode ParseMode(const std::string& name);
extern const char* const kViewerUsage;
