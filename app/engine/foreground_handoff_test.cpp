#include "engine/foreground_handoff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/dispatcher.h"
#include "engine/hook_abi.h"
#include "engine/testing/fakes.h"

namespace vantor {
namespace {

using namespace vantor::testing;

constexpr std::uint32_t kProgram = 7, kStarted = 41;  // this program's and the started process's ids
constexpr std::intptr_t kPress = 0x00100001;
constexpr std::intptr_t kRepeat = kPress | (1 << 30);
constexpr std::intptr_t kRelease = kPress | (3u << 30);

class FakeRights : public ForegroundRights {
 public:
  void AllowForeground(std::uint32_t processId) override { grants.push_back(processId); }
  bool ShowsWindow(std::uint32_t processId) override {
    ++looks;
    return processId == shown;
  }
  std::uint32_t NowMs() override { return now; }
  std::vector<std::uint32_t> grants;
  std::uint32_t shown = 0;
  std::uint32_t now = 5000;
  int looks = 0;
};

// Starts every program as process kStarted.
class StartingStarter : public ProcessStarter {
 public:
  StartAttempt Create(const std::string&, const std::string&, int, std::uint32_t) override {
    return {true, kStarted, 0};
  }
  void Resume(const StartAttempt&) override {}
  StartAttempt Open(const std::string&, const std::string&, const std::string&, int, std::uint32_t, bool,
                    std::uintptr_t) override {
    return {};
  }
  StartAttempt OpenAsDesktopUser(const std::string&, const std::string&, const std::string&, int) override {
    return {};
  }
  bool RunsElevated() override { return false; }
  std::vector<ProcessInfo> Processes() override { return {}; }
  std::uint32_t SetPriority(std::uint32_t, std::uint32_t) override { return 0; }
  void Pause(std::uint32_t) override {}
  bool FileExists(const std::string&) override { return true; }
  std::string ErrorText(std::uint32_t) override { return {}; }
};

class HeldStarts : public StartQueue {
 public:
  bool Submit(StartRequest request) override {
    submitted.push_back(std::move(request));
    return true;
  }
  bool SubmitToShell(StartRequest, StartOutcome) override { return false; }
  std::vector<StartDone> TakeDone() override { return std::exchange(done, {}); }
  std::vector<StartRequest> submitted;
  std::vector<StartDone> done;
};

// The whole road: the hook grants this program the right on the keystroke
// (it runs in the application that has the focus), then the program handles
// the key-event message.
struct Handoff : ::testing::Test {
  void Key(std::intptr_t flags, std::uint32_t time, int key = 'Q') {
    if (QxHookGrantsForeground(static_cast<unsigned long>(flags))) rights.AllowForeground(kProgram);
    HandleKeyEvent(entries, KeyEvent{static_cast<std::uintptr_t>(key), flags, time}, DispatchView{}, services);
  }

