// The resource queue as the loading modules and the frame loop see it.
#pragma once

#include <functional>

namespace bsl {

// Runs on the main thread in res_Proc: hands a finished load to its owner (may touch the device).
using THandOver = std::function<void()>;
// Runs on a queue worker (files and decoding only) and returns the hand-over, or nothing.
using TResourceWork = std::function<THandOver()>;

// True between res_BeginQueue and the matching res_EndQueue on the calling thread.
bool ResourceQueueActive();
// Adds work to the worker of the innermost queue begun on the calling thread (queue 0 when none is).
void QueueResource(TResourceWork work);
// Stops and joins every worker; queued work and hand-overs not yet run are dropped.
void ResourcesShutdown();

}  // namespace bsl
