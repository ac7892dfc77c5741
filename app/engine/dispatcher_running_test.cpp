// The dispatcher on programs that run already or are being started: the
// running rules, the questions, the sound and the launch itself.
#include <gtest/gtest.h>

#include "engine/dispatcher.h"
#include "engine/testing/dispatch_fixture.h"
#include "engine/testing/fake_desktop.h"

namespace vantor {
namespace {

using namespace vantor::testing;

struct RunningCase {
  const char* what;
  bool notCopy, restart, close, confRes, confCls;
  std::vector<int> answers;
  std::vector<std::string> expectedLog;
  int expectedTerminations;
};

TEST_F(Dispatch, ProgramAlreadyRunning) {
  const std::string launch = "launch C:\\Apps\\app.exe";
  const RunningCase cases[] = {
      {"no rule: another copy", false, false, false, false, false, {}, {launch}, 0},
      {"NotCopy: nothing", true, false, false, false, false, {}, {}, 0},
      {"NotCopy over Restart", true, true, false, true, false, {kAnswerYes}, {}, 0},
      {"NotCopy over Close", true, false, true, false, false, {}, {}, 0},
      {"Restart without question", false, true, false, false, false, {}, {launch}, 1},
      {"Restart confirmed", false, true, false, true, false, {kAnswerYes}, {"question", launch}, 1},
      {"Restart declined", false, true, false, true, false, {kAnswerNo}, {"question"}, 0},
      {"Restart question not shown", false, true, false, true, false, {kNoBox}, {"question"}, 0},
      {"Restart over Close", false, true, true, false, true, {}, {launch}, 1},
      {"Close without question", false, false, true, false, false, {}, {}, 1},
      {"Close confirmed", false, false, true, false, true, {kAnswerYes}, {"question"}, 1},
      {"Close declined", false, false, true, false, true, {kAnswerNo}, {"question"}, 0},
      {"Close question not shown", false, false, true, false, true, {kNoBox}, {"question"}, 0},
      {"Cancel is not consent", false, false, true, false, true, {2}, {"question"}, 0},
  };
  for (const RunningCase& c : cases) {
    log.clear();
    system.list.clear();
    system.terminated.clear();
    system.Add("C:\\Apps\\app.exe");
    system.Add("C:\\Other\\APP.EXE");
    app.NotCopy = c.notCopy;
    app.Restart = c.restart;
    app.Close = c.close;
    app.ConfRes = c.confRes;
    app.ConfCls = c.confCls;
    boxes.answers.assign(c.answers.begin(), c.answers.end());
    Press();
    EXPECT_EQ(log, c.expectedLog) << c.what;
    EXPECT_EQ(static_cast<int>(system.terminated.size()), 2 * c.expectedTerminations) << c.what;
  }
}

TEST_F(Dispatch, QuestionTexts) {
  system.Add("app.exe");
  app.Restart = 1;
  app.ConfRes = 1;
  app.ConfRun = 1;
  boxes.answers = {kAnswerYes, kAnswerNo};
  Press();
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], "<27>Name of app.exe<28>\r\r<35>C:\\Apps\\app.exe<36>");
  EXPECT_EQ(boxes.texts[1], "<25>Name of app.exe<26>\r\r<35>C:\\Apps\\app.exe<36>");
  EXPECT_TRUE(launcher.calls.empty());  // restart agreed, run declined: terminated, not started
  EXPECT_EQ(system.terminated.size(), 1u);
  EXPECT_EQ(workingSet.trims, 1);

  app.Restart = 0;
  app.Close = 1;
  app.ConfCls = 1;
  system.Add("app.exe");
  Press();
  EXPECT_EQ(boxes.texts.back(), "<29>Name of app.exe<30>\r\r<35>C:\\Apps\\app.exe<36>");
}

