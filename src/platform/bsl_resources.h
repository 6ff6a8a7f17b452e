// Background resource queue: texture and archive loads decoded on a worker, handed back on the main thread.
#pragma once

void res_BeginQueue(int queueId);
void res_EndQueue();
int res_GetCompleted();  // percent of the queued work finished
// Hands finished loads to their owners; the loop calls it once per frame before update.
void res_Proc();
