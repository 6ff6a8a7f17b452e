// The background resource queue: one worker thread per queue id, hand-overs run by res_Proc.
#include "platform/bsl_resources.h"

#include "platform/internal/bsl_resources_internal.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct TQueue {
  std::condition_variable Wake;
  std::deque<bsl::TResourceWork> Pending;
  std::thread Worker;
};

struct TResourceState {
  std::mutex Lock;
  std::map<int, std::unique_ptr<TQueue>> Queues;
  std::vector<bsl::THandOver> Finished;  // decoded, waiting for the main thread
  // Work counts as done once its hand-over has run, so 100 % means every record is filled.
  size_t Total = 0;
  size_t Done = 0;
  bool Stopping = false;

  ~TResourceState() { StopAll(); }

  void StopAll() {
    std::map<int, std::unique_ptr<TQueue>> queues;
    {
      std::lock_guard lock(Lock);
      Stopping = true;
      for (auto& [id, queue] : Queues) queue->Wake.notify_all();
      queues.swap(Queues);
    }
    for (auto& [id, queue] : queues) queue->Worker.join();
    std::lock_guard lock(Lock);
    Finished.clear();
    Total = Done = 0;
    Stopping = false;
  }
};

TResourceState& Resources() {
  static TResourceState state;
  return state;
}

// Queue ids begun on this thread, innermost last.
std::vector<int>& QueueStack() {
  thread_local std::vector<int> stack;
  return stack;
}

void RunWorker(TResourceState& state, TQueue& queue) {
  std::unique_lock lock(state.Lock);
  for (;;) {
    queue.Wake.wait(lock, [&] { return state.Stopping || !queue.Pending.empty(); });
    if (state.Stopping) return;
    bsl::TResourceWork work = std::move(queue.Pending.front());
    queue.Pending.pop_front();
    lock.unlock();
    bsl::THandOver handOver;
    try {
      handOver = work();
    } catch (...) {
      // A load that fails still finishes; the record keeps what it had.
    }
    lock.lock();
    state.Finished.push_back(std::move(handOver));
  }
}

}  // namespace

void res_BeginQueue(int queueId) { QueueStack().push_back(queueId); }

void res_EndQueue() {
  if (!QueueStack().empty()) QueueStack().pop_back();
}

int res_GetCompleted() {
  TResourceState& state = Resources();
  std::lock_guard lock(state.Lock);
  if (state.Total == 0) return 100;
  return static_cast<int>(state.Done * 100 / state.Total);
}

void res_Proc() {
  TResourceState& state = Resources();
  std::vector<bsl::THandOver> finished;
  {
    std::lock_guard lock(state.Lock);
    finished.swap(state.Finished);
  }
  for (bsl::THandOver& handOver : finished) {
    try {
      if (handOver) handOver();
    } catch (...) {
      // One bad hand-over must not keep the others from their owners.
    }
  }
  std::lock_guard lock(state.Lock);
  state.Done += finished.size();
}

namespace bsl {

bool ResourceQueueActive() { return !QueueStack().empty(); }

void QueueResource(TResourceWork work) {
  TResourceState& state = Resources();
  const int id = QueueStack().empty() ? 0 : QueueStack().back();
  std::lock_guard lock(state.Lock);
  if (state.Done == state.Total) state.Total = state.Done = 0;  // a new batch starts from 0 %
  std::unique_ptr<TQueue>& queue = state.Queues[id];
  if (!queue) {
    queue = std::make_unique<TQueue>();
    queue->Worker = std::thread(RunWorker, std::ref(state), std::ref(*queue));
  }
  queue->Pending.push_back(std::move(work));
  ++state.Total;
  queue->Wake.notify_one();
}

void ResourcesShutdown() { Resources().StopAll(); }

}  // namespace bsl
