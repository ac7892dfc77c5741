/*
 * Drives AnswerSwitch through a fake port whose fields set what the program reports, and whose
 * posted list and reload count record what the answer did. Each test checks the exit code and the
 * reason together, then what was posted or reloaded. A right answer that posts or reloads wrongly
 * therefore still fails.
 */
#include "shell/switch_receiver.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

using S = CommandSwitch;

// By default there are three entries, start-up is done, no box is open, nothing is unsaved, the
// archive is readable and no entry is switched off.
struct FakeSwitchPort : SwitchPort {
  bool modalFree = true;
  int entries = 3;
  bool unsaved = false;
  bool readable = true;
  int reloads = 0;
  // Only the switch of each posted request is kept, in posting order.
  std::vector<S> posted;
  bool ModalFree() const override { return modalFree; }
  bool startedUp = true;
  bool StartedUp() const override { return startedUp; }
  int EntryCount() const override { return entries; }
  // -1 matches no index, so by default no entry is switched off.
  int switchedOff = -1;  // 0-based
  bool EntrySwitchedOff(int index) const override { return index == switchedOff; }
  bool UnsavedChanges() const override { return unsaved; }
  bool ReloadCatalogue() override {
    ++reloads;
    return readable;
  }
  // Always false, like a version with no pause, so Pause and Resume are refused as not available.
  bool SetPaused(bool) override { return false; }
  void PostCarryOut(const SwitchRequest& request) override { posted.push_back(request.which); }
  void RunEntry(int) override {}
  bool WindowVisible() const override { return true; }
};

void ExpectAnswer(const SwitchAnswer& answer, int code, SwitchReason reason, const char* what) {
  EXPECT_EQ(answer.exitCode, code) << what;
  EXPECT_EQ(answer.reason, reason) << what;
}

TEST(AnswerSwitch, WhatMayAskIsPostedAndAnsweredAtOnce) {
  // A fresh port each time, so each switch must be posted exactly once and answered done with no
  // reason.
  for (S which : {S::Start, S::Stop, S::Toggle, S::Show, S::Hide, S::Exit}) {
    FakeSwitchPort port;
    ExpectAnswer(AnswerSwitch({which, 0}, port), kSwitchDone, SwitchReason::None, "posted");
    EXPECT_EQ(port.posted, std::vector<S>{which});
  }
}

TEST(AnswerSwitch, RunChecksThePositionAgainstTheList) {
  FakeSwitchPort port;
  // With three entries, position 3 is the last one and 4 is past the list.
  ExpectAnswer(AnswerSwitch({S::Run, 3}, port), kSwitchDone, SwitchReason::None, "last entry");
  ExpectAnswer(AnswerSwitch({S::Run, 4}, port), kBadSwitch, SwitchReason::NoSuchEntry, "past the list");
  // switchedOff is 0-based, so 1 switches off position 2.
  port.switchedOff = 1;
  ExpectAnswer(AnswerSwitch({S::Run, 2}, port), kSwitchRefused, SwitchReason::EntrySwitchedOff, "switched off");
  ExpectAnswer(AnswerSwitch({S::Run, 1}, port), kSwitchDone, SwitchReason::None, "the one before it");
  // Only the two Run requests that passed were posted.
  EXPECT_EQ(port.posted, (std::vector<S>{S::Run, S::Run}));
}

// A switch that arrives while start-up still reads the catalogue: the
// archive is being read anyway, and /run is checked when carried out.
TEST(AnswerSwitch, DuringStartUpRunWaitsForTheListAndReloadIsDone) {
  FakeSwitchPort port;
  port.startedUp = false;
  // With no entries yet, Run 3 still passes, because the position is not checked before start-up.
  port.entries = 0;
  ExpectAnswer(AnswerSwitch({S::Run, 3}, port), kSwitchDone, SwitchReason::None, "run");
  ExpectAnswer(AnswerSwitch({S::Reload, 0}, port), kSwitchDone, SwitchReason::None, "reload");
  EXPECT_EQ(port.posted, std::vector<S>{S::Run});
  // No reload shows that Reload before start-up never calls ReloadCatalogue.
  EXPECT_EQ(port.reloads, 0);
}

TEST(AnswerSwitch, ReloadIsRefusedWhileChangesAreUnsavedAndWhenTheArchiveCannotBeRead) {
  FakeSwitchPort port;
  port.unsaved = true;
  ExpectAnswer(AnswerSwitch({S::Reload, 0}, port), kSwitchRefused, SwitchReason::Unsaved, "unsaved");
  // Unsaved changes refuse the reload before the archive is read.
  EXPECT_EQ(port.reloads, 0);
  port.unsaved = false;
  port.readable = false;
  ExpectAnswer(AnswerSwitch({S::Reload, 0}, port), kSwitchRefused, SwitchReason::Unreadable, "unreadable");
  port.readable = true;
  ExpectAnswer(AnswerSwitch({S::Reload, 0}, port), kSwitchDone, SwitchReason::None, "reloaded");
  // Two reloads: the unreadable attempt and the successful one.
  EXPECT_EQ(port.reloads, 2);
  EXPECT_TRUE(port.posted.empty());
}

TEST(AnswerSwitch, RefusedWhileABoxIsOpenAndThePauseWhereThereIsNone) {
  FakeSwitchPort port;
  ExpectAnswer(AnswerSwitch({S::Pause, 0}, port), kSwitchRefused, SwitchReason::NotAvailable, "pause");
  ExpectAnswer(AnswerSwitch({S::Resume, 0}, port), kSwitchRefused, SwitchReason::NotAvailable, "resume");
  port.modalFree = false;
  // While a box is open, switches that would be posted and one that would reload are all refused
  // as busy.
  for (S which : {S::Stop, S::Reload, S::Exit})
    ExpectAnswer(AnswerSwitch({which, 0}, port), kSwitchRefused, SwitchReason::Busy, "busy");
  EXPECT_TRUE(port.posted.empty());
  EXPECT_EQ(port.reloads, 0);
}

}  // namespace
}  // namespace vantor
