// Timing from the high-resolution counter and the frame time the loop hands to update.
#include "platform/bsl_timer.h"

#include "platform/internal/bsl_timer_internal.h"

#include <chrono>

namespace {

double SteadyMilliseconds() {
  using namespace std::chrono;
  static const steady_clock::time_point origin = steady_clock::now();
  return duration<double, std::milli>(steady_clock::now() - origin).count();
}

struct TTimerState {
  bsl::TClockSource Clock = SteadyMilliseconds;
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

void SetClockSource(TClockSource source) {
  Timer().Clock = source ? source : SteadyMilliseconds;
  Timer().Origin = Now();
  Timer().FrameStart = Timer().Origin;
}

double TakeFrameElapsed() {
  const double now = Now();
  const double elapsed = now - Timer().FrameStart;
  Timer().FrameStart = now;
  return elapsed;
}

}  // namespace bsl
