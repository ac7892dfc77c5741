#include "engine/launcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/testing/fakes.h"

namespace vantor {
namespace {

using namespace vantor::testing;

// Creation succeeds or fails with `createError`; the shell's try with
// `openError`, its priority with `priorityError`. A created process stays
// suspended until Resume; calls go to `calls`, and to `log` when given.
class FakeStarter : public ProcessStarter {
 public:
  StartAttempt Create(const std::string& commandLine, const std::string& folder, int showCommand,
                      std::uint32_t creationFlags) override {
    this->commandLine = commandLine;
    this->folder = folder;
    this->showCommand = showCommand;
    this->creationFlags = creationFlags;
    Note("create");
    if (createError) return {false, 0, createError};
    StartAttempt created{true, 41, 0};
    if (creationFlags & kCreateSuspended) created.suspendedThread = 0x41;
    return created;
  }
  void Resume(const StartAttempt& created) override {
    Note("resume " + std::to_string(created.processId) + (created.suspendedThread ? "" : " (not suspended)"));
  }
  StartAttempt Open(const std::string& file, const std::string& parameters, const std::string& folder,
                    int showCommand, std::uint32_t priorityClass, bool elevate, std::uintptr_t owner) override {
    Note(std::string(elevate ? "elevate " : "open ") + file + "|" + parameters + "|" + folder + "|" +
         std::to_string(showCommand) + "|" + std::to_string(priorityClass) +
         (owner ? "|owner " + std::to_string(owner) : ""));
    StartAttempt opened{openError == 0, openError ? 0u : 42u, openError};
    opened.priorityError = openError ? 0 : priorityError;
    return opened;
  }
  void Note(const std::string& call) {
    calls.push_back(call);
    if (log) log->push_back(call);
  }
  bool FileExists(const std::string& path) override {
    return std::find(files.begin(), files.end(), path) != files.end();
  }
  std::string ErrorText(std::uint32_t error) override { return error ? "system text " + std::to_string(error) : ""; }

