#include "engine/foreground_handoff.h"

#include <gtest/gtest.h>

#include <algorithm>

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
  StartAttempt Open(const std::string&, const std::string&, const std::string&, int, std::uint32_t,
                    bool) override {
    return {};
  }
  bool FileExists(const std::string&) override { return true; }
  std::string ErrorText(std::uint32_t) override { return {}; }
};

// The whole road: the hook grants this program the right on the keystroke
// (it runs in the application that has the focus), then the program handles
// the key-event message.
struct Handoff : ::testing::Test {
  void Key(std::intptr_t flags, std::uint32_t time) {
    if (QxHookGrantsForeground(static_cast<unsigned long>(flags))) rights.AllowForeground(kProgram);
    HandleKeyEvent(entries, KeyEvent{'Q', flags, time}, DispatchView{}, services);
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
  Key(kPress, 0);  // the combination: launch
  EXPECT_EQ(rights.grants, (std::vector<std::uint32_t>{kProgram, kStarted}));
  Key(kRepeat, 10);  // the hook grants nothing on a repeat, so there is nothing to pass on
  Key(kRelease, 20);
  Key(kRelease, 30);
  EXPECT_EQ(rights.grants, (std::vector<std::uint32_t>{kProgram, kStarted, kProgram, kStarted, kProgram, kStarted}));

  rights.shown = kStarted;
  rights.now += kWindowLookMs;
  rights.grants.clear();
  Key(kRelease, 40);
  Key(kPress, 50);  // a press of the combination again launches again
  EXPECT_EQ(rights.grants, (std::vector<std::uint32_t>{kProgram, kProgram, kStarted}));
}

TEST_F(Handoff, GivesUpWhenNoWindowShowsInTime) {
  Key(kPress, 0);
  rights.now += kHandoffMs - 1;
  Key(kRelease, 10);
  rights.now += 1;
  Key(kRelease, 20);
  EXPECT_EQ(rights.grants, (std::vector<std::uint32_t>{kProgram, kStarted, kProgram, kStarted, kProgram}));
}

// The hook reports one keystroke each time an application peeks at it: the
// right is passed on for each report, but the windows are looked through at
// most once in kWindowLookMs, the first time that long after the start.
TEST_F(Handoff, LooksForTheWindowAtMostOnceInAWhile) {
  Key(kPress, 0);
  for (int report = 0; report < 20; ++report) Key(kRelease, 10);
  EXPECT_EQ(rights.looks, 0);
  EXPECT_EQ(std::count(rights.grants.begin(), rights.grants.end(), kStarted), 21);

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
  handoff.KeyEventSeen();
  EXPECT_TRUE(rights.grants.empty());
}

}  // namespace
}  // namespace vantor
