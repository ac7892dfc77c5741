#include "catalogue/settings/settings_exchange.h"

#include <gtest/gtest.h>

#include "base/memory_profile.h"
#include "catalogue/list_commands.h"

namespace vantor {
namespace {

struct Recorder : PreferenceLoadTargets, ProgramLoadTargets {
  std::vector<std::string> calls;
  bool languageLoads = true;
  TProg tmpl;
  void Log(const std::string& call) { calls.push_back(call); }
  void ApplyOptionSwitches(const SettingsValues&) override { Log("options"); }
  bool LoadLanguagePack(const std::string& name) override {
    Log("language " + name);
    return languageLoads;
  }
  void WriteAutoRunValue(bool on) override { Log("autorun " + std::to_string(on)); }
  void StartProcessing() override { Log("start processing"); }
  void ShowStoppedTip() override { Log("stopped tip"); }
  void SetTopMost(bool on) override { Log("topmost " + std::to_string(on)); }
  void SetSnap(bool on) override { Log("snap " + std::to_string(on)); }
  void SetTransparency(int value) override { Log("transparency " + std::to_string(value)); }
  void SetProgramPriority(int index) override { Log("priority " + std::to_string(index)); }
  void SetStatusInterval(int ms) override { Log("interval " + std::to_string(ms)); }
  void FillLanguageList() override { Log("language list"); }
  void EnableStatusTimer(bool on) override { Log("timer " + std::to_string(on)); }
  void SetAddPosition(int choice, const std::string& text) override {
    Log("add position " + std::to_string(choice) + " " + text);
  }
  void SetTemplate(const TProg& t) override {
    tmpl = t;
    Log("template");
  }
  void SetListSymbols(const SettingsValues& v) override { Log("symbols " + v.Text(SettingId::SymNumb)); }
};

struct FatalRecorder : MessageBoxes {
  int fatals = 0;
  int GuardedMessageBox(const std::string&, BoxKind) override { return kNoBox; }
  void FatalMessage(FatalText) override { ++fatals; }
};

TEST(LoadSettings, AppliesTheValuesInOrderWithTheirDerivedValues) {
  const MemoryProfile file = MemoryProfile::FromText(
      "[PROGRAM]\nLanguage=English\nAutoRun=1\nManActProc=1\nActionProc=1\nStayOnTop=1\nSnap=0\n"
      "TranspValue=400\nPriority=7\nTimerStatus=0\n"
      "[LIST]\nShowStatus=1\nAddOnPos=9\nUserPos=0\n"
      "[PARAM_ADD]\nKey[0]=1\nKey[1]=1\nKey[2]=-3\nKey[3]=6\nKey[4]=65\nWindow=4\nPriority=3\n"
      "[LIST_SYMB]\nNumb=\". \"\n");
  SettingsValues values;
  Recorder targets;
  FatalRecorder boxes;
  ASSERT_TRUE(LoadSettings(file, values, targets, targets, boxes));
  const std::vector<std::string> expected = {
      "options", "language English", "autorun 1", "start processing", "topmost 1", "snap 0",
      "transparency 255", "priority 2", "interval 1", "language list", "timer 1", "add position 2 1",
      "template", "symbols . ",
  };
  EXPECT_EQ(targets.calls, expected);
  EXPECT_FALSE(values.Flag(SettingId::ActionProc));  // set again by the start, not by the file
  EXPECT_EQ(boxes.fatals, 0);
  // A repeated modifier value gives 0; a value of 0 or below leaves the slot as it was.
  EXPECT_EQ(targets.tmpl.Key, (std::array<std::uint8_t, 4>{1, 0, 0, 6}));
  EXPECT_EQ(targets.tmpl.KeyCode[kMainKeySlot], 65);
  EXPECT_EQ(targets.tmpl.Window, 1);
  EXPECT_EQ(targets.tmpl.Priority, 3);
}

// A list command's question switch is read by the name its row gives, so a
// command added with a question of its own needs no settings key of its own.
TEST(LoadSettings, ReadsEachListCommandsQuestionSwitchByName) {
  const MemoryProfile file = MemoryProfile::FromText(
      "[PROGRAM]\nLanguage=English\n[MESSAGES]\nLoadList=1\nClearList=1\nSaveList=0\nFindKeys=1\nAftLoad=1\n");
  SettingsValues values;
  Recorder targets;
  FatalRecorder boxes;
  ASSERT_TRUE(LoadSettings(file, values, targets, targets, boxes));
  for (int command = 0; command < kListCommandCount; ++command) {
    const std::string key = ListCommandQuestionKey(command);
    const bool on = key == "LoadList" || key == "ClearList" || key == "FindKeys";
    EXPECT_EQ(values.Switch(key), on) << key;
  }
  EXPECT_TRUE(values.Flag(SettingId::MsgAftLoad));
  EXPECT_FALSE(values.Switch("NoSuchKey"));
}

TEST(LoadSettings, ProcessingResumesOnlyWithManActProcAndASavedActiveState) {
  for (const char* text : {"[PROGRAM]\nManActProc=0\nActionProc=1", "[PROGRAM]\nManActProc=1\nActionProc=0"}) {
    SettingsValues values;
    Recorder targets;
    FatalRecorder boxes;
    LoadSettings(MemoryProfile::FromText(text), values, targets, targets, boxes);
    EXPECT_EQ(targets.calls.at(3), "stopped tip") << text;
  }
}

TEST(LoadSettings, AnUnusablePackStopsBeforeAnythingElseActs) {
  SettingsValues values;
  Recorder targets;
  targets.languageLoads = false;
  FatalRecorder boxes;
  EXPECT_FALSE(
      LoadSettings(MemoryProfile::FromText("[PROGRAM]\nLanguage=Klingon\nAutoRun=1"), values, targets, targets, boxes));
  EXPECT_EQ(boxes.fatals, 1);
  EXPECT_EQ(targets.calls, (std::vector<std::string>{"options", "language Klingon"}));
}

}  // namespace
}  // namespace vantor
