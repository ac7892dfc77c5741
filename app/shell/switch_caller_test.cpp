#include "shell/switch_caller.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

using State = CopySighting::State;
using S = CommandSwitch;

// The copies a caller can see, as a timeline on a clock of its own.
class FakeCopies : public CopyAccess {
 public:
  struct Change {
    unsigned atMs;
    CopySighting seen;
  };

  // From `atMs` on, Look() sees `seen`.
  void At(unsigned atMs, State state, std::uint32_t process = 0) { changes_.push_back({atMs, {state, process}}); }

  // What StartCopy does: 0 fails; otherwise the copy's process, which makes
  // its named object at once and publishes its window `readyAfterMs` later
  // (never when 0).
  std::uint32_t copyProcess = 0;
  unsigned readyAfterMs = 0;
  bool turnComes = true;
  unsigned turnTakesMs = 0;

  CopySighting Look() override {
    CopySighting seen;
    unsigned latest = 0;
    for (const Change& change : changes_)
      if (change.atMs <= now_ && change.atMs >= latest) {
        seen = change.seen;
        latest = change.atMs;
      }
    ++looks;
    return seen;
  }
  bool TakeStartTurn(unsigned) override {
    now_ += turnTakesMs;
    turnHeld = turnComes;
    return turnComes;
  }
  void EndStartTurn() override { turnHeld = false; }
  std::uint32_t StartCopy(CommandSwitch which) override {
    started.push_back(which);
    if (copyProcess == 0) return 0;
    At(now_, State::Starting);
    if (readyAfterMs) At(now_ + readyAfterMs, State::Ready, copyProcess);
    return copyProcess;
  }
  SwitchAnswer HandOver(const SwitchRequest& request, std::uint32_t process) override {
    handedTo.push_back(process);
    handed.push_back(request.which);
    return {kSwitchRefused, SwitchReason::Busy};  // any answer of the copy's own
  }
  unsigned NowMs() override { return now_; }
  void Sleep(unsigned ms) override {
    EXPECT_LE(ms, 100u);  // short steps
    now_ += ms;
  }

  unsigned Now() const { return now_; }
  std::vector<S> started, handed;
  std::vector<std::uint32_t> handedTo;
  bool turnHeld = false;
  int looks = 0;

 private:
  std::vector<Change> changes_;
  unsigned now_ = 1000;
};

TEST(CallCopy, ARunningCopyTakesEverySwitchAtOnce) {
  FakeCopies copies;
  copies.At(0, State::Ready, 42);
  const SwitchAnswer answer = CallCopy({S::Run, 3}, copies);
  EXPECT_EQ(answer.exitCode, kSwitchRefused);  // the copy's answer comes back
  EXPECT_EQ(copies.handedTo, std::vector<std::uint32_t>{42});
  EXPECT_TRUE(copies.started.empty());
  EXPECT_EQ(copies.Now(), 1000u);
}

TEST(CallCopy, WithoutACopyOnlyTheStateSwitchesStartOne) {
  for (const S which : {S::Toggle, S::Pause, S::Resume, S::Reload, S::Run, S::Exit}) {
    FakeCopies copies;
    copies.copyProcess = 7;
    EXPECT_EQ(CallCopy({which, which == S::Run ? 1u : 0u}, copies).exitCode, kNoCopyRuns);
    EXPECT_TRUE(copies.started.empty());
    EXPECT_TRUE(copies.handed.empty());
  }
}

TEST(CallCopy, AStateSwitchStartsACopyApartAndEndsWhenItsWindowIsPublished) {
  for (const S which : {S::Start, S::Stop, S::Show, S::Hide}) {
    FakeCopies copies;
    copies.copyProcess = 7;
    copies.readyAfterMs = 600;
    const SwitchAnswer answer = CallCopy({which, 0}, copies);
    EXPECT_EQ(answer.exitCode, kSwitchDone);
    EXPECT_EQ(copies.started, std::vector<S>{which});
    EXPECT_TRUE(copies.handed.empty());  // the copy took the state when it started
    EXPECT_FALSE(copies.turnHeld);
    EXPECT_GE(copies.Now(), 1600u);
    EXPECT_LT(copies.Now(), 1600u + kCopyPollMs);
  }
}

