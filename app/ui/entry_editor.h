// The entry editor: one catalogue entry composed or changed in the editor's
// controls, always in line with the selection of the catalogue list, and the
// Add, Save and Delete flows with their questions. Platform-free: the
// controls come through EditorFields, everything else through the context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/entry_rows.h"
#include "catalogue/key_codes.h"
#include "catalogue/list_display.h"
#include "catalogue/settings/settings_view.h"
#include "engine/command_line.h"
#include "engine/dispatcher.h"
#include "engine/key_conflicts.h"
#include "engine/launcher.h"
#include "base/process_control.h"
#include "i18n/language_texts.h"
#include "i18n/message_boxes.h"
#include "ui/editor_fields.h"
#include "ui/file_chooser.h"
#include "ui/launch_options.h"

namespace vantor {

// The sound file of the program's own, played on a double click in SoundBox.
constexpr const char* kFixedSoundFile = "QX.wav";

struct EditorContext {
  EditorFields& fields;
  Catalogue& catalogue;
  EntryRows& rows;
  const ListDisplay& display;    // AutoNumb, ShowStatus, ShowKeys and the row symbols
  const SettingsView& settings;  // the editor's switches and the MESSAGES questions
  MessageBoxes& boxes;
  const LanguageTexts& texts;
  TProg& defaults;  // the new-entry template (PARAM_ADD)
  ProcessControl& processes;
  Launcher& launcher;
  // Where the test run resolves the program, as a combination's launch does.
  const LaunchPlace& place;
  SoundPlayer& sound;
  FileChooser& chooser;
  WorkingSet& workingSet;
};

enum class DefaultsMode { LoadDefaults, StoreDefaults, Clear };

// Places on the editor that answer to mouse buttons.
enum class EditorSpot : std::uint8_t {
  NameLabel,
  PathLabel,
  PathBox,
  KeysLabel,
  KeyBox,
  ModifierBox1,
  ModifierBox2,
  ModifierBox3,
  ModifierBox4,
  WindowLabel,
  PriorityLabel,
  SoundCheck,
  SoundBox,
};
enum class MouseButton : std::uint8_t { RightPress, MiddlePress, LeftDoubleClick };

// The name a dropped file gives an entry: its file name without the last
// extension; a name whose only dot comes first (".profile") stays whole.
std::string NameFromFile(const std::string& path);

class EntryEditor {
 public:
  explicit EntryEditor(const EditorContext& context) : c_(context) {}

  // Selection and state.
  void LoadEditorFromSelection();
  void UpdateSaveButton();
  bool CheckEditor();
  void SetEditorButtons(bool newEntryMode);
  // AddButton is on in new-entry mode while the catalogue has room: a 1001st
  // entry would make the archive unreadable.
  void UpdateAddButton();
  void ApplyEditorDefaults(DefaultsMode mode);
  EntryValues ValuesFromEditor() const;

  // The three buttons (and Ctrl+P, Ctrl+S, Ctrl+D, F12).
  void AddEntryFromEditor();
  void SaveEditorToEntry();
  void DeleteSelectedEntry();

  // The catalogue changed under the editor. After a drag the entry the editor
  // shows sits at `row`; after a load or clear, edits of an old entry are
  // dropped and the editor follows the selection.
  void EntryShownAtRow(int row) { editRow_ = row; }
  void CatalogueReplaced();

  // Test run and sound. The test run starts what the entry's combination
  // would start with the editor's values as they stand.
  void TestRun();
  void SoundTest();
  void PlayFixedSound();
  void SoundCheckClicked();
  void BrowseProgram();
  void BrowseSound();
  // Files dropped on NameBox, PathBox or SoundBox; only the first counts.
  void DropFiles(EditorText box, const std::vector<std::string>& files);
  // A shortcut dropped there gives its target as a dropped file; on NameBox
  // or PathBox its arguments and start-in folder become the entry's too.
  void DropShortcut(EditorText box, const std::string& target, const std::string& arguments,
                    const std::string& startIn);
  void MouseShortcut(EditorSpot spot, MouseButton button);
  // Focus NameBox with its text selected (the list menu's rename item).
  void Rename();

  // Key capture: a key released in modifier box `slot` (0..3) or in KeyBox.
  void ModifierKeyUp(int slot, int keyCode, AsyncKeyQuery& keys);
  void KeyBoxKeyUp(int keyCode);
  // The main key becomes `keyCode` when the key has a name, else none.
  void SetMainKey(int keyCode);

  // The one-line warning about what the combination in the editor clashes
  // with, or "". The entry being edited is not compared with itself.
  std::string KeyConflictText(KeyboardProbe& probe) const;

  // The launch options the editor holds for its entry; the launch options
  // dialog shows them and hands back what OK takes.
  const LaunchOptions& Launch() const { return launch_; }
  void SetLaunch(const LaunchOptions& options);

  // While key processing holds the editing lock, nothing lights Save: the
  // locked catalogue must not be written, and stopping gives the buttons back
  // the states they had.
  void SetEditingLocked(bool locked) { locked_ = locked; }

  std::uint8_t CapturedKey() const { return capturedKey_; }
  int EditRow() const { return editRow_; }
  bool NewEntryMode() const { return newEntryMode_; }

 private:
  void ShowEntry(const TProg& entry);
  bool DiffersFrom(const TProg& entry) const;
  void BringSoundControlsInLine();
  void ApplySelItemPar();
  void InsertRowFor(int row, const TProg& entry);
  void SetMainKeyToNone();
  void FocusAndSelect(EditorText box);
  bool Asked(SettingId question, const std::string& text);
  void ChooseFile(EditorText box, int titleText, int filterText, const char* pattern);
  LaunchCommand TestRunCommand(const EntryValues& values) const;

  EditorContext c_;
  std::uint8_t capturedKey_ = 0;
  LaunchOptions launch_;
  int editRow_ = 0;
  bool newEntryMode_ = false;
  bool locked_ = false;
};

}  // namespace vantor
