#include "engine/status_monitor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "catalogue/memory_rows.h"
#include "catalogue/row_parts.h"
#include "engine/process_list.h"
#include "engine/testing/fakes.h"

namespace vantor {
namespace {

using namespace std::chrono_literals;
using testing::FakeProcesses;

TProg Named(const std::string& name, const std::string& fileName, bool running) {
  TProg entry;
  entry.Name = name;
  entry.FileName = fileName;
  entry.Running = running;
  entry.KeyText = " [Ctrl+Q]";
  entry.KeyTextLen = entry.KeyText.size();
  return entry;
}

struct StatusFixture : ::testing::Test {
  StatusFixture() {
    display.ShowStatus = true;
    display.ShowKeys = true;
    display.Stat = {" (running)", " -"};
    entries = {Named("Alpha", "a.exe", false), Named("Beta", "b.exe", true), Named("Gamma", "c.exe", false)};
    for (std::size_t i = 0; i < entries.size(); ++i)
      rows.rows.push_back(ComposeRowText(entries[i], static_cast<int>(i) + 1, display));
  }
  ListDisplay display;
  TProgArray entries;
  MemoryRows rows;

  StatusResult Result(std::uint64_t generation, std::vector<bool> running) {
    return {generation, MakeStatusRequest(entries, generation).fileNames, std::move(running)};
  }
};

TEST_F(StatusFixture, AppliesChangedRowsOfTheSameGeneration) {
  ASSERT_TRUE(ApplyStatusResult(Result(5, {true, false, false}), 5, rows, entries, display));
  EXPECT_EQ(rows.rows, (std::vector<std::string>{"<new entry>", "Alpha (running) [Ctrl+Q]", "Beta - [Ctrl+Q]",
                                                 "Gamma - [Ctrl+Q]"}));
  EXPECT_EQ(entries[0].Running, 1);
  EXPECT_EQ(entries[1].Running, 0);
  EXPECT_EQ(rows.extentUpdates, 2);  // unchanged rows are not touched
  EXPECT_EQ(rows.lockSpans, 1);  // one lock for the pass: the list measures its rows once
  EXPECT_EQ(rows.lockDepth, 0);
}

TEST_F(StatusFixture, IgnoresAResultForAnotherCatalogue) {
  const auto before = rows.rows;
  EXPECT_FALSE(ApplyStatusResult(Result(4, {true, false, true}), 5, rows, entries, display));
  StatusResult shorter = Result(5, {true, false, true});
  shorter.running.pop_back();
  EXPECT_FALSE(ApplyStatusResult(shorter, 5, rows, entries, display));
  EXPECT_EQ(rows.rows, before);
  EXPECT_EQ(entries[0].Running, 0);

  // An entry given another program in place keeps its mark until the next pass.
  const StatusResult checked = Result(5, {true, false, true});
  entries[0].FileName = "other.exe";
  ASSERT_TRUE(ApplyStatusResult(checked, 5, rows, entries, display));
  EXPECT_EQ(entries[0].Running, 0);
  EXPECT_EQ(entries[2].Running, 1);
}


// Counts passes and can hold one under way until released.
class GatedProcesses : public ProcessControl {
 public:
  bool IsRunning(const std::string& name) override { return name == "b.exe"; }
  std::vector<bool> RunningAll(const std::vector<std::string>& names) override {
    entered.set_value();
    release.get_future().wait();
    std::vector<bool> out;
    for (const std::string& name : names) out.push_back(IsRunning(name));
    ++passes;
    return out;
  }
  ProgramEnd TerminateProgram(const std::string&) override { return {}; }
  std::vector<bool> RunningAllAndLastIds(const std::vector<std::string>& names,
                                         std::vector<std::uint32_t>& lastIds) override {
    lastIds.clear();
    return RunningAll(names);
  }
  std::promise<void> entered, release;
  std::atomic<int> passes{0};
};

TEST_F(StatusFixture, WorkerChecksOnOneSnapshotAndMatchesThePerEntryMethod) {
  FakeProcesses system;
  system.Add("C:\\x\\A.EXE");
  system.Add("c.exe", testing::Access::None);
  system.Add("b.exe");
  SnapshotProcessControl control(system);
  std::promise<void> ready;
  StatusWorker worker(control, [&ready] { ready.set_value(); });
  worker.Start();
  RequestStatusPass(entries, 9, worker);
  ASSERT_EQ(ready.get_future().wait_for(5s), std::future_status::ready);
  worker.Stop();
  EXPECT_EQ(system.snapshots, 1);

  std::optional<StatusResult> result = worker.TakeResult();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->generation, 9u);
  for (std::size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(result->running[i], control.IsRunning(entries[i].FileName)) << entries[i].FileName;
  EXPECT_FALSE(worker.TakeResult());  // taken once
}

TEST_F(StatusFixture, NoRequestForAnEmptyCatalogue) {
  struct Recorded : StatusRequests {
    std::vector<StatusRequest> requests;
    void Request(StatusRequest request) override { requests.push_back(std::move(request)); }
  } recorded;
  RequestStatusPass({}, 1, recorded);
  EXPECT_TRUE(recorded.requests.empty());
  RequestStatusPass(entries, 2, recorded);
  ASSERT_EQ(recorded.requests.size(), 1u);
  EXPECT_EQ(recorded.requests[0].generation, 2u);
  EXPECT_EQ(recorded.requests[0].fileNames, (std::vector<std::string>{"a.exe", "b.exe", "c.exe"}));
}

TEST_F(StatusFixture, StopReturnsWhileTheThreadWaitsForWork) {
  GatedProcesses processes;
  StatusWorker worker(processes, [] {});
  worker.Start();
  worker.Stop();
  EXPECT_EQ(processes.passes, 0);
}

TEST_F(StatusFixture, StopDuringAPassReturnsAndDropsItsResult) {
  GatedProcesses processes;
  std::atomic<int> notices{0};
  StatusWorker worker(processes, [&notices] { ++notices; });
  worker.Start();
  worker.Request(MakeStatusRequest(entries, 1));
  ASSERT_EQ(processes.entered.get_future().wait_for(5s), std::future_status::ready);
  worker.Request(MakeStatusRequest(entries, 2));  // waits behind the pass under way

  auto stopped = std::async(std::launch::async, [&worker] { worker.Stop(); });
  std::this_thread::sleep_for(20ms);
  processes.release.set_value();
  ASSERT_EQ(stopped.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(processes.passes, 1);  // the waiting request was dropped
  EXPECT_EQ(notices, 0);
  EXPECT_FALSE(worker.TakeResult());
}

}  // namespace
}  // namespace vantor