TEST_F(Dispatch, SoundStartsBeforeTheRunQuestionAndStaysOnNo) {
  app.Sound = 1;
  app.SoundFN = "C:\\Sounds\\go.wav";
  app.ConfRun = 1;
  boxes.answers = {kAnswerNo};
  Press();
  EXPECT_EQ(log, (EventLog{"sound C:\\Sounds\\go.wav", "question"}));
  EXPECT_EQ(workingSet.trims, 1);

  boxes.answers = {kAnswerYes};
  log.clear();
  Press();
  EXPECT_EQ(log, (EventLog{"sound C:\\Sounds\\go.wav", "question", "launch C:\\Apps\\app.exe"}));
}

class OneVariable : public Environment {
 public:
  bool Lookup(const std::string& name, std::string& value) const override {
    if (name != "APPS") return false;
    value = "D:\\My Apps";
    return true;
  }
};

// The launcher, and the questions, get the command line as it is passed: the
// program quoted for its blank, the arguments, the start-in folder from the
// program folder. Whether the program runs is still judged by FileName.
TEST_F(Dispatch, LaunchesWhatTheEntryResolvesTo) {
  const OneVariable environment;
  services.place = {&environment, "E:\\Vantor\\"};
  app.Path = "%APPS%\\";
  app.Arguments = "--open %APPS%\\list.txt";
  app.StartIn = ".\\work";
  app.ConfRun = 1;
  boxes.answers = {kAnswerYes};
  Press();
  const std::string commandLine = "\"D:\\My Apps\\app.exe\" --open D:\\My Apps\\list.txt";
  ASSERT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(launcher.calls[0].commandLine, commandLine);
  EXPECT_EQ(launcher.calls[0].folder, "E:\\Vantor\\work");
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<25>Name of app.exe<26>\r\r<35>" + commandLine + "<36>"});

  app.ConfRun = 0;
  app.NotCopy = 1;
  system.Add("D:\\Elsewhere\\APP.EXE");
  Press();
  EXPECT_EQ(launcher.calls.size(), 1u);
}

// A launch still under way is not in a process snapshot yet. A press whose
// outcome depends on the running programs waits for it, so a quick second
// press of a NotCopy entry finds the first copy; other presses launch at once.
TEST_F(Dispatch, PressThatDependsOnRunningProgramsWaitsForLaunchesUnderWay) {
  app.NotCopy = 1;
  launcher.underWay = true;  // the first press's launch of app.exe
  Press();
  EXPECT_EQ(system.snapshots, 0);
  EXPECT_TRUE(launcher.calls.empty());

  entries[0].KeyCode[4] = kQ;  // other.exe fires on the same keys, with no rule
  app.KeyCode[4] = kW;
  Press();
  ASSERT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(launcher.calls[0].commandLine, "C:\\Apps\\other.exe");

  system.Add("C:\\Apps\\app.exe");  // the launch returned: its process is there
  launcher.FinishLaunches();
  EXPECT_EQ(system.snapshots, 1);
  EXPECT_EQ(launcher.calls.size(), 1u);  // no second copy of app.exe
}

