// An entry editor wired to fakes, with a catalogue of numbered entries, for
// the native tests of the editor, the list commands and dragging.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "catalogue/memory_rows.h"
#include "catalogue/row_parts.h"
#include "catalogue/settings/settings_view.h"
#include "engine/process_list.h"
#include "engine/testing/fakes.h"
#include "ui/entry_editor.h"
#include "ui/testing/fake_editor_fields.h"

namespace vantor::testing {

class FakeChooser : public FileChooser {
 public:
  bool ChooseFile(const std::string& title, const std::string& filter, const std::string& folder,
                  std::string& chosen) override {
    asked.push_back(title + " / " + filter + " / " + folder);
    if (answer.empty()) return false;
    chosen = answer;
    return true;
  }
  std::string answer;  // empty: the user cancels
  std::vector<std::string> asked;
};

// MESSAGES Str[n] reads "<n>" and GUI Str[n] "g<n>", so a text shows which
// fragments it took.
inline LanguageTexts NumberedTexts() {
  LanguageTexts texts;
  for (int n = 0; n < kMessageTextCount; ++n) texts.messages[n] = "<" + std::to_string(n) + ">";
  for (int n = 0; n < kGuiTextCount; ++n) texts.gui[n] = "g" + std::to_string(n);
  return texts;
}

inline ListDisplay DecoratedDisplay() {
  ListDisplay display;
  display.Numb = ". ";
  display.Stat = {" (on)", " -"};
  display.keyStyle.modifierNames = {"", "LCtrl", "RCtrl", "LWin", "RWin", "LAlt", "RAlt", "LShift", "RShift"};
  display.keyStyle.keys = {" <", "+", ">"};
  return display;
}

struct EditorHarness {
  EditorHarness() { rows.rows[0] = texts.gui[gui_text::kNewEntryRow]; }

  // Entries "e1".."en" at rows 1..n, each with Left Ctrl and a letter, rows
  // decorated as the display says.
  void Seed(int count) {
    for (int i = 0; i < count; ++i) {
      const int index = catalogue.Count();
      EntryValues values;
      values.name = "e" + std::to_string(index + 1);
      values.programPath = "C:\\Apps\\" + values.name + ".exe";
      values.modifiers = {kLeftCtrl, 0, 0, 0};
      values.mainKey = static_cast<std::uint8_t>('A' + index % 26);
      values.soundFN = "C:\\Snd\\" + values.name + ".wav";
      values.sound = index % 2 == 0;
      catalogue.InsertEntry(index, values, processes, display.keyStyle);
      catalogue.entries[index].SoundFN = values.soundFN;  // kept by a later save even when unticked
      rows.Insert(index + 1, ComposeRowText(catalogue.entries[index], index + 1, display));
    }
    catalogue.MarkSaved();
  }

  void Select(int row) {
    rows.Select(row);
    editor.LoadEditorFromSelection();
  }
  void Type(EditorText box, const std::string& text) {
    fields.SetText(box, text);
    editor.UpdateSaveButton();
  }
  bool SaveLit() const { return fields.Enabled(EditorControl::SaveButton); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const TProg& entry : catalogue.entries) names.push_back(entry.Name);
    return names;
  }
  // Fills the editor with a valid new entry.
  void Compose(const std::string& name, const std::string& path) {
    fields.SetText(EditorText::NameBox, name);
    fields.SetText(EditorText::PathBox, path);
  }

  FakeEditorFields fields;
  Catalogue catalogue;
  MemoryRows rows;
  ListDisplay display = DecoratedDisplay();
  SettingsValues settings;
  SettingsValuesView view{settings};
  EventLog log;
  FakeBoxes boxes{log};
  LanguageTexts texts = NumberedTexts();
  TProg defaults;
  FakeProcesses system;
  SnapshotProcessControl processes{system};
  FakeLauncher launcher{log};
  LaunchPlace place;
  FakeSound sound{log};
  FakeChooser chooser;
  FakeWorkingSet workingSet;
  EntryEditor editor{EditorContext{fields, catalogue, rows, display, view, boxes, texts, defaults, processes,
                                   launcher, place, sound, chooser, workingSet}};
};

}  // namespace vantor::testing
