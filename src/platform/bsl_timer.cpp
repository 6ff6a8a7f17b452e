// Timing from the high-resolution counter and the frame time the loop hands to update.
#include "platform/bsl_timer.h"

#include "platform/internal/bsl_timer_internal.h"

#include <chrono>
#include <thread>

namespace {

double SteadyMilliseconds() {
  using namespace std::chrono;
  static const steady_clock::time_point origin = steady_clock::now();
  return duration<double, std::milli>(steady_clock::now() - origin).count();
}

// Until an absolute time of the steady clock, so the wake-up is as precise as the system timer allows.
void SleepSteady(double untilMs) {
  const double remaining = untilMs - SteadyMilliseconds();
  if (remaining <= 0) return;
  std::this_thread::sleep_until(std::chrono::steady_clock::now() +
                                std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::duration<double, std::milli>(remaining)));
}

struct TTimerState {
  bsl::TClockSource Clock = SteadyMilliseconds;
  bsl::TSleeper Sleeper = SleepSteady;
  double Origin = SteadyMilliseconds();
  double FrameStart = Origin;
};

TTimerState& Timer() {
  static TTimerState state;
  return state;
}

double Now() { return Timer().Clock(); }

}  // namespace

double timer_GetTicks() { return Now() - Timer().Origin; }

void timer_Reset() { Timer().FrameStart = Now(); }

namespace bsl {

void SetClockSource(TClockSource source, TSleeper sleeper) {
  Timer().Clock = source ? source : SteadyMilliseconds;
  Timer().Sleeper = source ? sleeper : SleepSteady;
  Timer().Origin = Now();
  Timer().FrameStart = Timer().Origin;
}

void SleepUntilTicks(double ticksMs) {
  if (Timer().Sleeper) Timer().Sleeper(ticksMs + Timer().Origin);
}

double TakeFrameElapsed() {
  const double now = Now();
  const double elapsed = now - Timer().FrameStart;
  Timer().FrameStart = now;
  return elapsed;
}

}  // namespace bsl
