/*
 * Drives ShellCommands and CarryOutSwitch against fakes. FakePort records what the commands ask of
 * the window and answers SendMinimize by calling OnMinimize, as the real window does. FakeBoxes
 * answers questions from a queue, and FakeTrim counts trims. The fixture wires ShellCommands to a
 * SnapshotProcessControl over FakeProcesses, so snapshots can be counted. The tests cover locking
 * and unlocking the editor, tray tips and the pause, the interplay of window options, statistics,
 * tray clicks, and switches carried out through the commands.
 */
#include "shell/shell_commands.h"
#include "shell/switch_receiver.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/process_list.h"
#include "engine/testing/fakes.h"
#include "i18n/composed_messages.h"

namespace vantor {
namespace {

struct FakeBoxes : MessageBoxes {
  std::deque<int> answers;
  std::vector<std::string> asked;
  int GuardedMessageBox(const std::string& text, BoxKind) override {
    asked.push_back(text);
    // Once the queue runs out, every question gets kNoBox, as when no box could be shown.
    if (answers.empty()) return kNoBox;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void FatalMessage(FatalText) override {}
};

struct FakeTrim : WorkingSet {
  int trims = 0;
  void Trim() override { ++trims; }
};

// The window as the commands see it; the minimise command comes back as the
// real window's message handler sends it.
struct FakePort : ShellPort {
  // Must be set before SendMinimize is reached; the fixture and WindowOptionsInterplay set it
  // right after construction.
  ShellCommands* commands = nullptr;
  bool visible = true;
  bool timer = false;
  // 255 needs no commit, so switching commits nothing unless a test raises it.
  int transparency = 255;
  int commits = 0;
  std::string menuItem, tip;
  // An uneven start value, so a wrong restore after stopping shows up.
  EditorButtons buttons{true, false, true};
  bool editingEnabled = true;
  int hookInstalls = 0, hookRemovals = 0;
  std::string balloon;
  int closes = 0;

  bool WindowVisible() const override { return visible; }
  void ShowWindowInFront() override { visible = true; }
  void SendMinimize() override { commands->OnMinimize(); }
  void HideWindow() override { visible = false; }
  void EnableStatusTimer(bool on) override { timer = on; }
  int TransparencyBoxNumber() const override { return transparency; }
  void CommitTransparencyBox() override {
    ++commits;
    // Clamps to 255, so a second switch finds nothing to commit.
    if (transparency > 255) transparency = 255;
  }
  void SetProcessingMenuItem(const std::string& caption) override { menuItem = caption; }
  void SetTrayTip(const std::string& text) override { tip = text; }
  EditorButtons EditorButtonStates() const override { return buttons; }
  // The buttons become those given, so the lock reads as all false and unlocking reads as whatever
  // was restored.
  void SetEditingEnabled(bool enabled, const EditorButtons& given) override {
    editingEnabled = enabled;
    buttons = given;
  }
  void SetHook(bool install) override { ++(install ? hookInstalls : hookRemovals); }
  void ShowBalloon(const std::string& text, const std::string&) override { balloon = text; }
  void ShowAboutBox() override {}
  void ShowTrayMenu() override {}
  void RequestClose() override { ++closes; }
};

class ShellFixture : public ::testing::Test {
 protected:
  // Members are built in declaration order: system_ before list_, and commands_ last. So every
  // reference handed to ShellCommands is to a constructed member.
  ShellFixture() : list_(system_), commands_(port_, boxes_, texts_, options_, list_, entries_, trim_) {
    port_.commands = &commands_;
    texts_.startProcessingItem = "Start\tCtrl + Enter";
    texts_.stopProcessingItem = "Stop\tCtrl + Enter";
    texts_.messages.fill("m");
    // Each GUI text is "g<index>:", so a balloon such as "g89:3" shows which texts it used.
    for (int i = 0; i < kGuiTextCount; ++i) texts_.gui[static_cast<std::size_t>(i)] = "g" + std::to_string(i) + ":";
  }
  void Set(SettingId id, bool on = true) { options_.SetFlag(id, on); }

