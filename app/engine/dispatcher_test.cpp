#include "engine/dispatcher.h"

#include <gtest/gtest.h>

#include "engine/testing/dispatch_fixture.h"
#include "engine/trace.h"

namespace vantor {
namespace {

using namespace vantor::testing;

TEST_F(Dispatch, FreshPressLaunchesTheHeldEntry) {
  Press();
  ASSERT_EQ(launcher.calls.size(), 1u);
  const FakeLauncher::Call& call = launcher.calls[0];
  EXPECT_EQ(call.name, "Name of app.exe");
  EXPECT_EQ(call.commandLine, "C:\\Apps\\app.exe");
  EXPECT_EQ(call.folder, "C:\\Apps\\");
  EXPECT_EQ(call.window, 2);
  EXPECT_EQ(call.priority, 4);
  EXPECT_EQ(call.runAs, RunAsChoice::AsAsked);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(workingSet.trims, 1);
  EXPECT_EQ(keys.reads, 1);

  app.RunAs = "user";
  Press();
  ASSERT_EQ(launcher.calls.size(), 2u);
  EXPECT_EQ(launcher.calls[1].runAs, RunAsChoice::DesktopUser);
}

std::vector<TracePoint> traced;
void RecordMark(TracePoint point) { traced.push_back(point); }

// A press whose outcome cannot depend on the running programs takes no process
// snapshot; every other firing press takes exactly one. The trace marks follow.
TEST_F(Dispatch, SnapshotOnlyWhenTheOutcomeDependsOnRunningPrograms) {
  struct Case {
    const char* what;
    bool notCopy, restart, close, ownNotKeys, otherNotKeys, running;
    int snapshots;
  } cases[] = {
      {"no rule, nothing runs", false, false, false, false, false, false, 0},
      {"no rule, a copy runs: another copy all the same", false, false, false, false, false, true, 0},
      {"NotCopy", true, false, false, false, false, false, 1},
      {"Restart", false, true, false, false, false, false, 1},
      {"Close", false, false, true, false, false, false, 1},
      {"NotKeys on the entry itself", false, false, false, true, false, false, 1},
      {"NotKeys on another entry", false, false, false, false, true, false, 1},
  };
  SetTraceSink(RecordMark);
  for (const Case& c : cases) {
    system.list.clear();
    if (c.running) system.Add("app.exe");
    system.snapshots = 0;
    launcher.calls.clear();
    traced.clear();
    app.NotCopy = c.notCopy;
    app.Restart = c.restart;
    app.Close = c.close;
    app.NotKeys = c.ownNotKeys;
    entries[0].NotKeys = c.otherNotKeys;
    HandleKeyEvent(entries, KeyEvent{0, kPress, 0}, view, services);
    EXPECT_EQ(system.snapshots, c.snapshots) << c.what;
    EXPECT_EQ(launcher.calls.size(), 1u) << c.what;
    std::vector<TracePoint> marks = {TracePoint::MessageReceived, TracePoint::DecisionMade};
    if (c.snapshots) marks.push_back(TracePoint::SnapshotTaken);
    EXPECT_EQ(traced, marks) << c.what;
    HandleKeyEvent(entries, KeyEvent{0, kRelease, 0}, view, services);
  }
  SetTraceSink(nullptr);
}

TEST_F(Dispatch, EventsThatAreIgnored) {
  struct Case {
    const char* what;
    std::intptr_t lParam;
    bool emptyCatalogue, notProcKeys, windowVisible;
  } cases[] = {
      {"auto-repeat", kRepeat, false, false, false},
      {"release", kRelease, false, false, false},
      {"empty catalogue", kPress, true, false, false},
      {"NotProcKeys with the window shown", kPress, false, true, true},
  };
  for (const Case& c : cases) {
    const TProgArray saved = entries;
    if (c.emptyCatalogue) entries.clear();
    view = {c.notProcKeys, c.windowVisible};
    Press(c.lParam);
    EXPECT_TRUE(log.empty()) << c.what;
    EXPECT_EQ(keys.reads, 0) << c.what;
    EXPECT_EQ(system.snapshots, 0) << c.what;
    entries = saved;
  }
  // NotProcKeys alone, or the window alone, does not stop anything.
  for (DispatchView shown : {DispatchView{true, false}, DispatchView{false, true}}) {
    view = shown;
    Press();
  }
  EXPECT_EQ(launcher.calls.size(), 2u);
}

TEST_F(Dispatch, HoldingTheCombinationAndPressingMore) {
  Press();           // fires
  Press(kRepeat);    // held down: auto-repeat
  keys.Hold({vk::kLeftControl, kQ, kW});
  Press();           // one more key: extra key held
  Press(kRelease);   // releasing it
  keys.Hold({vk::kLeftControl, kQ});
  Press();           // pressing the last key again fires again
  EXPECT_EQ(launcher.calls.size(), 2u);
}

// The hook reports a keystroke each time an application reads it: a press read
// again acts once, and pressing the key again after its release acts again.
TEST_F(Dispatch, AKeystrokeReadAgainActsOnce) {
  for (int reads : {1, 2, 11}) {
    launcher.calls.clear();
    for (int i = 0; i < reads; ++i) HandleKeyEvent(entries, KeyEvent{0, kPress, 0}, view, services);
    EXPECT_EQ(launcher.calls.size(), 1u) << reads;
    HandleKeyEvent(entries, KeyEvent{0, kRelease, 0}, view, services);
    HandleKeyEvent(entries, KeyEvent{0, kRelease, 0}, view, services);
    HandleKeyEvent(entries, KeyEvent{0, kPress, 0}, view, services);
    EXPECT_EQ(launcher.calls.size(), 2u) << reads;
    HandleKeyEvent(entries, KeyEvent{0, kRelease, 0}, view, services);
  }
}

TEST_F(Dispatch, FiresOnThePressThatCompletesTheCombinationWhicheverKeyItIs) {
  for (int last : {int{vk::kLeftControl}, kQ}) {
    const int first = last == kQ ? vk::kLeftControl : kQ;
    keys.Hold({first});
    Press();
    EXPECT_TRUE(launcher.calls.empty()) << last;
    keys.Hold({first, last, vk::kControl});
    Press();
    EXPECT_EQ(launcher.calls.size(), 1u) << last;
    launcher.calls.clear();
  }
}

TEST_F(Dispatch, NotKeysProgramBlocksEveryCombination) {
  TProg blocker = Entry("game.exe", {vk::kRightShift, 0, 0, 0, kW});
  blocker.NotKeys = 1;
  TProg idleBlocker = Entry("quiet.exe", {vk::kRightShift, 0, 0, 0, kQ});
  idleBlocker.NotKeys = 1;
  entries.insert(entries.begin(), {idleBlocker, blocker});

  Press();
  EXPECT_EQ(launcher.calls.size(), 1u);  // blockers not running: app.exe fires
  EXPECT_EQ(system.snapshots, 1);        // one snapshot for both blockers and app.exe

  system.Add("C:\\Games\\GAME.EXE");
  Press();
  EXPECT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(system.snapshots, 2);
  keys.Hold({vk::kRightShift, vk::kShift, kW});  // the blocker's own combination
  Press();
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(launcher.calls.size(), 1u);

  // A press that selects nothing needs no process snapshot at all.
  keys.Hold({vk::kLeftControl, kW, kQ});
  Press();
  EXPECT_EQ(system.snapshots, 3);

  // A blocker we may not even look at (another user's) counts as not running;
  // one we may look at but not end (elevated) blocks.
  system.list.clear();
  system.Add("game.exe", Access::None);
  keys.Hold({vk::kLeftControl, kQ});
  Press();
  EXPECT_EQ(launcher.calls.size(), 2u);
  system.list.clear();
  system.Add("game.exe", Access::QueryOnly);
  Press();
  EXPECT_EQ(launcher.calls.size(), 2u);
}

}  // namespace
}  // namespace vantor