TEST(CallCopy, ACopyThatNeverPublishesItsWindowEndsInNoAnswerWithinTheBound) {
  FakeCopies copies;
  copies.copyProcess = 7;  // starts, never ready
  EXPECT_EQ(CallCopy({S::Stop, 0}, copies).exitCode, kNoAnswer);
  EXPECT_FALSE(copies.turnHeld);
  EXPECT_LE(copies.Now(), 1000u + kCopyWaitMs + kCopyPollMs);

  FakeCopies unstartable;  // the program could not be started at all
  EXPECT_EQ(CallCopy({S::Stop, 0}, unstartable).exitCode, kNoAnswer);
  EXPECT_EQ(unstartable.started.size(), 1u);
  EXPECT_FALSE(unstartable.turnHeld);
}

TEST(CallCopy, ACopyThatIsStartingIsWaitedForAndGetsTheSwitch) {
  for (const S which : {S::Stop, S::Hide, S::Run, S::Exit}) {
    FakeCopies copies;
    copies.copyProcess = 7;
    copies.At(0, State::Starting);
    copies.At(1300, State::Ready, 5);
    EXPECT_EQ(CallCopy({which, which == S::Run ? 1u : 0u}, copies).exitCode, kSwitchRefused);
    EXPECT_TRUE(copies.started.empty());  // never a second starting copy
    EXPECT_EQ(copies.handedTo, std::vector<std::uint32_t>{5});
  }
}

TEST(CallCopy, ACopyStartingPastTheBoundIsNeverJoinedByASecond) {
  FakeCopies copies;
  copies.copyProcess = 7;
  copies.At(0, State::Starting);
  EXPECT_EQ(CallCopy({S::Stop, 0}, copies).exitCode, kNoAnswer);
  EXPECT_TRUE(copies.started.empty());
  EXPECT_TRUE(copies.handed.empty());
  EXPECT_LE(copies.Now(), 1000u + kCopyWaitMs + kCopyPollMs);
}

TEST(CallCopy, ACopyThatStoppedWhileStartingLeavesRoomForOne) {
  FakeCopies copies;
  copies.copyProcess = 7;
  copies.readyAfterMs = 200;
  copies.At(0, State::Starting);
  copies.At(1400, State::None);
  EXPECT_EQ(CallCopy({S::Start, 0}, copies).exitCode, kSwitchDone);
  EXPECT_EQ(copies.started, std::vector<S>{S::Start});

  FakeCopies gone;
  gone.At(0, State::Starting);
  gone.At(1400, State::None);
  EXPECT_EQ(CallCopy({S::Reload, 0}, gone).exitCode, kNoCopyRuns);
}

// Two callers at once: the second gets the turn after the first started its
// copy, sees that copy starting and hands its switch to it.
TEST(CallCopy, ACallerWhoseTurnCameAfterAnotherStartedACopyStartsNone) {
  FakeCopies copies;
  copies.copyProcess = 8;
  copies.turnTakesMs = 40;           // the other caller held the turn
  copies.At(1020, State::Starting);  // and started its copy meanwhile
  copies.At(1500, State::Ready, 9);
  EXPECT_EQ(CallCopy({S::Stop, 0}, copies).exitCode, kSwitchRefused);
  EXPECT_TRUE(copies.started.empty());
  EXPECT_EQ(copies.handedTo, std::vector<std::uint32_t>{9});
  EXPECT_FALSE(copies.turnHeld);
}

TEST(CallCopy, ACopyThatBeatOursTakesTheSwitch) {
  FakeCopies copies;
  copies.copyProcess = 7;  // ours never comes up: it found the other copy and went
  copies.At(1200, State::Ready, 9);
  EXPECT_EQ(CallCopy({S::Hide, 0}, copies).exitCode, kSwitchRefused);
  EXPECT_EQ(copies.started, std::vector<S>{S::Hide});
  EXPECT_EQ(copies.handed, std::vector<S>{S::Hide});
  EXPECT_EQ(copies.handedTo, std::vector<std::uint32_t>{9});
}

TEST(CallCopy, NoTurnWithinTheBoundStartsNothing) {
  FakeCopies copies;
  copies.copyProcess = 7;
  copies.turnComes = false;
  EXPECT_EQ(CallCopy({S::Start, 0}, copies).exitCode, kNoAnswer);
  EXPECT_TRUE(copies.started.empty());
}

}  // namespace
}  // namespace vantor
