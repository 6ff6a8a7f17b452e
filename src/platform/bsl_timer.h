// Timing from the high-resolution counter.
#pragma once

double timer_GetTicks();  // milliseconds since start
void timer_Reset();       // the next update's elapsed time starts from now
