// The launcher with a start queue: when a launch ends, the foreground right,
// the prompt's owner, and the presses that wait for the launches.
#include <gtest/gtest.h>

#include <utility>

#include "engine/launcher.h"
#include "engine/testing/launch_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;

// A queue the test empties by hand: creations and the shell's starts apart.
class HeldQueue : public StartQueue {
 public:
  bool Submit(StartRequest request) override {
    if (!accepts) return false;
    submitted.push_back(std::move(request));
    return true;
  }
  bool SubmitToShell(StartRequest request, StartOutcome created) override {
    if (!accepts) return false;
    shell.push_back({std::move(request), created, true});
    return true;
  }
  std::vector<StartDone> TakeDone() override { return std::exchange(done, {}); }
  // The oldest submitted creation comes back as created with `processId`.
  void Complete(std::uint32_t processId) { Creation({StartRoute::Created, processId, 0}); }
  // ... or as one the shell must take, for `error`.
  void Creation(StartOutcome outcome) {
    done.push_back({submitted.front(), outcome, false});
    submitted.erase(submitted.begin());
  }
  // The oldest start handed to the shell comes back with `outcome`.
  void ShellAnswers(StartOutcome outcome) {
    done.push_back({shell.front().request, outcome, true});
    shell.erase(shell.begin());
  }
  bool accepts = true;
  std::vector<StartRequest> submitted;
  std::vector<StartDone> shell;  // handed to the shell, not yet answered
  std::vector<StartDone> done;
};

class GrantLog : public ForegroundRights {
 public:
  explicit GrantLog(EventLog& log) : log_(log) {}
  void AllowForeground(std::uint32_t processId) override { log_.push_back("grant " + std::to_string(processId)); }
  bool ShowsWindow(std::uint32_t) override { return false; }
  std::uint32_t NowMs() override { return 0; }

 private:
  EventLog& log_;
};

class OwnerLog : public PromptOwner {
 public:
  explicit OwnerLog(EventLog& log) : log_(log) {}
  std::uintptr_t BringForward() override {
    log_.push_back("owner forward");
    return 77;
  }
  void LetGo() override { log_.push_back("owner let go"); }

 private:
  EventLog& log_;
};

// The right belongs to the process: it is given while the process is still
// suspended, so it is there before the program's first window can be.
TEST_F(LaunchFixture, CreatedProcessIsAllowedTheForegroundBeforeItRuns) {
  GrantLog rights{log};
  starter.log = &log;
  const StartRequest request{"Tool", "C:\\x\\tool.exe", "C:\\x\\", 1, 0x20};
  const StartOutcome outcome = CreateStep(starter, request, &rights);
  EXPECT_EQ(outcome.route, StartRoute::Created);
  EXPECT_EQ(starter.creationFlags, 0x20u | kCreateSuspended);
  EXPECT_EQ(log, (EventLog{"create", "grant 41", "resume 41"}));

  log.clear();
  starter.createError = kErrorElevationRequired;
  const StartOutcome needsShell = CreateStep(starter, request, &rights);
  EXPECT_EQ(needsShell.route, StartRoute::NeedsShell);
  EXPECT_EQ(needsShell.error, kErrorElevationRequired);
  EXPECT_EQ(log, EventLog{"create"});  // the shell's part is another step
}

// With a queue, a launch returns at once; the foreground right, the notice
// and the trim come when its start comes back, and what waits for the
// launches runs only then.
TEST_F(LaunchFixture, QueuedLaunchEndsWhenItsStartComesBack) {
  HeldQueue queue;
  GrantLog rights{log};
  ForegroundHandoff handoff{rights};
  ProgramLauncher queued{starter, boxes, texts, notices, workingSet, &handoff, &queue};
  notices = {true, true};

  queued.LaunchProgram("Tool", "C:\\x\\tool.exe -v", "C:\\x\\", 0, 3);
  queued.LaunchProgram("Other", "C:\\x\\other.exe", "C:\\x\\", 1, 2);
  queued.WhenIdle([this] { log.push_back("waiter"); });
  ASSERT_EQ(queue.submitted.size(), 2u);
  EXPECT_EQ(queue.submitted[0].commandLine, "C:\\x\\tool.exe -v");
  EXPECT_EQ(queue.submitted[0].folder, "C:\\x\\");
  EXPECT_EQ(queue.submitted[0].showCommand, 2);
  EXPECT_EQ(queue.submitted[0].creationFlags, 0x8000u | kCreateDefaultErrorMode);
  EXPECT_TRUE(starter.calls.empty());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(workingSet.trims, 0);

  queue.Complete(51);
  queued.TakeFinished();
  EXPECT_EQ(log, (EventLog{"grant 51", "notice"}));  // the other launch is still under way
  EXPECT_EQ(boxes.texts[0], "<31>Tool<32>\r\r<35>C:\\x\\tool.exe -v<36>");

  queue.Complete(52);
  queued.TakeFinished();
  EXPECT_EQ(log, (EventLog{"grant 51", "notice", "grant 52", "notice", "waiter"}));
  EXPECT_EQ(workingSet.trims, 2);

  queued.WhenIdle([this] { log.push_back("at once"); });  // nothing under way
  EXPECT_EQ(log.back(), "at once");

  // A start done whose message has not come (or was lost) holds nobody back.
  log.clear();
  queued.LaunchProgram("Tool", "C:\\x\\tool.exe", "C:\\x\\", 1, 2);
  queue.Complete(53);
  queued.WhenIdle([this] { log.push_back("waiter"); });
  EXPECT_EQ(log, (EventLog{"grant 53", "notice", "waiter"}));
}

