// Frame timing shared by the timer module and the frame loop, with a replaceable clock for tests.
#pragma once

namespace bsl {

// Milliseconds from an arbitrary origin; the default reads the steady high-resolution clock.
using TClockSource = double (*)();
// Waits until the clock reads the given milliseconds.
using TSleeper = void (*)(double untilMs);
// Replaces the clock (null restores the default, which sleeps for real); the frame time restarts from the new
// clock. A replaced clock does not advance by itself: sleeping is the sleeper's (none: return at once).
void SetClockSource(TClockSource source, TSleeper sleeper = nullptr);

// Sleeps until timer_GetTicks reads the given milliseconds (at once when it is past).
void SleepUntilTicks(double ticksMs);

// Milliseconds since the previous call or since timer_Reset, whichever came last.
double TakeFrameElapsed();

}  // namespace bsl