  EventLog log;
  FakeRights rights;
  ForegroundHandoff handoff{rights};
  StartingStarter starter;
  FakeBoxes boxes{log};
  LanguageTexts texts;
  LaunchNotices notices;
  FakeWorkingSet workingSet;
  ProgramLauncher launcher{starter, boxes, texts, notices, workingSet, &handoff};
  FakeKeys keys{vk::kLeftControl, 'Q'};
  FakeProcesses system;
  SnapshotProcessControl processes{system};
  FakeSound sound{log};
  DispatchServices services{keys, processes, launcher, boxes, sound, workingSet, texts, &handoff};
  TProgArray entries{[] {
    TProg entry;
    entry.FileName = "app.exe";
    entry.KeyCode[0] = vk::kLeftControl;
    entry.KeyCode[4] = 'Q';
    entry.KeyCount = 2;
    return entry;
  }()};
};

TEST_F(Handoff, TheStartedProgramGetsTheRightBackAfterEachKeyUntilItsWindowShows) {
  Key(kPress, 0);  // the combination: launch (the creation grants before the process runs, then the handoff)
  EXPECT_EQ(rights.grants, (std::vector<std::uint32_t>{kProgram, kStarted, kStarted}));
  rights.grants = {kProgram, kStarted};
  Key(kRepeat, 10);  // the hook grants nothing on a repeat, so there is nothing to pass on
  Key(kRelease, 20);
  Key(kRelease, 30);
  EXPECT_EQ(rights.grants, (std::vector<std::uint32_t>{kProgram, kStarted, kProgram, kStarted, kProgram, kStarted}));

  rights.shown = kStarted;
  rights.now += kWindowLookMs;
  rights.grants.clear();
  Key(kRelease, 40);
  Key(kPress, 50);  // a press of the combination again launches again
  EXPECT_EQ(rights.grants, (std::vector<std::uint32_t>{kProgram, kProgram, kStarted, kStarted}));
}

// Once the user presses a key of no part of the combination, they type into
// another program: the started one's window must not jump over it later.
TEST_F(Handoff, APressOfAnotherKeyEndsTheRenewals) {
  constexpr int kA = 'A';
  Key(kPress, 0);
  keys.Hold({vk::kLeftControl});  // Q is up again
  rights.grants.clear();
  Key(kRelease, 10);
  Key(kPress, 20, vk::kLeftControl);  // a key of the combination, pressed again
  Key(kRelease, 30, vk::kLeftControl);
  EXPECT_EQ(rights.grants, (std::vector<std::uint32_t>{kProgram, kStarted, kProgram, kStarted, kProgram, kStarted}));

  rights.grants.clear();
  keys.Hold({});
  Key(kPress, 40, kA);
  Key(kRelease, 50, kA);
  Key(kPress, 60, vk::kLeftControl);
  EXPECT_EQ(rights.grants, (std::vector<std::uint32_t>{kProgram, kProgram, kProgram}));
}

// The same when the key comes while the start is still on its way: the
// start's right is not renewed when it comes back.
TEST_F(Handoff, APressOfAnotherKeyBeforeTheStartReturnsEndsItToo) {
  HeldStarts queue;
  ProgramLauncher queued{starter, boxes, texts, notices, workingSet, &handoff, &queue};
  DispatchServices queuedServices{keys, processes, queued, boxes, sound, workingSet, texts, &handoff};
  HandleKeyEvent(entries, KeyEvent{'Q', kPress, 0}, DispatchView{}, queuedServices);
  ASSERT_EQ(queue.submitted.size(), 1u);
  keys.Hold({});
  HandleKeyEvent(entries, KeyEvent{'A', kPress, 10}, DispatchView{}, queuedServices);
  ASSERT_EQ(queue.submitted.size(), 1u);
  queue.done.push_back({queue.submitted[0], {StartRoute::Created, kStarted, 0}, false});
  queued.TakeFinished();
  HandleKeyEvent(entries, KeyEvent{'A', kRelease, 20}, DispatchView{}, queuedServices);
  EXPECT_TRUE(rights.grants.empty());
}

TEST_F(Handoff, GivesUpWhenNoWindowShowsInTime) {
  Key(kPress, 0);
  rights.now += kHandoffMs - 1;
  Key(kRelease, 10);
  rights.now += 1;
  Key(kRelease, 20);
  EXPECT_EQ(rights.grants, (std::vector<std::uint32_t>{kProgram, kStarted, kStarted, kProgram, kStarted, kProgram}));
}

// The hook reports one keystroke each time an application peeks at it: the
// right is passed on for each report, but the windows are looked through at
// most once in kWindowLookMs, the first time that long after the start.
TEST_F(Handoff, LooksForTheWindowAtMostOnceInAWhile) {
  Key(kPress, 0);
  for (int report = 0; report < 20; ++report) Key(kRelease, 10);
  EXPECT_EQ(rights.looks, 0);
  // Two at the start (before the process runs, then the handoff), one per report.
  EXPECT_EQ(std::count(rights.grants.begin(), rights.grants.end(), kStarted), 22);

  rights.shown = kStarted;
  rights.now += kWindowLookMs - 1;
  Key(kRelease, 20);
  EXPECT_EQ(rights.looks, 0);
  rights.grants.clear();
  rights.now += 1;
  Key(kRelease, 30);
  Key(kRelease, 40);
  EXPECT_EQ(rights.looks, 1);
  EXPECT_EQ(rights.grants, (std::vector<std::uint32_t>{kProgram, kProgram}));
}

TEST_F(Handoff, AStartWithoutANewProcessHandsNothingOn) {
  handoff.Started(0);
  handoff.KeyEventSeen('Q', false);
  EXPECT_TRUE(rights.grants.empty());
}

}  // namespace
}  // namespace vantor
