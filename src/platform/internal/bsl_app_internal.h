// Frame-loop values that the engine-value queries report.
#pragma once

namespace bsl {

// Frames drawn during the last whole second of the loop.
int FramesPerSecond();

}  // namespace bsl