  std::uint32_t createError = 0, openError = 0, priorityError = 0;
  EventLog* log = nullptr;
  std::vector<std::string> files;
  std::vector<std::string> calls;
  std::string commandLine, folder;
  int showCommand = -1;
  std::uint32_t creationFlags = 0;
};

TEST(Launcher, WindowAndPriorityTables) {
  const int shows[] = {2, 1, 3, 0, 0};
  for (int window = 0; window < 5; ++window) EXPECT_EQ(ShowCommandFor(window), shows[window]) << window;
  const std::uint32_t classes[] = {0x40, 0x4000, 0x20, 0x8000, 0x80, 0x100, 0x20};
  for (int priority = 0; priority < 7; ++priority)
    EXPECT_EQ(PriorityClassFor(priority), classes[priority]) << priority;
}

struct LaunchFixture : ::testing::Test {
  LaunchFixture() {
    for (int i = 0; i < kMessageTextCount; ++i) texts.messages[i] = "<" + std::to_string(i) + ">";
  }
  EventLog log;
  FakeStarter starter;
  FakeBoxes boxes{log};
  LanguageTexts texts;
  LaunchNotices notices;
  FakeWorkingSet workingSet;
  ProgramLauncher launcher{starter, boxes, texts, notices, workingSet};
};

TEST_F(LaunchFixture, HandsOverTheCommandLineAsItStands) {
  launcher.LaunchProgram("Tool", "C:\\Program Files\\tool.exe", "C:\\Program Files\\", 0, 5);
  EXPECT_EQ(starter.commandLine, "C:\\Program Files\\tool.exe");
  EXPECT_EQ(starter.folder, "C:\\Program Files\\");
  EXPECT_EQ(starter.showCommand, 2);
  EXPECT_EQ(starter.creationFlags, 0x100u | kCreateDefaultErrorMode | kCreateSuspended);
  EXPECT_EQ(workingSet.trims, 1);
}

TEST_F(LaunchFixture, NoticesFollowTheirSwitches) {
  struct Case {
    bool succRun, failRun, starts;
    std::vector<std::string> expectedBoxes;
  } cases[] = {
      {false, false, true, {}},
      {false, false, false, {}},
      {true, false, true, {"<31>Tool<32>\r\r<35>C:\\x\\tool.exe<36>"}},
      {true, false, false, {}},
      {false, true, false, {"<33>Tool<34>\r<61>system text 2\r\r<35>C:\\x\\tool.exe<36>"}},
      {false, true, true, {}},
  };
  for (const Case& c : cases) {
    boxes.texts.clear();
    boxes.kinds.clear();
    notices = {c.succRun, c.failRun};
    starter.createError = c.starts ? 0 : 2;
    launcher.LaunchProgram("Tool", "C:\\x\\tool.exe", "C:\\x\\", 1, 2);
    EXPECT_EQ(boxes.texts, c.expectedBoxes) << c.succRun << c.failRun << c.starts;
    if (!boxes.kinds.empty()) {
      EXPECT_EQ(boxes.kinds[0], c.starts ? BoxKind::Notice : BoxKind::Error);
    }
  }
}

TEST(Launcher, SplitsACommandLineAsThePlatformReadsIt) {
  const std::vector<std::string> files = {"C:\\Program Files\\App\\app.exe", "C:\\Tools\\run", "C:\\My"};
  const auto exists = [&files](const std::string& path) {
    return std::find(files.begin(), files.end(), path) != files.end();
  };
  struct Case {
    const char* line;
    const char* program;
    const char* arguments;
  } cases[] = {
      {"\"C:\\Program Files\\App\\app.exe\"  -a b", "C:\\Program Files\\App\\app.exe", "-a b"},
      {"\"C:\\Unclosed quote", "C:\\Unclosed quote", ""},
      {"C:\\Program Files\\App\\app -a", "C:\\Program Files\\App\\app", "-a"},  // ".exe" found
      {"C:\\Tools\\run x y", "C:\\Tools\\run", "x y"},
      {"C:\\My Documents\\read me.txt", "C:\\My", "Documents\\read me.txt"},  // first existing file wins
      {"C:\\Docs\\read me.txt", "C:\\Docs\\read me.txt", ""},  // nothing exists: the whole line
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const ProgramAndArguments split = SplitCommandLine(c.line, exists);
    EXPECT_EQ(split.program, c.program) << c.line;
    EXPECT_EQ(split.arguments, c.arguments) << c.line;
  }
}

// What CreateProcess cannot start goes to the shell: a program whose manifest
// asks for administrator rights with the elevation prompt, a document or a
// shortcut with its associated program. The notice says which way it went;
// a failure gives the system's reason.
TEST_F(LaunchFixture, FallsBackToTheShellAndSaysHow) {
  struct Case {
    const char* what;
    std::uint32_t createError, openError;
    std::vector<std::string> calls;
    std::string box;
    BoxKind kind;
  } cases[] = {
      {"program", 0, 0, {"create", "resume 41"}, "<31>Tool<32>\r\r<35>C:\\x\\tool.exe -v<36>", BoxKind::Notice},
      {"needs elevation",
       kErrorElevationRequired,
       0,
       {"create", "elevate C:\\x\\tool.exe|-v|C:\\x\\|3|128"},
       "<31>Tool<32>\r<59>\r\r<35>C:\\x\\tool.exe -v<36>",
       BoxKind::Notice},
      {"document",
       kErrorBadExeFormat,
       0,
       {"create", "open C:\\x\\tool.exe|-v|C:\\x\\|3|128"},
       "<31>Tool<32>\r<60>\r\r<35>C:\\x\\tool.exe -v<36>",
       BoxKind::Notice},
      {"elevation refused",
       kErrorElevationRequired,
       1223,
       {"create", "elevate C:\\x\\tool.exe|-v|C:\\x\\|3|128"},
       "<33>Tool<34>\r<61>system text 1223\r\r<35>C:\\x\\tool.exe -v<36>",
       BoxKind::Error},
      {"missing file", 2, 0, {"create"}, "<33>Tool<34>\r<61>system text 2\r\r<35>C:\\x\\tool.exe -v<36>",
       BoxKind::Error},
  };
  notices = {true, true};
  starter.files = {"C:\\x\\tool.exe"};
  for (const Case& c : cases) {
    starter.calls.clear();
    boxes.texts.clear();
    boxes.kinds.clear();
    starter.createError = c.createError;
    starter.openError = c.openError;
    launcher.LaunchProgram("Tool", "C:\\x\\tool.exe -v", "C:\\x\\", 2, 4);
    EXPECT_EQ(starter.calls, c.calls) << c.what;
    ASSERT_EQ(boxes.texts.size(), 1u) << c.what;
    EXPECT_EQ(boxes.texts[0], c.box) << c.what;
    EXPECT_EQ(boxes.kinds[0], c.kind) << c.what;
  }
}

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
