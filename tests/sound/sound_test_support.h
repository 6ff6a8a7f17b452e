// Shared set-up of the sound tests: a device (null or loopback), a log in a temp folder, and readings
// of what the mixer produces.
#pragma once

#include "sound/media_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sound_test {

// Opens the device snd_Init picks (the null driver under ctest) and a log file; frees both after.
class TSoundTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string LogText() const;
  std::string WriteSine(const std::string& name, const TSine& sine) const;

  TTempFolder FTemp;
};

// Same, with the loopback device so that the mix can be rendered and measured.
class TLoopbackTest : public TSoundTest {
 protected:
  static constexpr int kRate = 44100;
  void SetUp() override;
};

struct TPeaks {
  float Left = 0;
  float Right = 0;
};

// Renders `seconds` of the loopback mix in small steps, leaving stream workers time to refill,
// and returns the largest sample of each channel.
TPeaks RenderPeaks(double seconds, int rate);

// Polls until `done` holds or the time runs out; returns the last result.
bool WaitFor(const std::function<bool()>& done, double seconds);

}  // namespace sound_test