// Every press that waited runs once the launches are done, in order.
TEST_F(LaunchFixture, EveryWaitingPressRunsOnceTheLaunchesReturn) {
  HeldQueue queue;
  ProgramLauncher queued{starter, boxes, texts, notices, workingSet, nullptr, &queue};
  queued.LaunchProgram("Tool", "C:\\x\\tool.exe", "C:\\x\\", 1, 2);
  queued.WhenIdle([this] { log.push_back("first"); });
  queued.WhenIdle([this] { log.push_back("second"); });
  queued.WhenIdle([this] { log.push_back("third"); });
  EXPECT_TRUE(log.empty());
  queue.Complete(51);
  queued.TakeFinished();
  EXPECT_EQ(log, (EventLog{"first", "second", "third"}));
}

// A start through the shell: the creation comes back first and counts as
// returned, so a press waiting for launches runs while the person still looks
// at the prompt; the prompt's owner comes forward before the prompt, and goes
// when the shell answers, which ends the launch (the right, the notice).
TEST_F(LaunchFixture, ElevatedStartWaitsForThePersonOnTheShellSideAlone) {
  HeldQueue queue;
  GrantLog rights{log};
  ForegroundHandoff handoff{rights};
  OwnerLog owner{log};
  ProgramLauncher queued{starter, boxes, texts, notices, workingSet, &handoff, &queue, &owner};
  notices = {true, true};

  queued.LaunchProgram("Admin", "C:\\x\\admin.exe -v", "C:\\x\\", 1, 4);
  queued.WhenIdle([this] { log.push_back("waiter"); });
  queue.Creation({StartRoute::NeedsShell, 0, kErrorElevationRequired});
  queued.TakeFinished();
  EXPECT_EQ(log, (EventLog{"owner forward", "waiter"}));
  ASSERT_EQ(queue.shell.size(), 1u);
  EXPECT_EQ(queue.shell[0].request.commandLine, "C:\\x\\admin.exe -v");
  EXPECT_EQ(queue.shell[0].request.promptOwner, 77u);
  EXPECT_EQ(queue.shell[0].outcome.error, kErrorElevationRequired);

  // Meanwhile another press launches and waits as usual.
  queued.LaunchProgram("Tool", "C:\\x\\tool.exe", "C:\\x\\", 1, 2);
  queued.WhenIdle([this] { log.push_back("second waiter"); });
  queue.Complete(51);
  queued.TakeFinished();
  EXPECT_EQ(log, (EventLog{"owner forward", "waiter", "grant 51", "notice", "second waiter"}));

  log.clear();
  queue.ShellAnswers({StartRoute::Elevated, 61, 0});
  queued.TakeFinished();
  EXPECT_EQ(log, (EventLog{"owner let go", "grant 61", "notice"}));
  EXPECT_EQ(boxes.texts.back(), "<31>Admin<32>\r<59>\r\r<35>C:\\x\\admin.exe -v<36>");

  // A document needs no prompt, so no owner; refused by the queue (exit), it is dropped.
  log.clear();
  queued.LaunchProgram("Notes", "C:\\x\\notes.txt", "C:\\x\\", 1, 2);
  queue.Creation({StartRoute::NeedsShell, 0, kErrorBadExeFormat});
  queue.accepts = false;
  queued.TakeFinished();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(queue.shell.empty());
}

