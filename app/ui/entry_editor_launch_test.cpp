// The entry editor's launch values and its tools: launch options, the test
// run, the sound test and the file choosers.
#include <gtest/gtest.h>

#include "ui/entry_editor.h"
#include "ui/testing/entry_editor_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;
using T = EditorText;
using L = EditorList;
using C = EditorCheck;
using Ctl = EditorControl;

TEST_F(EntryEditorTest, LaunchOptionsFollowTheEntryLightSaveAndAreStored) {
  Seed(2);
  catalogue.entries[1].Arguments = "-x \"a b\"";
  catalogue.entries[1].StartIn = "C:\\work";
  catalogue.entries[1].Front = 1;  // kept even without NotCopy
  Select(2);
  EXPECT_EQ(editor.Launch(), (LaunchOptions{"-x \"a b\"", "C:\\work", true}));
  Type(T::NameBox, "renamed");  // a save of another field keeps them
  editor.SaveEditorToEntry();
  EXPECT_EQ(LaunchOptions::Of(catalogue.entries[1]), (LaunchOptions{"-x \"a b\"", "C:\\work", true}));

  Select(1);
  EXPECT_EQ(editor.Launch(), LaunchOptions{});
  editor.SetLaunch({"/s", "", false});
  EXPECT_TRUE(SaveLit());
  editor.SetLaunch({});
  EXPECT_FALSE(SaveLit());
  editor.SetLaunch({"", "%TEMP%", false});
  editor.SaveEditorToEntry();
  EXPECT_EQ(catalogue.entries[0].StartIn, "%TEMP%");
  EXPECT_FALSE(SaveLit());
}

TEST_F(EntryEditorTest, NothingLightsSaveWhileTheEditingIsLocked) {
  Seed(2);
  Select(1);
  editor.SetEditingLocked(true);
  editor.SetLaunch({"/typed", "", false});  // a dialog's OK under the lock
  EXPECT_FALSE(SaveLit());
  Type(T::NameBox, "renamed");
  EXPECT_FALSE(SaveLit());
  editor.SetEditingLocked(false);
  editor.UpdateSaveButton();
  EXPECT_TRUE(SaveLit());
}

TEST_F(EntryEditorTest, NewEntriesStartWithoutLaunchOptionsAndAddCarriesThem) {
  Seed(1);
  catalogue.entries[0].Arguments = "-old";
  catalogue.entries[0].StartIn = "C:\\old";
  Select(1);
  Select(0);  // cleared: nothing of the last entry's launch options stays
  EXPECT_EQ(editor.Launch(), LaunchOptions{});
  Compose("cleared", "C:\\c.exe");
  editor.AddEntryFromEditor();
  ASSERT_EQ(catalogue.Count(), 2);
  EXPECT_EQ(LaunchOptions::Of(catalogue.entries[1]), LaunchOptions{});

  settings.SetFlag(SettingId::ManParAdd, true);
  settings.SetFlag(SettingId::SavParAftAdd, true);
  Select(1);
  Select(0);  // the template: no launch options, whatever the last entry had
  EXPECT_EQ(editor.Launch(), LaunchOptions{});
  Compose("n", "C:\\n.exe");
  editor.SetLaunch({"-a", "D:\\", true});
  editor.AddEntryFromEditor();
  ASSERT_EQ(catalogue.Count(), 3);
  EXPECT_EQ(LaunchOptions::Of(catalogue.entries[2]), (LaunchOptions{"-a", "D:\\", true}));
  Select(1);
  Select(0);  // the template took the other fields over, not these
  EXPECT_EQ(fields.Text(T::NameBox), "n");
  EXPECT_EQ(editor.Launch(), LaunchOptions{});
}

class TwoVariables : public Environment {
 public:
  bool Lookup(const std::string& name, std::string& value) const override {
    if (name == "WINDIR") {
      value = "C:\\windows";
    } else if (name == "ProgramFiles") {
      value = "C:\\Program Files";
    } else {
      return false;
    }
    return true;
  }
};

