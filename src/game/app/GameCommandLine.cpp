// Reading the game's command line.
#include "game/app/GameCommandLine.h"

TGameCommandLine ParseGameCommandLine(const std::vector<std::string>& arguments) {
  TGameCommandLine line;
  for (const std::string& argument : arguments) {
    if (argument == "--no-frame-cap") {
      line.FrameCap = false;
    } else if (argument == "--help" || argument == "-h") {
      line.ShowUsage = true;
    } else {
      // Parsing stops at the first unknown argument: options before it keep their values, later
      // ones are never read, and Error names only that first unknown one.
      line.Error = "Unknown option: " + argument;
      return line;
    }
  }
  return line;
}

std::string GameUsage() {
  return "Usage: ardentine [--no-frame-cap]\n"
         "  --no-frame-cap  draw frames as fast as possible instead of at the display's rate (benchmarks)\n";
}