  FakePort port_;
  FakeBoxes boxes_;
  LanguageTexts texts_;
  SettingsValues options_;
  testing::FakeProcesses system_;
  SnapshotProcessControl list_;
  TProgArray entries_;
  FakeTrim trim_;
  ShellCommands commands_;
};

TEST_F(ShellFixture, StartingLocksEditingAndStoppingGivesTheButtonsBack) {
  // Command number 2 acts as start/stop in these tests, like kTrayStartStop.
  commands_.ExecuteCommand(2);
  EXPECT_TRUE(commands_.ProcessingActive());
  EXPECT_FALSE(port_.editingEnabled);
  EXPECT_EQ(port_.buttons, (EditorButtons{false, false, false}));
  EXPECT_EQ(port_.menuItem, "Stop\tCtrl + Enter");
  EXPECT_EQ(port_.hookInstalls, 1);

  commands_.ExecuteCommand(2);
  EXPECT_FALSE(commands_.ProcessingActive());
  EXPECT_TRUE(port_.editingEnabled);
  EXPECT_EQ(port_.buttons, (EditorButtons{true, false, true}));
  EXPECT_EQ(port_.menuItem, "Start\tCtrl + Enter");
  EXPECT_EQ(port_.hookRemovals, 1);
}

TEST_F(ShellFixture, TrayTipFollowsTheProcessingState) {
  // Distinct on and off messages, so the two tips can be told apart, as checked below.
  texts_.messages[55] = "on";
  texts_.messages[57] = "off";
  commands_.ExecuteCommand(kTrayStartStop);
  EXPECT_EQ(port_.tip, TrayTip(texts_, true));
  commands_.ExecuteCommand(kTrayStartStop);
  EXPECT_EQ(port_.tip, TrayTip(texts_, false));
  EXPECT_NE(TrayTip(texts_, true), TrayTip(texts_, false));
}

// The pause is the combinations', not processing's: stopping and starting
// keep it, and the hook follows processing alone.
TEST_F(ShellFixture, PauseShowsInTheTipAndOutlivesStoppingAndStarting) {
  texts_.messages[55] = "on";
  texts_.messages[57] = "off";
  commands_.ExecuteCommand(kTrayStartStop);
  commands_.ShowPaused(true);
  EXPECT_EQ(port_.tip, TrayTip(texts_, true) + " - paused");
  commands_.ExecuteCommand(kTrayStartStop);
  EXPECT_EQ(port_.tip, TrayTip(texts_, false) + " - paused");
  commands_.ExecuteCommand(kTrayStartStop);
  EXPECT_EQ(port_.tip, TrayTip(texts_, true) + " - paused");
  // Two starts and one stop. ShowPaused never touches the hook, which follows processing alone.
  EXPECT_EQ(port_.hookInstalls, 2);
  EXPECT_EQ(port_.hookRemovals, 1);
  commands_.ShowPaused(false);
  EXPECT_EQ(port_.tip, TrayTip(texts_, true));
}

// Start-up resumes processing before the editor has followed the selection;
// the buttons it then sets stay off and are what stopping gives back.
TEST_F(ShellFixture, EditorSynchronisedUnderTheLockKeepsItsButtonsForLater) {
  commands_.EditorSynchronised();  // stopped: nothing to do
  EXPECT_EQ(port_.buttons, (EditorButtons{true, false, true}));
  EXPECT_TRUE(port_.editingEnabled);

  commands_.ExecuteCommand(kTrayStartStop);
  // The editor sync after the lock re-enabled a button. EditorSynchronised must lock it again and
  // remember this new state for stopping.
  port_.buttons = {true, false, false};  // the selection sync enabled Add
  commands_.EditorSynchronised();
  EXPECT_FALSE(port_.editingEnabled);
  EXPECT_EQ(port_.buttons, (EditorButtons{false, false, false}));
  commands_.ExecuteCommand(kTrayStartStop);
  EXPECT_TRUE(port_.editingEnabled);
  EXPECT_EQ(port_.buttons, (EditorButtons{true, false, false}));
}

TEST_F(ShellFixture, MinimisingWhileProcessingKeepsItOn) {
  // StartOnMin acts only on a stopped program; minimising while running neither toggles it off nor
  // removes the hook.
  Set(SettingId::StartOnMin);
  commands_.ExecuteCommand(kTrayStartStop);
  commands_.OnMinimize();
  EXPECT_FALSE(port_.visible);
  EXPECT_TRUE(commands_.ProcessingActive());
  EXPECT_EQ(port_.hookRemovals, 0);
}

TEST_F(ShellFixture, ShowDoesNothingWhenTheWindowIsVisible) {
  Set(SettingId::StopAftShow);
  Set(SettingId::ShowStatus);
  commands_.ExecuteCommand(kTrayStartStop);
  // The window is already visible, so Show returns before the status timer and before StopAftShow.
  commands_.ExecuteCommand(kTrayShow);
  EXPECT_TRUE(commands_.ProcessingActive());
  EXPECT_FALSE(port_.timer);
}

TEST_F(ShellFixture, ProcKeysAsksAndOnlyYesSwitches) {
  Set(SettingId::MsgProcKeys);
  // No, then no box, then Yes. Three questions and three trims, but only the third switches.
  boxes_.answers = {kAnswerNo, kNoBox, kAnswerYes};
  commands_.ExecuteCommand(2);
  commands_.ExecuteCommand(2);
  EXPECT_FALSE(commands_.ProcessingActive());
  EXPECT_EQ(port_.hookInstalls, 0);
  commands_.ExecuteCommand(2);
  EXPECT_TRUE(commands_.ProcessingActive());
  EXPECT_EQ(boxes_.asked.size(), 3u);
  EXPECT_EQ(trim_.trims, 3);
}

TEST_F(ShellFixture, WindowOptionsInterplay) {
  struct Case {
    bool startOnMin, minOnStart;
    bool minimiseStarts;  // minimising a stopped program starts processing
    bool startHides;      // starting processing hides the window
  } cases[] = {
      {false, false, false, false},
      {true, false, true, false},
      {false, true, false, true},
      {true, true, false, false},  // each acts only while the other is off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startOnMin) + std::to_string(c.minOnStart));
    {
      FakePort port;
      SettingsValues options;
      options.SetFlag(SettingId::StartOnMin, c.startOnMin);
      options.SetFlag(SettingId::MinOnStart, c.minOnStart);
      // A fresh port and options per row so flags cannot leak between rows; boxes_, texts_, list_,
      // entries_ and trim_ are shared with the fixture.
      ShellCommands commands(port, boxes_, texts_, options, list_, entries_, trim_);
      port.commands = &commands;
      commands.OnMinimize();
      EXPECT_FALSE(port.visible);
      EXPECT_EQ(commands.ProcessingActive(), c.minimiseStarts);

      port.visible = true;
      // Stops again if minimising started processing, so the command below always starts from
      // stopped. Visibility is reset around the stop so the check below measures only the start.
      if (commands.ProcessingActive()) commands.ToggleProcessing();
      port.visible = true;
      commands.ExecuteCommand(2);
      EXPECT_TRUE(commands.ProcessingActive());
      EXPECT_EQ(port.visible, !c.startHides);
    }
  }
}

TEST_F(ShellFixture, ShowAndStopOptions) {
  // StopAftShow: showing the window from the tray stops processing.
  Set(SettingId::StopAftShow);
  Set(SettingId::ShowStatus);
  commands_.ExecuteCommand(2);
  port_.visible = false;
  // Command 0 shows the window. With StopAftShow it also stops processing, and with ShowStatus it
  // turns the status timer on.
  commands_.ExecuteCommand(0);
  EXPECT_TRUE(port_.visible);
  EXPECT_TRUE(port_.timer);
  EXPECT_FALSE(commands_.ProcessingActive());

  // ShowAftStop: stopping from the tray menu shows the window.
  Set(SettingId::StopAftShow, false);
  Set(SettingId::ShowAftStop);
  commands_.ExecuteCommand(2);
  port_.visible = false;
  // Started, then hidden, then stopped from the tray; ShowAftStop brings the window back.
  commands_.ExecuteCommand(2);
  EXPECT_TRUE(port_.visible);

  // Without it the window stays hidden.
  Set(SettingId::ShowAftStop, false);
  commands_.ExecuteCommand(2);
  port_.visible = false;
  commands_.ExecuteCommand(2);
  EXPECT_FALSE(port_.visible);
}

TEST_F(ShellFixture, TransparencyAbove255IsCommittedWhenSwitching) {
  // Above 255: the first switch commits, and the commit lowers it to 255.
  port_.transparency = 300;
  commands_.ToggleProcessing();
  EXPECT_EQ(port_.commits, 1);
  commands_.ToggleProcessing();
  EXPECT_EQ(port_.commits, 1);  // 255 now: nothing to commit
}

TEST_F(ShellFixture, StatisticsCountsOnOneSnapshot) {
  for (const char* name : {"a.exe", "b.exe", "c.exe"}) {
    TProg entry;
    entry.FileName = name;
    entries_.push_back(entry);
  }
  system_.Add("b.exe");
  // Command 4 shows statistics. One snapshot answers for all three names: 3 entries, 1 running
  // (b.exe), 2 not.
  commands_.ExecuteCommand(4);
  EXPECT_EQ(system_.snapshots, 1);
  EXPECT_EQ(port_.balloon, "g89:3\rg90:1\rg91:2");

  entries_.clear();
  commands_.ExecuteCommand(4);
  // With no entries the counts are all zero.
  EXPECT_EQ(port_.balloon, "g89:0\rg90:0\rg91:0");
}

TEST_F(ShellFixture, TrayClicksAreIgnoredWhileABoxIsOpen) {
  port_.visible = false;
  commands_.OnTrayMouse(TrayMouse::LeftDoubleClick, false);
  commands_.OnTrayMouse(TrayMouse::MiddleUp, false);
  EXPECT_FALSE(port_.visible);
  EXPECT_EQ(port_.closes, 0);
  commands_.OnTrayMouse(TrayMouse::LeftDoubleClick, true);
  commands_.OnTrayMouse(TrayMouse::MiddleUp, true);
  EXPECT_TRUE(port_.visible);
  EXPECT_EQ(port_.closes, 1);
}

}  // namespace
}  // namespace vantor

namespace vantor {
namespace {

// While stopped this is the port's live buttons. While running it is the saved ones, even though
// the port shows all false.
TEST_F(ShellFixture, UnlockedEditorButtonsAreThoseStoppingGivesBack) {
  port_.buttons = {true, true, false};  // an unsaved edit lights Save
  EXPECT_EQ(commands_.UnlockedEditorButtons(), (EditorButtons{true, true, false}));
  commands_.ExecuteCommand(kTrayStartStop);
  EXPECT_EQ(port_.buttons, (EditorButtons{false, false, false}));
  EXPECT_EQ(commands_.UnlockedEditorButtons(), (EditorButtons{true, true, false}));
}

// The posted part of a switch, carried out through these commands.
struct CarryOutPort : SwitchPort {
  FakePort& shell;
  bool modalFree = true;
  std::vector<int> started;
  explicit CarryOutPort(FakePort& port) : shell(port) {}
  bool ModalFree() const override { return modalFree; }
  bool StartedUp() const override { return true; }
  int EntryCount() const override { return 2; }
  int switchedOff = -1;
  bool EntrySwitchedOff(int index) const override { return index == switchedOff; }
  bool UnsavedChanges() const override { return false; }
  bool ReloadCatalogue() override { return true; }
  bool SetPaused(bool) override { return false; }
  void PostCarryOut(const SwitchRequest&) override {}
  void RunEntry(int index) override { started.push_back(index); }
  bool WindowVisible() const override { return shell.visible; }
};

TEST_F(ShellFixture, SwitchesActThroughTheCommandsWithTheirQuestions) {
  CarryOutPort port(port_);
  // Stop while stopped and a second Start while running do nothing. Start and Stop set a state
  // rather than toggle, so the hook is installed exactly once.
  CarryOutSwitch({CommandSwitch::Stop, 0}, port, commands_);  // stopped already
  CarryOutSwitch({CommandSwitch::Start, 0}, port, commands_);
  CarryOutSwitch({CommandSwitch::Start, 0}, port, commands_);  // running already
  EXPECT_TRUE(commands_.ProcessingActive());
  EXPECT_EQ(port_.hookInstalls, 1);
  EXPECT_EQ(port_.hookRemovals, 0);

  Set(SettingId::MsgProcKeys);
  boxes_.answers = {kAnswerNo};
  // Under MsgProcKeys the Stop switch asks its question, and No leaves processing running.
  CarryOutSwitch({CommandSwitch::Stop, 0}, port, commands_);
  EXPECT_TRUE(commands_.ProcessingActive());  // No keeps it running
  EXPECT_EQ(boxes_.asked.size(), 1u);
  port.modalFree = false;
  // With a box open, the switch does nothing: no question, no change.
  CarryOutSwitch({CommandSwitch::Toggle, 0}, port, commands_);  // a box opened since the answer
  EXPECT_EQ(boxes_.asked.size(), 1u);
  port.modalFree = true;
  boxes_.answers = {kAnswerYes};
  CarryOutSwitch({CommandSwitch::Toggle, 0}, port, commands_);
  EXPECT_FALSE(commands_.ProcessingActive());

  CarryOutSwitch({CommandSwitch::Hide, 0}, port, commands_);
  EXPECT_FALSE(port_.visible);
  CarryOutSwitch({CommandSwitch::Show, 0}, port, commands_);
  EXPECT_TRUE(port_.visible);
  CarryOutSwitch({CommandSwitch::Run, 2}, port, commands_);
  // Run 3 is beyond the two entries and is dropped. Below, Run 1 maps to index 0, which is
  // switched off, and is dropped too. Only Run 2's index 1 starts.
  CarryOutSwitch({CommandSwitch::Run, 3}, port, commands_);  // the list has shrunk since the answer
  port.switchedOff = 0;
  CarryOutSwitch({CommandSwitch::Run, 1}, port, commands_);  // switched off since the answer
  EXPECT_EQ(port.started, std::vector<int>{1});
  // Exit ends up in RequestClose.
  CarryOutSwitch({CommandSwitch::Exit, 0}, port, commands_);
  EXPECT_EQ(port_.closes, 1);
}

// Minimising a hidden window again would start processing (StartOnMin).
TEST_F(ShellFixture, HideSwitchLeavesAHiddenWindowAlone) {
  // The window is already hidden, so Hide does not minimise: StartOnMin starts nothing, no hook is
  // installed and no trim happens.
  Set(SettingId::StartOnMin);
  CarryOutPort port(port_);
  port_.visible = false;
  CarryOutSwitch({CommandSwitch::Hide, 0}, port, commands_);
  EXPECT_FALSE(commands_.ProcessingActive());
  EXPECT_EQ(port_.hookInstalls, 0);
  EXPECT_EQ(trim_.trims, 0);
}

}  // namespace
}  // namespace vantor
