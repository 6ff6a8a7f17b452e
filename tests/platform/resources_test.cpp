// The background resource queue without a device: threads, hand-over in res_Proc, percentages, nesting.
#include "platform/bsl_resources.h"
#include "platform/internal/bsl_resources_internal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Each test ends by closing every queue it left open and then shutting resources down, so the next
// test starts with no worker and no pending job.
class ResourceQueue : public ::testing::Test {
 protected:
  void TearDown() override {
    while (bsl::ResourceQueueActive()) res_EndQueue();
    bsl::ResourcesShutdown();
  }

  // Queues a job that runs nothing and tells when the worker reached it: everything queued before it
  // on the same queue has been worked.
  static std::future<void> Marker() {
    // The promise is shared because the job is copied into the queue and runs on the worker after
    // Marker has returned. Returning nullptr means there is nothing to hand over.
    auto reached = std::make_shared<std::promise<void>>();
    std::future<void> future = reached->get_future();
    bsl::QueueResource([reached]() -> bsl::THandOver {
      reached->set_value();
      return nullptr;
    });
    return future;
  }

  // The marker's own completion may land just after it signals, so hand over until all is done.
  static int ProcUntilDone() {
    // Calls res_Proc until completion reads 100 or ten seconds pass, so a stuck queue fails the
    // test instead of hanging it. Returns the last percentage seen.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do res_Proc();
    while (res_GetCompleted() < 100 && std::chrono::steady_clock::now() < deadline);
    return res_GetCompleted();
  }
};

// Begin calls nest: the queue stays active until there have been as many ends as begins.
TEST_F(ResourceQueue, NestedBeginsAreStacked) {
  EXPECT_FALSE(bsl::ResourceQueueActive());
  res_BeginQueue(1);
  res_BeginQueue(2);
  res_EndQueue();
  EXPECT_TRUE(bsl::ResourceQueueActive());
  res_EndQueue();
  EXPECT_FALSE(bsl::ResourceQueueActive());
  res_EndQueue();  // one end too many does no harm
  EXPECT_FALSE(bsl::ResourceQueueActive());
}

