// What the window and the other panels ask of the preferences panel (which
// sits a floor above, in app/prefs), and what the panel asks of the list.
// The panel is handed to the window when it is made, as the commands are.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/working_set.h"
#include "catalogue/settings/settings_file.h"
#include "i18n/language_pack.h"
#include "i18n/message_boxes.h"
#include "ui/editor_fields.h"
#include "win/controls.h"

namespace vantor {

// The list display switches as the catalogue list applies them.
class ListSwitches {
 public:
  virtual ~ListSwitches() = default;
  // AutoNumb, ShowStatus or ShowKeys was switched: the rows follow.
  virtual void ListSwitchChanged(SettingId changedSwitch) = 0;
};

// The program priority list's change, posted to the window by the panel and
// handed back to it once the list has finished its own work.
constexpr UINT kPriorityChosenMessage = WM_APP + 3;

// The frames the preferences' controls go into.
struct PreferenceFrames {
  HWND window;
  HWND programOptions, listOptions, addPosition;
};

class PreferencesPort {
 public:
  virtual ~PreferencesPort() = default;
  // Creates the controls in their frames; `nextId` counts the control
  // identifiers on from the window's other controls.
  virtual bool Create(const PreferenceFrames& frames, int& nextId, HFONT font) = 0;

  // The language pack's texts for the panel's controls.
  virtual void GuiText(int key, const std::string& text) = 0;
  virtual void SetCaption(GuiCaption control, const std::string& text) = 0;
  virtual void AddPriorityItem(const std::string& text) = 0;
  virtual void FitPriorityList() = 0;

  // Targets of the settings load, as SettingsLoadTargets names them.
  virtual void ShowOptions(const SettingsValues& values) = 0;
  // The Run value of the platform's start-up list.
  virtual void WriteAutoRunValue(bool on) = 0;
  virtual void SetTopMost(bool on) = 0;
  virtual void SetSnap(bool on) = 0;
  virtual void SetTransparency(int value) = 0;
  virtual void SetProgramPriority(int index) = 0;
  virtual void FillLanguageList() = 0;
  virtual void SetAddPosition(int choice, const std::string& userPosText) = 0;
  // Writes what the controls hold into `values`, for the save.
  virtual void CollectForSave(SettingsValues& values) const = 0;

  // The program priority list's change, asked after the list has finished.
  virtual void OnProgramPriorityChosen() = 0;
  // Edge snapping is on.
  virtual bool Snap() const = 0;
  // The drag-and-drop check box (not the setting: it is read before the
  // settings are shown).
  virtual bool DragDropChecked() const = 0;
  // The transparency box: its number, and committing it as Enter would.
  virtual int TransparencyBoxNumber() const = 0;
  virtual void CommitTransparencyBox() = 0;
  // Where Add puts a new entry, and the box of the typed position.
  virtual AddPosition AddOnPos() const = 0;
  virtual win::EditBox& UserPosBox() = 0;
};

// What the panel is made over: the window's services and its list.
struct PreferenceServices {
  SettingsValues& settings;
  MessageBoxes& boxes;
  const LanguageTexts& texts;
  WorkingSet& workingSet;
  const std::string& programFolder;
  ListSwitches& list;
};
using MakePreferences = std::function<std::unique_ptr<PreferencesPort>(const PreferenceServices&)>;

}  // namespace vantor
