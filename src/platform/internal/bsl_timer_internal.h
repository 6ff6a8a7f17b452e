// Frame timing shared by the timer module and the frame loop, with a replaceable clock for tests.
#pragma once

namespace bsl {

// Milliseconds from an arbitrary origin; the default reads the steady high-resolution clock.
using TClockSource = double (*)();
// Replaces the clock (null restores the default); the frame time restarts from the new clock.
void SetClockSource(TClockSource source);

// Milliseconds since the previous call or since timer_Reset, whichever came last.
double TakeFrameElapsed();

}  // namespace bsl