// A start that begins at the shell skips the creation lane, and only the
// prompt brings its owner forward. The prompt waits for a person and holds no
// press back; the desktop's shell waits for nobody, so a press that checks
// what runs waits until its start reports. A no at the prompt lets the owner
// go and tells nothing.
TEST_F(LaunchFixture, StartsForTheShellGoStraightToItsSide) {
  HeldQueue queue;
  OwnerLog owner{log};
  ProgramLauncher queued{starter, boxes, texts, notices, workingSet, nullptr, &queue, &owner};
  notices = {true, true};
  starter.elevated = true;

  queued.LaunchProgram("Admin", "C:\\x\\admin.exe", "C:\\x\\", 1, 2, RunAsChoice::Administrator);
  queued.WhenIdle([this] { log.push_back("first waiter"); });
  queued.LaunchProgram("Mine", "C:\\x\\mine.exe", "C:\\x\\", 1, 2, RunAsChoice::DesktopUser);
  queued.WhenIdle([this] { log.push_back("second waiter"); });
  EXPECT_TRUE(queue.submitted.empty());
  ASSERT_EQ(queue.shell.size(), 2u);
  EXPECT_EQ(queue.shell[0].request.way, StartWay::Elevate);
  EXPECT_EQ(queue.shell[0].request.promptOwner, 77u);
  EXPECT_EQ(queue.shell[1].request.way, StartWay::DesktopUser);
  EXPECT_EQ(queue.shell[1].request.promptOwner, 0u);
  EXPECT_EQ(log, (EventLog{"owner forward", "first waiter"}));

  log.clear();
  queue.ShellAnswers({StartRoute::Cancelled, 0, kErrorCancelled});
  queued.TakeFinished();
  EXPECT_EQ(log, EventLog{"owner let go"});
  queue.ShellAnswers({StartRoute::AsDesktopUser, 61, 0});
  queued.TakeFinished();
  EXPECT_EQ(log, (EventLog{"owner let go", "notice", "second waiter"}));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<31>Mine<32>\r" + texts.added[AddedText::StartedAsDesktopUser] +
                                                  "\r\r<35>C:\\x\\mine.exe<36>"});

  // Refused by the queue (exit), it is not counted: nothing waits for it.
  queue.accepts = false;
  queued.LaunchProgram("Mine", "C:\\x\\mine.exe", "C:\\x\\", 1, 2, RunAsChoice::DesktopUser);
  log.clear();
  queued.WhenIdle([this] { log.push_back("at once"); });
  EXPECT_EQ(log, EventLog{"at once"});
}

// The shell's start of an elevated program may be refused the priority class;
// that is said, with the system's reason, whichever notice switch is on.
TEST_F(LaunchFixture, RefusedPriorityIsReported) {
  notices = {false, true};
  starter.files = {"C:\\x\\admin.exe"};
  starter.createError = kErrorElevationRequired;
  starter.priorityError = 5;
  launcher.LaunchProgram("Admin", "C:\\x\\admin.exe", "C:\\x\\", 1, 4);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.kinds[0], BoxKind::Error);
  EXPECT_EQ(boxes.texts[0], "<31>Admin<32>\r<59>\r" + texts.added[AddedText::PriorityRefused] +
                                "\r<61>system text 5\r\r<35>C:\\x\\admin.exe<36>");

  notices = {false, false};
  launcher.LaunchProgram("Admin", "C:\\x\\admin.exe", "C:\\x\\", 1, 4);
  EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST_F(LaunchFixture, RefusedEndIsReportedWhenFailuresAre) {
  notices = {false, true};
  launcher.EndRefused("Admin", "C:\\x\\admin.exe", 5);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.kinds[0], BoxKind::Error);
  EXPECT_EQ(boxes.texts[0], texts.added[AddedText::EndRefusedBefore] + "Admin" +
                                texts.added[AddedText::EndRefusedAfter] +
                                "\r<61>system text 5\r\r<35>C:\\x\\admin.exe<36>");
  notices = {true, false};
  launcher.EndRefused("Admin", "C:\\x\\admin.exe", 5);
  EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST_F(LaunchFixture, RefusedQueueStartsInPlace) {
  HeldQueue queue;
  queue.accepts = false;
  ProgramLauncher queued{starter, boxes, texts, notices, workingSet, nullptr, &queue};
  notices = {true, false};
  queued.LaunchProgram("Tool", "C:\\x\\tool.exe", "C:\\x\\", 1, 2);
  EXPECT_EQ(starter.calls, (std::vector<std::string>{"create", "resume 41"}));
  EXPECT_EQ(log, (EventLog{"notice"}));
  bool ran = false;
  queued.WhenIdle([&ran] { ran = true; });
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace vantor
