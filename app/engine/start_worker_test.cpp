#include "engine/start_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "base/worker_sync.h"

namespace vantor {
namespace {

using namespace std::chrono_literals;

// The first creation waits at a gate; "missing.exe" fails as the platform
// fails a missing file. Every creation notes its thread.
class GatedStarter : public ProcessStarter {
 public:
  StartAttempt Create(const std::string& commandLine, const std::string&, int, std::uint32_t) override {
    if (creations++ == 0) {
      entered.set_value();
      release.get_future().wait();
    }
    {
      std::lock_guard<std::mutex> lock(mutex);
      threads.push_back(std::this_thread::get_id());
    }
    if (commandLine == "missing.exe") return {false, 0, 2};
    if (commandLine == "admin.exe") return {false, 0, kErrorElevationRequired};
    return {true, static_cast<std::uint32_t>(100 + creations), 0};
  }
  void Resume(const StartAttempt&) override { ++resumed; }
  // As the shell with the elevation prompt: returns once the person has answered.
  StartAttempt Open(const std::string&, const std::string&, const std::string&, int, std::uint32_t, bool,
                    std::uintptr_t) override {
    prompted.set_value();
    answered.get_future().wait();
    return {true, 500, 0};
  }
  // As the desktop's shell: answers at once and notes its thread.
  StartAttempt OpenAsDesktopUser(const std::string&, const std::string&, const std::string&, int) override {
    std::lock_guard<std::mutex> lock(mutex);
    desktopThreads.push_back(std::this_thread::get_id());
    return {true, 0, 0};
  }
  bool RunsElevated() override { return true; }
  std::vector<ProcessInfo> Processes() override { return {}; }
  std::uint32_t SetPriority(std::uint32_t, std::uint32_t) override { return 0; }
  void Pause(std::uint32_t) override {}
  bool FileExists(const std::string&) override { return false; }
  std::string ErrorText(std::uint32_t) override { return {}; }

  std::vector<std::thread::id> desktopThreads;
  std::promise<void> entered, release;
  std::promise<void> prompted, answered;
  std::atomic<int> creations{0}, resumed{0};
  std::mutex mutex;
  std::vector<std::thread::id> threads;
};

// Counts the worker's "done" calls and lets the test wait for a number of them.
struct DoneSignal {
  void operator()() {
    std::lock_guard<std::mutex> lock(mutex);
    ++count;
    changed.notify_all();
  }
  bool WaitFor(int wanted, std::chrono::milliseconds bound = 5s) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, bound, [&] { return count >= wanted; });
  }
  std::mutex mutex;
  std::condition_variable changed;
  int count = 0;
};

StartRequest Request(const std::string& commandLine) { return {"Name " + commandLine, commandLine, "C:\\", 1, 0x20}; }

