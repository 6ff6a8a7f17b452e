// Shared set-up of the sound tests: a device (null or loopback), a log in a temp folder, and readings
// of what the mixer produces.
#include "sound/sound_test_support.h"

#include "platform/bsl_log.h"
#include "platform/bsl_sound.h"
#include "platform/internal/bsl_sound_device.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace sound_test {

void TSoundTest::SetUp() {
  // The log opens before snd_Init so that messages from initialisation land in it.
  ASSERT_TRUE(log_Init(FTemp.Path("log.txt")));
  ASSERT_TRUE(snd_Init()) << "the null driver should always open";
}

void TSoundTest::TearDown() {
  // Sound is freed before the log closes, so messages written while freeing are still recorded.
  snd_Free();
  log_Close();
}

std::string TSoundTest::LogText() const { return ReadText(FTemp.Path("log.txt")); }

std::string TSoundTest::WriteSine(const std::string& name, const TSine& sine) const {
  return FTemp.Write(name, EncodeSineOgg(sine));
}

void TLoopbackTest::SetUp() {
  ASSERT_TRUE(log_Init(FTemp.Path("log.txt")));
  // The loopback device replaces snd_Init; TearDown is inherited from TSoundTest.
  ASSERT_TRUE(bsl::SoundInitLoopback(kRate));
}

TPeaks RenderPeaks(double seconds, int rate) {
  constexpr int kStepsPerSecond = 50;
  TPeaks peaks;
  // Each step renders a fiftieth of a second. For example, 0.2 s gives 10 steps of 44100 / 50 =
  // 882 frames each.
  const int steps = static_cast<int>(std::lround(seconds * kStepsPerSecond));
  for (int step = 0; step < steps; ++step) {
    const std::vector<float> mix = bsl::SoundRenderLoopback(rate / kStepsPerSecond);
    // The mix is interleaved stereo: even indices are left and odd ones right. A trailing unpaired
    // sample is skipped.
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
      peaks.Left = std::max(peaks.Left, std::fabs(mix[i]));
      peaks.Right = std::max(peaks.Right, std::fabs(mix[i + 1]));
    }
    // The pause between steps lets stream workers refill their buffers.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return peaks;
}

bool WaitFor(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    // The check is polled every 10 ms. Once the deadline passes without it holding, the function
    // returns false.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace sound_test
