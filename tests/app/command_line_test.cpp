// The game's command line.
#include "game/app/GameCommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, KnowsItsSwitchesAndRefusesOthers) {
  struct TCase {
    std::vector<std::string> Arguments;
    bool FrameCap, ShowUsage;
    std::string Error;
  };
  // Any argument that is not a known switch, a bare file name included, yields "Unknown option: "
  // followed by that argument; with no arguments, the frame cap stays on.
  const TCase cases[] = {
      {{}, true, false, ""},
      {{"--no-frame-cap"}, false, false, ""},
      {{"--help"}, true, true, ""},
      {{"--no-frame-cap", "--fast"}, false, false, "Unknown option: --fast"},
      {{"level.lvl"}, true, false, "Unknown option: level.lvl"},
  };
  for (const TCase& c : cases) {
    const TGameCommandLine line = ParseGameCommandLine(c.Arguments);
    EXPECT_EQ(line.FrameCap, c.FrameCap);
    EXPECT_EQ(line.ShowUsage, c.ShowUsage);
    EXPECT_EQ(line.Error, c.Error);
  }
  EXPECT_NE(GameUsage().find("--no-frame-cap"), std::string::npos);
}

}  // namespace