TEST_F(EntryEditorTest, TestRunAsksAndLaunchesWhatTheEditorHolds) {
  const TwoVariables environment;
  place = {&environment, "E:\\Vantor\\"};
  settings.SetFlag(SettingId::MsgRunProg, true);
  Compose("Calc", "%ProgramFiles%\\Calc\\calc.exe");
  editor.SetLaunch({"-x \"a b\"", "", false});
  fields.SetIndex(L::WindowBox, 2);
  fields.SetIndex(L::PriorityBox, 4);
  editor.TestRun();  // answered No; the question shows what would be started
  EXPECT_EQ(boxes.texts,
            std::vector<std::string>{"<25>Calc<26>\r\r<35>\"C:\\Program Files\\Calc\\calc.exe\" -x \"a b\"<36>"});
  EXPECT_TRUE(launcher.calls.empty());

  boxes.answers = {kAnswerYes};
  editor.MouseShortcut(EditorSpot::PathLabel, MouseButton::MiddlePress);
  ASSERT_EQ(launcher.calls.size(), 1u);
  const FakeLauncher::Call& call = launcher.calls[0];
  EXPECT_EQ(call.name, "Calc");
  EXPECT_EQ(call.commandLine, "\"C:\\Program Files\\Calc\\calc.exe\" -x \"a b\"");
  EXPECT_EQ(call.folder, "C:\\Program Files\\Calc\\");
  EXPECT_EQ(call.window, 2);
  EXPECT_EQ(call.priority, 4);

  // As a combination's launch resolves them: variables, the program folder,
  // the start-in folder; a variable that is not set stays as written.
  settings.SetFlag(SettingId::MsgRunProg, false);
  struct Case {
    const char* path;
    LaunchOptions launch;
    const char* commandLine;
    const char* folder;
  } cases[] = {
      {"%WINDIR%\\notepad.exe", {}, "C:\\windows\\notepad.exe", "C:\\windows\\"},
      {".\\tools\\t.exe", {"%WINDIR%", "..\\work", false}, "E:\\Vantor\\tools\\t.exe C:\\windows",
       "E:\\Vantor\\..\\work"},
      {"C:\\My Tools\\a.exe", {"", "%UNSET%\\x", false}, "\"C:\\My Tools\\a.exe\"", "%UNSET%\\x"},
      {"a.exe", {}, "a.exe", ""},
  };
  for (const Case& c : cases) {
    fields.SetText(T::PathBox, c.path);
    editor.SetLaunch(c.launch);
    editor.TestRun();
    EXPECT_EQ(launcher.calls.back().commandLine, c.commandLine) << c.path;
    EXPECT_EQ(launcher.calls.back().folder, c.folder) << c.path;
  }

  Compose("", "");  // empty boxes show as Str[37]
  editor.SetLaunch({"-x", "", false});
  editor.TestRun();
  EXPECT_EQ(launcher.calls.back().name, "<37>");
  EXPECT_EQ(launcher.calls.back().commandLine, "<37>");
}

TEST_F(EntryEditorTest, SoundTestAndTheFixedSound) {
  settings.SetFlag(SettingId::MsgPlaySnd, true);
  fields.SetChecked(C::SoundCheck, true);
  editor.SoundCheckClicked();
  fields.SetText(T::SoundBox, "C:\\ding.wav");
  editor.MouseShortcut(EditorSpot::SoundCheck, MouseButton::MiddlePress);  // answered No
  boxes.answers = {kAnswerYes};
  editor.SoundTest();
  EXPECT_EQ(boxes.texts,
            (std::vector<std::string>{"<38>\r\r<35>C:\\ding.wav<36>", "<38>\r\r<35>C:\\ding.wav<36>"}));
  editor.MouseShortcut(EditorSpot::SoundBox, MouseButton::LeftDoubleClick);  // no question
  EXPECT_EQ(log, (std::vector<std::string>{"question", "question", "sound C:\\ding.wav", "sound QX.wav"}));

  fields.SetChecked(C::SoundCheck, false);
  editor.SoundCheckClicked();
  editor.PlayFixedSound();  // the box is disabled: no double click reaches it
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(EntryEditorTest, FileChoosersShareTheDialogAndFillTheirBox) {
  Seed(1);
  Select(1);
  chooser.answer = "C:\\Other\\tool.exe";
  editor.MouseShortcut(EditorSpot::PathBox, MouseButton::MiddlePress);
  EXPECT_EQ(chooser.asked, std::vector<std::string>{"g92 / g93|*.exe / C:\\Apps\\"});
  EXPECT_EQ(fields.Text(T::PathBox), "C:\\Other\\tool.exe");
  EXPECT_EQ(fields.focused, Ctl::PathBox);
  EXPECT_TRUE(fields.selected.count(T::PathBox));
  EXPECT_TRUE(SaveLit());
  EXPECT_EQ(workingSet.trims, 1);

  chooser.answer.clear();  // cancelled: the box keeps its text
  editor.MouseShortcut(EditorSpot::SoundBox, MouseButton::MiddlePress);
  EXPECT_EQ(chooser.asked.back(), "g94 / g95|*.wav / C:\\Snd\\");
  EXPECT_EQ(fields.Text(T::SoundBox), "C:\\Snd\\e1.wav");
  EXPECT_EQ(workingSet.trims, 2);
}

}  // namespace
}  // namespace vantor
