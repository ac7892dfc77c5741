// The editor's conveniences: test run and sound test, the file choosers,
// dropped files and the mouse shortcuts on labels and boxes.
#include "i18n/composed_messages.h"
#include "ui/entry_editor.h"

namespace vantor {

namespace {

constexpr int kEmptyMark = msg::kEmpty;  // stands for an empty box

const std::string& OrEmptyMark(const LanguageTexts& texts, const std::string& box) {
  return box.empty() ? texts.messages[kEmptyMark] : box;
}

std::string FolderOf(const std::string& path) { return path.substr(0, FileNameStart(path)); }

}  // namespace

std::string NameFromFile(const std::string& path) {
  const std::string fileName = path.substr(FileNameStart(path));
  const std::size_t dot = fileName.rfind('.');
  return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// The command line and folder of the entry the editor holds, built as a
// combination's launch builds them; an empty path box stands as the empty
// mark, which starts nothing and so ends in the failure notice.
LaunchCommand EntryEditor::TestRunCommand(const EntryValues& values) const {
  if (values.programPath.empty()) return {c_.texts.messages[kEmptyMark], ""};
  TProg entry;
  SplitProgramPath(values.programPath, entry.Path, entry.FileName);
  entry.Arguments = values.arguments;
  entry.StartIn = values.startIn;
  return BuildLaunchCommand(entry, c_.place);
}

void EntryEditor::TestRun() {
  const std::string nameBox = c_.fields.Text(EditorText::NameBox);
  const EntryValues values = ValuesFromEditor();
  const LaunchCommand command = TestRunCommand(values);
  if (!Asked(SettingId::MsgRunProg, TestRunQuestion(c_.texts, nameBox, command.commandLine))) return;
  // The entry's running-instance options do not apply to a test run; whom it runs as does.
  c_.launcher.LaunchProgram(OrEmptyMark(c_.texts, nameBox), command.commandLine, command.folder, values.window,
                            values.priority, RunAsOf(values.runAs));
}

void EntryEditor::SoundTest() {
  const std::string soundBox = c_.fields.Text(EditorText::SoundBox);
  if (!Asked(SettingId::MsgPlaySnd, SoundTestQuestion(c_.texts, soundBox))) return;
  c_.sound.PlayAsync(OrEmptyMark(c_.texts, soundBox));
  c_.workingSet.Trim();
}

void EntryEditor::PlayFixedSound() {
  if (!c_.fields.Enabled(EditorControl::SoundBox)) return;
  c_.sound.PlayAsync(kFixedSoundFile);
  c_.workingSet.Trim();
}

void EntryEditor::SoundCheckClicked() {
  BringSoundControlsInLine();
  UpdateSaveButton();
}

void EntryEditor::ChooseFile(EditorText box, int titleText, int filterText, const char* pattern) {
  const std::string current = c_.fields.Text(box);
  std::string chosen;
  const std::string filter = c_.texts.gui[static_cast<std::size_t>(filterText)] + "|" + pattern;
  if (c_.chooser.ChooseFile(c_.texts.gui[static_cast<std::size_t>(titleText)], filter, FolderOf(current),
                            chosen)) {
    c_.fields.SetText(box, chosen);
    FocusAndSelect(box);
    UpdateSaveButton();
  }
  c_.workingSet.Trim();
}

void EntryEditor::BrowseProgram() {
  ChooseFile(EditorText::PathBox, gui_text::kProgramDialogTitle, gui_text::kProgramDialogFilter, "*.exe");
}

void EntryEditor::BrowseSound() {
  ChooseFile(EditorText::SoundBox, gui_text::kSoundDialogTitle, gui_text::kSoundDialogFilter, "*.wav");
}

// Several files dropped at once would join into one text with line breaks,
// which no entry may hold: the first file is taken.
void EntryEditor::DropFiles(EditorText box, const std::vector<std::string>& files) {
  if (files.empty()) return;
  const std::string& file = files.front();
  EditorFields& f = c_.fields;
  if (box == EditorText::NameBox) {
    const std::string name = NameFromFile(file);
    const bool nameHolds = f.Text(EditorText::NameBox) == name;
    const bool pathHolds = f.Text(EditorText::PathBox) == file;
    if (nameHolds && pathHolds) return;
    if (!nameHolds) {
      f.SetText(EditorText::NameBox, name);
      if (pathHolds) FocusAndSelect(EditorText::NameBox);
    }
    if (!pathHolds) {
      f.SetText(EditorText::PathBox, file);
      FocusAndSelect(EditorText::PathBox);
    }
    UpdateSaveButton();
    return;
  }
  if (box != EditorText::PathBox && box != EditorText::SoundBox) return;
  if (f.Text(box) == file) return;
  f.SetText(box, file);
  UpdateSaveButton();
  FocusAndSelect(box);
}

// The shortcut says how its target is started, so its arguments and start-in
// folder replace the entry's, empty ones too; Front stays. A value with a
// line break, which no entry may hold, leaves both as they were.
void EntryEditor::DropShortcut(EditorText box, const std::string& target, const std::string& arguments,
                               const std::string& startIn) {
  DropFiles(box, {target});
  if (box == EditorText::SoundBox) return;
  for (const std::string* value : {&arguments, &startIn})
    if (value->find_first_of("\r\n") != std::string::npos) return;
  LaunchOptions options = launch_;  // the yes/no options stay
  options.arguments = arguments;
  options.startIn = startIn;
  SetLaunch(options);
}

void EntryEditor::Rename() { FocusAndSelect(EditorText::NameBox); }

void EntryEditor::MouseShortcut(EditorSpot spot, MouseButton button) {
  EditorFields& f = c_.fields;
  const auto empty = [&](EditorText box) {
    f.SetText(box, "");
    UpdateSaveButton();
  };
  const auto reset = [&](EditorList list, int index) {
    f.SetIndex(list, index);
    UpdateSaveButton();
  };
  const bool right = button == MouseButton::RightPress, middle = button == MouseButton::MiddlePress;
  const bool soundOn = f.Checked(EditorCheck::SoundCheck);
  switch (spot) {
    case EditorSpot::NameLabel:
      if (right) empty(EditorText::NameBox);
      break;
    case EditorSpot::PathLabel:
      if (right) empty(EditorText::PathBox);
      if (middle) TestRun();
      break;
    case EditorSpot::PathBox:
      if (middle) BrowseProgram();
      break;
    case EditorSpot::KeysLabel:
      if (!right) break;
      for (int slot = 0; slot < kModifierSlots; ++slot) f.SetIndex(ModifierBox(slot), kNoModifier);
      SetMainKeyToNone();
      break;
    case EditorSpot::KeyBox:
      if (!right) break;
      f.Focus(EditorControl::KeyBox);
      SetMainKeyToNone();
      break;
    case EditorSpot::ModifierBox1:
    case EditorSpot::ModifierBox2:
    case EditorSpot::ModifierBox3:
    case EditorSpot::ModifierBox4:
      if (right)
        reset(ModifierBox(static_cast<int>(spot) - static_cast<int>(EditorSpot::ModifierBox1)), kNoModifier);
      break;
    case EditorSpot::WindowLabel:
      if (right) reset(EditorList::WindowBox, 1);
      break;
    case EditorSpot::PriorityLabel:
      if (right) reset(EditorList::PriorityBox, 2);
      break;
    case EditorSpot::SoundCheck:
      if (right && soundOn) empty(EditorText::SoundBox);
      if (middle && soundOn) SoundTest();
      break;
    case EditorSpot::SoundBox:
      if (middle) BrowseSound();
      if (button == MouseButton::LeftDoubleClick) PlayFixedSound();
      break;
  }
}

}  // namespace vantor
