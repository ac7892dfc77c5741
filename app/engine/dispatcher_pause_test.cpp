#include <gtest/gtest.h>

#include "catalogue/pause_keys.h"
#include "engine/dispatcher.h"
#include "engine/testing/dispatch_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;

constexpr int kP = 'P';

class FakeNotificationState : public NotificationStateQuery {
 public:
  bool Query(NotificationState& out) override {
    ++queries;
    out = state;
    return readable;
  }
  NotificationState state = NotificationState::AcceptsNotifications;
  bool readable = true;
  int queries = 0;
};

// The fixture's entries, a pause combination Right Ctrl+P and the pause.
struct PauseDispatch : Dispatch {
  PauseDispatch() {
    services.pause = &pause;
    services.notificationState = &notificationState;
    view.pauseCombination = &pauseCombination;
  }
  void PressPause() {
    keys.Hold({vk::kRightControl, vk::kControl, kP});
    // Its own key in the event, so that a press inside another's question is no echo.
    HandleKeyEvent(entries, KeyEvent{kP, kPress, 0}, view, services);
    HandleKeyEvent(entries, KeyEvent{kP, kRelease, 0}, view, services);
    keys.Hold({vk::kLeftControl, vk::kControl, kQ});
  }

  PauseState pause;
  FakeNotificationState notificationState;
  TProg pauseCombination = PauseCombination({{kRightCtrl, 0, 0, 0, kP}});
};

TEST_F(PauseDispatch, PauseCombinationHoldsEveryEntryBackUntilPressedAgain) {
  Press();
  EXPECT_EQ(launcher.calls.size(), 1u);
  PressPause();
  EXPECT_TRUE(pause.Paused());
  Press();
  Press();
  EXPECT_EQ(launcher.calls.size(), 1u);
  PressPause();
  EXPECT_FALSE(pause.Paused());
  Press();
  EXPECT_EQ(launcher.calls.size(), 2u);
  EXPECT_EQ(notificationState.queries, 0);  // the full-screen option is off
}

TEST_F(PauseDispatch, PauseCombinationWinsOverAnEntryOnTheSameKeys) {
  app.KeyCode = pauseCombination.KeyCode;
  app.KeyCount = pauseCombination.KeyCount;
  PressPause();
  EXPECT_TRUE(pause.Paused());
  EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(PauseDispatch, PauseCombinationActsWithAnEmptyCatalogueButNoneSetDoesNothing) {
  entries.clear();
  PressPause();
  EXPECT_TRUE(pause.Paused());

  const TProg none = PauseCombination({});
  view.pauseCombination = &none;
  keys.reads = 0;
  PressPause();
  EXPECT_TRUE(pause.Paused());
  EXPECT_EQ(keys.reads, 0);  // nothing to match: no key-state read
}

// Processing is the tray's business: the pause holds whatever it does, and
// the dispatcher is reached only while processing is on.
TEST_F(PauseDispatch, PausedStaysPausedAndTellsOnlyChanges) {
  std::vector<bool> told;
  pause.OnChange([&](bool paused) { told.push_back(paused); });
  PressPause();
  EXPECT_FALSE(pause.Set(true));
  Press();
  EXPECT_TRUE(pause.Set(false));
  Press();
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_EQ(launcher.calls.size(), 1u);
}

// A question asked before the pause came is answered by the person, and the
// answer stands; the next press is held back.
TEST_F(PauseDispatch, PausedWhileTheEntrysQuestionIsOpen) {
  app.ConfRun = 1;
  boxes.answers = {kAnswerYes};
  boxes.whileOpen = [this] {
    boxes.whileOpen = nullptr;
    PressPause();
  };
  Press();
  EXPECT_TRUE(pause.Paused());
  EXPECT_EQ(launcher.calls.size(), 1u);
  boxes.answers = {kAnswerYes};
  Press();
  EXPECT_EQ(boxes.texts.size(), 1u);  // no second question
  EXPECT_EQ(launcher.calls.size(), 1u);
}

TEST_F(PauseDispatch, FullScreenInFrontHoldsEntriesBackWhenTheOptionIsOn) {
  using S = NotificationState;
  struct Case {
    S state;
    bool readable, option, launches;
  } cases[] = {
      {S::Busy, true, true, false},
      {S::RunningD3DFullScreen, true, true, false},
      {S::PresentationMode, true, true, false},
      {S::NotPresent, true, true, true},
      {S::AcceptsNotifications, true, true, true},
      {S::QuietTime, true, true, true},
      {S::App, true, true, true},
      {S::Busy, false, true, true},  // unreadable: none in front
      {S::Busy, true, false, true},
      {S::RunningD3DFullScreen, true, false, true},
      {S::PresentationMode, true, false, true},
  };
  for (const Case& c : cases) {
    launcher.calls.clear();
    notificationState.state = c.state;
    notificationState.readable = c.readable;
    view.pauseFullScreen = c.option;
    Press();
    EXPECT_EQ(launcher.calls.size(), c.launches ? 1u : 0u) << static_cast<int>(c.state) << " " << c.option;
  }
}

TEST_F(PauseDispatch, FullScreenIsAskedOnlyWhenAnEntrysCombinationIsHeldAndNeverForThePause) {
  view.pauseFullScreen = true;
  notificationState.state = NotificationState::Busy;
  keys.Hold({kQ});  // no entry's combination
  Press();
  EXPECT_EQ(notificationState.queries, 0);
  PressPause();
  EXPECT_TRUE(pause.Paused());
  PressPause();
  EXPECT_FALSE(pause.Paused());
  EXPECT_EQ(notificationState.queries, 0);
  Press();
  EXPECT_EQ(notificationState.queries, 1);
  EXPECT_TRUE(launcher.calls.empty());
}

}  // namespace
}  // namespace vantor
