// Runs the platform's frame loop on the headless back end with a hand-driven clock and recording handlers.
#pragma once

#include "platform/backend/headless/headless_record.h"
#include "platform/bsl_app.h"
#include "platform/internal/bsl_timer_internal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace loop_fixture {

// What the handlers saw, in order; the handlers are plain functions, so this is shared.
struct TRecord {
  std::vector<std::string> Calls;
  std::vector<double> Elapsed;
  bool AllowClose = true;
  bool ExitInUpdate = false;
  double UpdateMs = 0;  // what the update handler costs on the clock
  void (*OnLoad)() = nullptr;
};

inline TRecord& Record() {
  static TRecord record;
  return record;
}

inline double& ClockMs() {
  static double now = 0;
  return now;
}

inline double ReadClock() { return ClockMs(); }

// Sleeping on the hand-driven clock: it moves on to the wake-up time, and the waits are kept.
inline std::vector<double>& Sleeps() {
  static std::vector<double> sleeps;
  return sleeps;
}
inline void SleepOnClock(double untilMs) {
  if (untilMs <= ClockMs()) return;
  Sleeps().push_back(untilMs - ClockMs());
  ClockMs() = untilMs;
}

inline void OnLoad() {
  Record().Calls.push_back("load");
  if (Record().OnLoad) Record().OnLoad();
}
inline void OnDraw() { Record().Calls.push_back("draw"); }
inline void OnUpdate(double elapsed) {
  Record().Calls.push_back("update");
  Record().Elapsed.push_back(elapsed);
  ClockMs() += Record().UpdateMs;
  if (Record().ExitInUpdate) bsl_Exit();
}
inline void OnExit() { Record().Calls.push_back("exit"); }
inline void OnActivate(bool active) { Record().Calls.push_back(active ? "activate" : "deactivate"); }
inline bool OnCloseQuery() {
  Record().Calls.push_back("close?");
  return Record().AllowClose;
}

constexpr uint32_t kInitialOptions = COLOR_BUFFER_CLEAR | APP_USE_AUTOPAUSE | APP_USE_LOG | APP_USE_DT_CORRECTION |
                                     WND_USE_AUTOCENTER | CLIP_INVISIBLE | APP_USE_FRAME_CAP;

class HeadlessLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("BSL_BACKEND", "headless", 1);
    Record() = TRecord{};
    ClockMs() = 1000;
    Sleeps().clear();
    bsl::SetClockSource(ReadClock, SleepOnClock);
    bsl_Disable(0xFFFFFFFF);
    bsl_Enable(kInitialOptions & ~(APP_USE_LOG | APP_USE_FRAME_CAP));  // tests that pace turn the cap on
    bsl_Reg(SYS_LOAD, reinterpret_cast<void*>(OnLoad));
    bsl_Reg(SYS_DRAW, reinterpret_cast<void*>(OnDraw));
    bsl_Reg(SYS_UPDATE, reinterpret_cast<void*>(OnUpdate));
    bsl_Reg(SYS_EXIT, reinterpret_cast<void*>(OnExit));
    bsl_Reg(SYS_ACTIVATE, reinterpret_cast<void*>(OnActivate));
    bsl_Reg(SYS_CLOSE_QUERY, reinterpret_cast<void*>(OnCloseQuery));
  }

  void TearDown() override {
    bsl_Stop();
    bsl::SetClockSource(nullptr);
    unsetenv("BSL_BACKEND");
    bsl_Disable(0xFFFFFFFF);
    bsl_Enable(kInitialOptions);
  }

  // Advances the clock, runs one frame and returns whether the loop goes on.
  static bool Frame(double elapsedMs = 16) {
    ClockMs() += elapsedMs;
    return bsl_Frame();
  }

  static void Push(bsl::TWindowEventKind kind) {
    bsl::TWindowEvent event;
    event.Kind = kind;
    bsl::headless::PushEvent(event);
  }

  static std::vector<std::string>& Calls() { return Record().Calls; }
};

}  // namespace loop_fixture