TEST(StartWorker, StartsAwayFromTheCallerInOrderAndReportsEachOnce) {
  GatedStarter starter;
  DoneSignal signal;
  StartWorker worker(starter, nullptr, [&signal] { signal(); });

  ASSERT_TRUE(worker.Submit(Request("first.exe")));
  ASSERT_EQ(starter.entered.get_future().wait_for(5s), std::future_status::ready);
  // The caller is free while the first creation is under way.
  ASSERT_TRUE(worker.Submit(Request("missing.exe")));
  ASSERT_TRUE(worker.Submit(Request("third.exe")));
  EXPECT_TRUE(worker.TakeDone().empty());
  starter.release.set_value();
  ASSERT_TRUE(signal.WaitFor(3));

  const std::vector<StartDone> done = worker.TakeDone();
  ASSERT_EQ(done.size(), 3u);
  EXPECT_EQ(done[0].request.commandLine, "first.exe");
  EXPECT_EQ(done[0].request.name, "Name first.exe");
  EXPECT_EQ(done[0].outcome.route, StartRoute::Created);
  EXPECT_EQ(done[0].outcome.processId, 101u);
  EXPECT_EQ(done[1].request.commandLine, "missing.exe");
  EXPECT_EQ(done[1].outcome.route, StartRoute::Failed);
  EXPECT_EQ(done[1].outcome.error, 2u);
  EXPECT_EQ(done[2].request.commandLine, "third.exe");
  EXPECT_EQ(done[2].outcome.processId, 103u);
  EXPECT_TRUE(worker.TakeDone().empty());  // taken once

  EXPECT_EQ(starter.resumed, 2);
  EXPECT_TRUE(worker.Stop(kWaitForever));
  for (const std::thread::id& thread : starter.threads) EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(StartWorker, StopWaitsForTheStartUnderWayAndDropsTheRest) {
  GatedStarter starter;
  StartWorker worker(starter, nullptr, [] {});
  ASSERT_TRUE(worker.Submit(Request("first.exe")));
  ASSERT_EQ(starter.entered.get_future().wait_for(5s), std::future_status::ready);
  ASSERT_TRUE(worker.Submit(Request("second.exe")));

  auto stopped = std::async(std::launch::async, [&worker] { worker.Stop(kWaitForever); });
  EXPECT_EQ(stopped.wait_for(50ms), std::future_status::timeout);  // the first start is still under way
  starter.release.set_value();
  ASSERT_EQ(stopped.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(starter.creations, 1);
  EXPECT_FALSE(worker.Submit(Request("late.exe")));  // refused: the launcher starts it in place
}

// A prompt left open holds back neither the creations behind it nor exit.
TEST(StartWorker, AnOpenPromptHoldsBackNoCreationAndExitWaitsABoundedTime) {
  GatedStarter starter;
  starter.release.set_value();
  DoneSignal signal;
  auto worker = std::make_unique<StartWorker>(starter, nullptr, [&signal] { signal(); });

  ASSERT_TRUE(worker->Submit(Request("admin.exe")));
  ASSERT_TRUE(signal.WaitFor(1));
  std::vector<StartDone> done = worker->TakeDone();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].outcome.route, StartRoute::NeedsShell);
  EXPECT_FALSE(done[0].fromShell);
  ASSERT_TRUE(worker->SubmitToShell(done[0].request, done[0].outcome));
  ASSERT_EQ(starter.prompted.get_future().wait_for(5s), std::future_status::ready);

  ASSERT_TRUE(worker->Submit(Request("first.exe")));
  ASSERT_TRUE(signal.WaitFor(2));  // created while the prompt is open
  done = worker->TakeDone();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].request.commandLine, "first.exe");
  EXPECT_EQ(done[0].outcome.route, StartRoute::Created);

  ASSERT_TRUE(worker->SubmitToShell(Request("second-admin.exe"), {StartRoute::NeedsShell, 0, 740}));
  EXPECT_FALSE(worker->Stop(50));  // the person has not answered: exit goes on without them
  EXPECT_FALSE(worker->Submit(Request("late.exe")));
  worker.reset();  // the program's end; the lane waiting for the person stays whole

  starter.answered.set_value();
  EXPECT_FALSE(signal.WaitFor(3, 300ms));  // the answer reports to nobody
  EXPECT_EQ(starter.creations, 2);
}

// The desktop's shell is asked on the shell's lane, whose thread alone uses
// COM for it, never on the caller's or the creations' thread.
TEST(StartWorker, DesktopUserStartsRunOnTheShellLane) {
  GatedStarter starter;
  starter.release.set_value();
  DoneSignal signal;
  StartWorker worker(starter, nullptr, [&signal] { signal(); });
  ASSERT_TRUE(worker.Submit(Request("first.exe")));
  StartRequest mine = Request("mine.exe");
  mine.way = StartWay::DesktopUser;
  ASSERT_TRUE(worker.SubmitToShell(mine, {StartRoute::NeedsShell, 0, 0}));
  ASSERT_TRUE(signal.WaitFor(2));

  const std::vector<StartDone> done = worker.TakeDone();
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[1].request.commandLine, "mine.exe");
  EXPECT_TRUE(done[1].fromShell);
  EXPECT_EQ(done[1].outcome.route, StartRoute::AsDesktopUser);
  EXPECT_TRUE(worker.Stop(kWaitForever));
  ASSERT_EQ(starter.desktopThreads.size(), 1u);
  ASSERT_EQ(starter.threads.size(), 1u);
  EXPECT_NE(starter.desktopThreads[0], starter.threads[0]);
  EXPECT_NE(starter.desktopThreads[0], std::this_thread::get_id());
}

}  // namespace
}  // namespace vantor