TEST_F(ResourceQueue, WorkRunsOnTheWorkerAndHandOversOnTheCallerOfResProcInOrder) {
  // With nothing queued, completion already reads 100.
  EXPECT_EQ(res_GetCompleted(), 100);  // nothing queued
  std::promise<void> release;
  std::shared_future<void> go = release.get_future().share();
  std::vector<std::thread::id> workers;
  std::vector<int> handedOver;
  std::vector<std::thread::id> handOverThreads;
  std::atomic<int> worked = 0;
  // Every job blocks on go, so none finishes before the first check. The worker writes workers,
  // and only the thread calling res_Proc writes handedOver and handOverThreads.
  res_BeginQueue(1);
  for (int i = 0; i < 4; ++i)
    bsl::QueueResource([&, i]() -> bsl::THandOver {
      go.wait();
      workers.push_back(std::this_thread::get_id());
      ++worked;
      return [&, i] {
        handOverThreads.push_back(std::this_thread::get_id());
        handedOver.push_back(i);
      };
    });
  std::future<void> done = Marker();
  res_EndQueue();

  // The jobs are queued but held, so completion is 0.
  EXPECT_EQ(res_GetCompleted(), 0);
  release.set_value();
  // done fires when the worker reaches the marker, so all four jobs queued before it have run.
  done.wait();
  EXPECT_EQ(worked, 4);
  // Decoded but not handed over: not finished yet.
  EXPECT_TRUE(handedOver.empty());
  EXPECT_EQ(res_GetCompleted(), 0);

  const std::thread::id main = std::this_thread::get_id();
  // A single res_Proc call runs every pending hand-over, in queue order.
  res_Proc();
  EXPECT_EQ(handedOver, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(ProcUntilDone(), 100);
  for (const std::thread::id& worker : workers) EXPECT_NE(worker, main);
  for (const std::thread::id& handOver : handOverThreads) EXPECT_EQ(handOver, main);
}

TEST_F(ResourceQueue, PercentCountsHandedOverWorkAndANewBatchStartsFromZero) {
  res_BeginQueue(1);
  for (int i = 0; i < 3; ++i) bsl::QueueResource([] { return bsl::THandOver([] {}); });
  Marker().wait();
  res_EndQueue();
  // The first batch reaches 100. The second batch below, with one job held, reads 0 again, showing
  // the count restarts per batch instead of adding to the finished work.
  EXPECT_EQ(ProcUntilDone(), 100);

  std::promise<void> release;
  std::shared_future<void> go = release.get_future().share();
  res_BeginQueue(1);
  bsl::QueueResource([go] {
    go.wait();
    return bsl::THandOver([] {});
  });
  bsl::QueueResource([] { return bsl::THandOver([] {}); });
  res_EndQueue();
  EXPECT_EQ(res_GetCompleted(), 0);
  release.set_value();
  // The marker and ProcUntilDone then let both jobs above run and be handed over until 100 is
  // reached.
  res_BeginQueue(1);
  Marker().wait();
  res_EndQueue();
  EXPECT_EQ(ProcUntilDone(), 100);
}

TEST_F(ResourceQueue, EachQueueHasItsOwnWorker) {
  std::thread::id first, second;
  res_BeginQueue(1);
  bsl::QueueResource([&] {
    first = std::this_thread::get_id();
    return bsl::THandOver();
  });
  std::future<void> firstDone = Marker();
  res_BeginQueue(2);  // nested: the innermost queue takes the work
  bsl::QueueResource([&] {
    second = std::this_thread::get_id();
    return bsl::THandOver();
  });
  std::future<void> secondDone = Marker();
  res_EndQueue();
  res_EndQueue();
  firstDone.wait();
  secondDone.wait();
  // The ids are compared only after both markers have fired, so both writes have happened.
  EXPECT_NE(first, second);
}

TEST_F(ResourceQueue, FailingWorkStillFinishesAndOthersAreHandedOver) {
  bool handedOver = false;
  res_BeginQueue(1);
  // A job that throws and a hand-over that throws still count as finished, and the third job's
  // hand-over still runs.
  bsl::QueueResource([]() -> bsl::THandOver { throw std::runtime_error("bad file"); });
  bsl::QueueResource([&] { return bsl::THandOver([] { throw std::runtime_error("bad upload"); }); });
  bsl::QueueResource([&] { return bsl::THandOver([&] { handedOver = true; }); });
  Marker().wait();
  res_EndQueue();
  EXPECT_EQ(ProcUntilDone(), 100);
  EXPECT_TRUE(handedOver);
}

TEST_F(ResourceQueue, ShutdownDropsUnfinishedWorkAndTheQueueWorksAgainAfter) {
  std::promise<void> release;
  std::shared_future<void> go = release.get_future().share();
  std::atomic<bool> started = false;
  bool droppedRan = false;
  res_BeginQueue(1);
  bsl::QueueResource([&, go] {
    started = true;
    go.wait();
    return bsl::THandOver([&] { droppedRan = true; });
  });
  bsl::QueueResource([&] { return bsl::THandOver([&] { droppedRan = true; }); });
  while (!started) std::this_thread::yield();
  // Releases the held job 20 ms later from another thread, because ResourcesShutdown blocks this
  // thread until the running job returns.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release.set_value();
  });
  bsl::ResourcesShutdown();  // waits for the running job, drops the rest
  releaser.join();
  // After shutdown, res_Proc runs no hand-over from either dropped job, and completion reads 100
  // because nothing is left.
  res_Proc();
  EXPECT_FALSE(droppedRan);
  EXPECT_EQ(res_GetCompleted(), 100);

  bool ranAfter = false;
  // Queued with no res_BeginQueue, showing the queue accepts work again after shutdown.
  bsl::QueueResource([&] { return bsl::THandOver([&] { ranAfter = true; }); });
  Marker().wait();
  EXPECT_EQ(ProcUntilDone(), 100);
  EXPECT_TRUE(ranAfter);
}

}  // namespace