// Front acts only with NotCopy and only on a running program; NotCopy still
// wins over Restart and Close. A running copy without a window to bring is
// started again.
TEST_F(Dispatch, FrontBringsTheRunningCopyInsteadOfDoingNothing) {
  struct Case {
    const char* what;
    bool notCopy, front, restart, running, desktopWired, windowShown;
    std::vector<std::string> windowLog;
    std::size_t launches;
  } cases[] = {
      {"NotCopy and Front, running", true, true, false, true, true, true, {"front 7"}, 0},
      {"NotCopy and Front over Restart", true, true, true, true, true, true, {"front 7"}, 0},
      {"NotCopy and Front, not running: started", true, true, false, false, true, true, {}, 1},
      {"NotCopy and Front, running in the tray: started again", true, true, false, true, true, false, {}, 1},
      {"Front without NotCopy: another copy", false, true, false, true, true, true, {}, 1},
      {"NotCopy alone", true, false, false, true, true, true, {}, 0},
      {"NotCopy alone, in the tray", true, false, false, true, true, false, {}, 0},
      {"no desktop to ask: as NotCopy alone", true, true, false, true, false, true, {}, 0},
  };
  for (const Case& c : cases) {
    system.list.clear();
    system.nextId = 100;
    system.Add("other.exe");                         // process 100
    if (c.running) system.Add("C:\\Apps\\app.exe");  // process 101
    FakeDesktop desktop;
    desktop.Add(9, 100);
    desktop.Add(7, 101).visible = c.windowShown;
    desktop.foreground = 9;
    services.desktop = c.desktopWired ? &desktop : nullptr;
    launcher.calls.clear();
    workingSet.trims = 0;
    app.NotCopy = c.notCopy;
    app.Front = c.front;
    app.Restart = c.restart;
    system.snapshots = 0;
    Press();
    EXPECT_EQ(desktop.log, c.windowLog) << c.what;
    // The running check's snapshot gives the windows' processes too.
    EXPECT_EQ(system.snapshots, c.notCopy ? 1 : 0) << c.what;
    EXPECT_EQ(launcher.calls.size(), c.launches) << c.what;
    EXPECT_EQ(workingSet.trims, c.windowLog.empty() && c.launches == 0 ? 0 : 1) << c.what;
    EXPECT_TRUE(boxes.texts.empty()) << c.what;
  }
}

// A running copy whose only window is on another virtual desktop is brought
// from there, never started again.
TEST_F(Dispatch, FrontBringsTheWindowOfAnotherDesktop) {
  system.Add("other.exe");          // process 100
  system.Add("C:\\Apps\\app.exe");  // process 101
  FakeDesktop desktop;
  desktop.Add(9, 100);
  desktop.Add(7, 101).virtualDesktop = 1;
  desktop.foreground = 9;
  services.desktop = &desktop;
  app.NotCopy = 1;
  app.Front = 1;
  Press();
  EXPECT_EQ(desktop.log, std::vector<std::string>{"front 7"});
  EXPECT_EQ(desktop.shownDesktop, 1);
  EXPECT_TRUE(launcher.calls.empty());
}

// A copy started through the elevation prompt may be looked at but not
// ended: it runs, so no rule starts a second copy beside it, and a refused
// end is reported. One we may not even look at counts as not running.
TEST_F(Dispatch, ACopyWeMayNotEndIsRunningAndItsRefusalIsReported) {
  const std::string launch = "launch C:\\Apps\\app.exe";
  const std::string refused = "end refused Name of app.exe 5";
  struct Case {
    const char* what;
    Access access;
    bool notCopy, restart, close;
    EventLog expectedLog;
  } cases[] = {
      {"NotCopy, elevated copy", Access::QueryOnly, true, false, false, {}},
      {"Restart, elevated copy", Access::QueryOnly, false, true, false, {"question", refused}},
      {"Close, elevated copy", Access::QueryOnly, false, false, true, {"question", refused}},
      {"NotCopy, copy of another user", Access::None, true, false, false, {launch}},
      {"Close, copy of another user", Access::None, false, false, true, {launch}},
  };
  for (const Case& c : cases) {
    log.clear();
    system.list.clear();
    system.Add("app.exe", c.access);
    app.NotCopy = c.notCopy;
    app.Restart = c.restart;
    app.ConfRes = c.restart;
    app.Close = c.close;
    app.ConfCls = c.close;
    boxes.answers = {kAnswerYes};
    Press();
    EXPECT_EQ(log, c.expectedLog) << c.what;
    EXPECT_EQ(system.list.size(), 1u) << c.what;
  }

  // Of two copies, the one we may end is ended, and the refusal of the other is still reported.
  log.clear();
  system.list.clear();
  system.Add("app.exe");
  system.Add("app.exe", Access::QueryOnly);
  app.Restart = 1;
  app.ConfRes = 0;
  Press();
  EXPECT_EQ(log, EventLog{refused});
  EXPECT_EQ(system.terminated.size(), 1u);
}

}  // namespace
}  // namespace vantor
