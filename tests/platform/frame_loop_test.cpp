// The frame loop on the headless back end: handler order, elapsed time, closing, pausing, exit and release.
#include "loop_fixture.h"

#include "platform/bsl_app.h"
#include "platform/bsl_sound.h"
#include "platform/bsl_timer.h"
#include "platform/bsl_window.h"
#include "platform/internal/bsl_sound_device.h"

#include <csignal>

namespace {

using loop_fixture::Record;
using bsl::TWindowEventKind;

class FrameLoop : public loop_fixture::HeadlessLoop {};

using TCalls = std::vector<std::string>;

// Each Frame argument is the number of milliseconds that update is expected to receive.
TEST_F(FrameLoop, LoadsOnceThenUpdatesBeforeDrawingWithTheElapsedTime) {
  ASSERT_TRUE(bsl_Start());
  EXPECT_EQ(Calls(), (TCalls{"load"}));
  EXPECT_TRUE(Frame(16));
  EXPECT_TRUE(Frame(33.5));
  EXPECT_EQ(Calls(), (TCalls{"load", "update", "draw", "update", "draw"}));
  EXPECT_EQ(Record().Elapsed, (std::vector<double>{16, 33.5}));
  // A second bsl_Start fails while a loop is running.
  EXPECT_FALSE(bsl_Start());  // one loop at a time
  bsl_Stop();
  EXPECT_EQ(Calls().back(), "exit");
  // Once stopped, bsl_Frame reports that no loop is running.
  EXPECT_FALSE(bsl_Frame());
}

TEST_F(FrameLoop, LoadTimeAndTimerResetDoNotCountAsFrameTime) {
  Record().OnLoad = [] { loop_fixture::ClockMs() += 5000; };
  ASSERT_TRUE(bsl_Start());
  Frame(10);
  loop_fixture::ClockMs() += 700;
  timer_Reset();
  Frame(20);
  EXPECT_EQ(Record().Elapsed, (std::vector<double>{10, 20}));
}

// Where the swap does not wait (this back end's never does), the capped loop sleeps out the display's
// period (60 Hz unknown, aimed slightly short); the time handed to update is what really passed.
TEST_F(FrameLoop, TheFrameCapSleepsFastFramesUpToTheRefreshPeriod) {
  const double period = 1000.0 / 60;
  for (const bool capped : {true, false}) {
    SCOPED_TRACE(capped ? "capped" : "uncapped");
    // The loop runs once per pass, so the record and the sleep list are reset each time.
    Record() = loop_fixture::TRecord{};
    loop_fixture::Sleeps().clear();
    (capped ? bsl_Enable : bsl_Disable)(APP_USE_FRAME_CAP);
    ASSERT_TRUE(bsl_Start());
    for (const double cost : {2.0, 2.0, 40.0, 3.0}) {  // the 40 ms frame is slow: no sleep after it
      Record().UpdateMs = cost;
      Frame(0);
    }
    bsl_Stop();
    const std::vector<double>& sleeps = loop_fixture::Sleeps();
    const std::vector<double>& elapsed = Record().Elapsed;
    if (!capped) {
      EXPECT_TRUE(sleeps.empty());
      // Uncapped, each frame's elapsed time is the previous update's cost: 0 first, then 2, 2 and
      // 40.
      EXPECT_EQ(elapsed, (std::vector<double>{0, 2, 2, 40}));
      continue;
    }
    // Four frames give three sleeps, because none follows the 40 ms frame.
    ASSERT_EQ(sleeps.size(), 3u);
    ASSERT_EQ(elapsed.size(), 4u);
    // A capped frame is filled to just under 1000/60 ms, that is between about 15.83 and 16.67.
    EXPECT_GT(elapsed[1], period * 0.95);
    EXPECT_LE(elapsed[1], period);
    // Frame time is the 2 ms update plus the sleep, and the next frame gets the same total.
    EXPECT_NEAR(elapsed[1], sleeps[0] + 2, 1e-9);
    EXPECT_NEAR(elapsed[2], elapsed[1], 1e-9);
    EXPECT_EQ(elapsed[3], 40) << "the slow frame was not made longer";
    // After the 3 ms frame, the sleep fills up to the same target the earlier frames reached.
    EXPECT_NEAR(sleeps[2], elapsed[1] - 3, 1e-9);
  }
}

TEST_F(FrameLoop, TheIconSetBeforeStartReachesTheWindow) {
  const std::vector<uint32_t> pixels{0xFF0000FFu, 0x00000000u, 0x00000000u, 0xFF00FF00u};
  wnd_SetIcon(2, 2, pixels);
  ASSERT_TRUE(bsl_Start());
  const bsl::TImage& icon = bsl::headless::WindowIcon();
  EXPECT_EQ(icon.Pixels, pixels);
  EXPECT_EQ(icon.Width, 2);
  EXPECT_EQ(icon.Height, 2);
  // The icon is cleared so later tests start without one.
  wnd_SetIcon(0, 0, {});
}

TEST_F(FrameLoop, CloseQueryDecidesWhetherACloseRequestEndsTheLoop) {
  ASSERT_TRUE(bsl_Start());
  Record().AllowClose = false;
  Push(TWindowEventKind::CloseRequest);
  // A refused close still asks "close?" but lets the frame update and draw.
  EXPECT_TRUE(Frame());
  EXPECT_EQ(Calls(), (TCalls{"load", "close?", "update", "draw"}));

  Record().AllowClose = true;
  Push(TWindowEventKind::CloseRequest);
  // An allowed close returns false and skips update and draw. The next Frame also returns false.
  EXPECT_FALSE(Frame());  // a permitted close ends the loop before another update
  EXPECT_EQ(Calls(), (TCalls{"load", "close?", "update", "draw", "close?"}));
  EXPECT_FALSE(Frame());
  bsl_Stop();
  EXPECT_EQ(Calls().back(), "exit");
}

TEST_F(FrameLoop, ExitEndsTheLoopAfterTheCurrentFrame) {
  ASSERT_TRUE(bsl_Start());
  Record().ExitInUpdate = true;
  EXPECT_FALSE(Frame());
  // bsl_Exit during update still lets that frame draw, and then the loop ends.
  EXPECT_EQ(Calls(), (TCalls{"load", "update", "draw"}));
}

TEST_F(FrameLoop, StoppingReleasesTheSoundDeviceAfterTheExitHandler) {
  if (!snd_Init()) GTEST_SKIP() << "no OpenAL device, not even the null one";
  ASSERT_TRUE(bsl_Start());
  Record().ExitInUpdate = true;
  EXPECT_FALSE(Frame());
  bsl_Stop();
  EXPECT_EQ(Calls().back(), "exit");
  // bsl_Stop releases the sound device after the exit handler has run.
  EXPECT_FALSE(bsl::SoundReady());
}

TEST_F(FrameLoop, ExitDuringLoadStillRunsOneFrame) {
  // Exit during load still runs one full frame before the loop ends.
  Record().OnLoad = [] { bsl_Exit(); };
  ASSERT_TRUE(bsl_Start());
  EXPECT_FALSE(Frame());
  EXPECT_EQ(Calls(), (TCalls{"load", "update", "draw"}));
}

TEST_F(FrameLoop, LosingFocusPausesUntilFocusReturns) {
  ASSERT_TRUE(bsl_Start());
  Frame();
  Push(TWindowEventKind::FocusLost);
  EXPECT_TRUE(Frame());
  // While paused, neither update nor draw runs, even across a 5000 ms frame.
  EXPECT_TRUE(Frame(5000));
  EXPECT_EQ(Calls(), (TCalls{"load", "update", "draw", "deactivate"}));

  Push(TWindowEventKind::FocusGained);
  EXPECT_TRUE(Frame(12));
  // Regaining focus calls activate before update, and update receives only the 12 ms.
  EXPECT_EQ(Calls(), (TCalls{"load", "update", "draw", "deactivate", "activate", "update", "draw"}));
  // The paused seconds are not handed to update.
  EXPECT_EQ(Record().Elapsed, (std::vector<double>{16, 12}));
}

TEST_F(FrameLoop, WithoutAutomaticPauseAnInactiveWindowKeepsRunning) {
  bsl_Disable(APP_USE_AUTOPAUSE);
  ASSERT_TRUE(bsl_Start());
  Push(TWindowEventKind::FocusLost);
  EXPECT_TRUE(Frame());
  // With autopause off, deactivate is still reported but the frame carries on.
  EXPECT_EQ(Calls(), (TCalls{"load", "deactivate", "update", "draw"}));
}

TEST_F(FrameLoop, TerminationSignalsGoThroughTheCloseQuery) {
  struct sigaction before {};
  // The SIGTERM handler is saved so it can be compared once the loop is over.
  sigaction(SIGTERM, nullptr, &before);
  ASSERT_TRUE(bsl_Start());
  Record().AllowClose = false;
  // SIGTERM is treated as a close request. It is refused here, so the frame runs.
  std::raise(SIGTERM);
  EXPECT_TRUE(Frame());
  // SIGINT goes the same way. This time the close is allowed, so the loop ends.
  std::raise(SIGINT);
  Record().AllowClose = true;
  EXPECT_FALSE(Frame());
  EXPECT_EQ(Calls(), (TCalls{"load", "close?", "update", "draw", "close?"}));
  bsl_Stop();
  // The handlers are the program's again once the loop is over.
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(FrameLoop, FramesPerSecondIsCountedOncePerSecond) {
  ASSERT_TRUE(bsl_Start());
  // 40 frames of 25 ms make one second, so the count becomes 40.
  for (int i = 0; i < 40; ++i) Frame(25);
  EXPECT_EQ(bsl_Get(RENDER_FPS), 40);
  for (int i = 0; i < 10; ++i) Frame(50);
  // 10 frames of 50 ms are only half a second, so the old count stands.
  EXPECT_EQ(bsl_Get(RENDER_FPS), 40);  // half a second: not counted yet
  for (int i = 0; i < 10; ++i) Frame(50);
  // The second half completes the second with 20 frames.
  EXPECT_EQ(bsl_Get(RENDER_FPS), 20);
}

}  // namespace
