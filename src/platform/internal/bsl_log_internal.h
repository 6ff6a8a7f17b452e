// The log's clock, replaceable so tests can check the timed lines exactly.
#pragma once

#include <cstdint>

namespace bsl {

// Milliseconds from any fixed origin; the log measures from the value at log_Init.
using TLogClock = uint64_t (*)();
// Null restores the steady clock.
void SetLogClock(TLogClock clock);
// Forgets the lines waiting for a log to open (tests that compare a whole log begin with this).
void DropPendingLogLines();

}  // namespace bsl
