// The log: header and timed lines byte for byte, untimed lines, and writers on several threads.
#include "log_capture.h"
#include "platform/internal/bsl_log_internal.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A hand-set clock lets the test choose the exact millisecond stamp on each line.
uint64_t gNow = 0;
uint64_t FakeClock() { return gNow; }

class Log : public ::testing::Test {
 protected:
  // The fake clock starts at 5000. Stamps count from when the log opens, so the Begin line reads
  // 0.
  void SetUp() override {
    gNow = 5000;
    bsl::SetLogClock(FakeClock);
  }
  void TearDown() override { bsl::SetLogClock(nullptr); }
};

TEST_F(Log, HeaderThenTimedAndPlainLinesEndedByCrLf) {
  TLogCapture log;
  // 1234 ms after the log opens, the line is stamped [00001234ms].
  gNow += 1234;
  log_Add("Texture loaded");
  log_Add("plain text", false);
  // 99999999 ms is the largest value that fits the eight-digit stamp. One more, 100000000, is
  // written as zeros, as the expected text records.
  gNow = 5000 + 99999999;
  log_Add("edge");
  gNow += 1;
  log_Add("overflow");
  EXPECT_EQ(log.Text(),
            "================================\r\n"
            "=== Basalt 1.0.0 (2026.12.01) ===\r\n"
            "================================\r\n"
            "[00000000ms] Begin\r\n"
            "[00001234ms] Texture loaded\r\n"
            "plain text\r\n"
            "[99999999ms] edge\r\n"
            "[00000000ms]overflow\r\n");
}

TEST_F(Log, NothingIsWrittenOnceClosed) {
  std::string text;
  {
    TLogCapture log;
    log_Close();
    log_Add("after close");
    text = log.Text();
  }
  EXPECT_EQ(text.find("after close"), std::string::npos);
  EXPECT_NE(text.find("Begin"), std::string::npos);
}

// A profile that fails before the window and its log exist must still leave its trace.
TEST_F(Log, LinesLoggedBeforeTheLogOpensFollowItsHeader) {
  // Pending lines left by other tests are cleared, so only this test's lines are held until the
  // log opens.
  bsl::DropPendingLogLines();
  log_Add("Profile p.sav could not be read");
  log_Add("plain", false);
  TTempDir folder;
  gNow += 250;
  // Lines held from before the log opened are written right after Begin, and their stamps read 0
  // even though the clock moved 250 ms first.
  log_Init(folder.Path("log.txt"));
  gNow += 5;
  // Stamped 5 ms after the log opened.
  log_Add("after");
  log_Close();
  EXPECT_EQ(ReadText(folder.Path("log.txt")),
            "================================\r\n"
            "=== Basalt 1.0.0 (2026.12.01) ===\r\n"
            "================================\r\n"
            "[00000000ms] Begin\r\n"
            "[00000000ms] Profile p.sav could not be read\r\n"
            "plain\r\n"
            "[00000005ms] after\r\n");
}

// Four threads write 200 lines each, and every 37th line of each thread is checked to be whole.
TEST_F(Log, LinesFromSeveralThreadsStayWhole) {
  TLogCapture log;
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([t] {
      for (int i = 0; i < 200; ++i) log_Add("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  for (auto& writer : writers) writer.join();
  const std::string text = log.Text();
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 200; i += 37)
      EXPECT_TRUE(log.HasLineEndingWith("ms] thread " + std::to_string(t) + " line " + std::to_string(i)));
  // The three banner lines plus Begin make 4, and the threads add 4 x 200 = 800, one line end
  // each.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4 + 800);
}

}  // namespace
