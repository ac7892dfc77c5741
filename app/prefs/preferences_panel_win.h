// The preferences panel: the program options, the list options, the
// transparency, priority and language boxes and the add position. It owns
// these controls and their handlers; each option check box is one row of a
// table (settings key, caption key, what a click does besides storing it).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/working_set.h"
#include "catalogue/settings/settings_exchange.h"
#include "engine/own_priority.h"
#include "i18n/language_pack.h"
#include "i18n/message_boxes_win.h"
#include "ui/control_ids.h"
#include "ui/main_layout.h"
#include "ui/preferences_port.h"
#include "win/controls.h"

namespace vantor {

// The frames the preferences' controls go into.
struct PreferenceFrames {
  HWND window;
  HWND programOptions, listOptions, addPosition;
};

// What the panel is made over: the program's services, its list and window.
struct PreferenceServices {
  SettingsValues& settings;
  win::WinMessageBoxes& boxes;  // and the modal state a dialog of the panel takes part in
  const LanguageTexts& texts;
  WorkingSet& workingSet;
  const std::string& programFolder;
  ListSwitches& list;
  WindowLook& window;     // topmost and transparency
  OwnPriority& priority;  // the program's own priority class
};

class PreferencesPanel;

// One option check box. Its place is its row's slot in the group's column.
struct OptionRow {
  SettingId setting;
  int captionKey;  // gui_text::k..., or GuiKeyOf(AddedText::...); 0 for a caption of its own
  // What a click does besides storing the value; nullptr for nothing more.
  void (PreferencesPanel::*behaviour)(SettingId setting, bool on);
  // A caption of its own, for a row added since the first packs: its pack
  // key and its English text, {"GUI", "Key", "English"}.
  AddedTextKey caption{};
};

class PreferencesPanel final : public PreferencesPort, public PreferenceLoadTargets {
 public:
  explicit PreferencesPanel(const PreferenceServices& services);

  // The frames the panel's rows need, for the window to make.
  static main_layout::OptionFrames Frames();
  // Creates the controls in their frames, each with its identifier from
  // ControlId (ui/control_ids.h).
  bool Create(const PreferenceFrames& frames, HFONT font);

  // The language pack's texts for the panel's controls; others are ignored.
  void GuiText(int key, const std::string& text);
  void PackTexts(const ProfileReader& pack);  // the rows' own captions
  void SetCaption(GuiCaption control, const std::string& text);
  void AddPriorityItem(const std::string& text) { programPriorityBox_.Append(text); }
  void FitPriorityList();

  // The program's and the list's option check boxes as the settings say.
  void CheckOptionBoxes(const SettingsValues& values);
  // Writes what the controls hold into `values`, for the save.
  void CollectForSave(SettingsValues& values) const;
  // The program priority list's change, asked after the list has finished.
  void OnProgramPriorityChosen();
  // Edge snapping is on.
  bool Snap() const { return snap_; }
  // The transparency box: its number, and committing it as Enter would.
  int TransparencyBoxNumber() const;
  void CommitTransparencyBox();

  // PreferenceLoadTargets
  void WriteAutoRunValue(bool on) override;
  void SetTopMost(bool on) override;
  void SetSnap(bool on) override { snap_ = on; }
  void SetTransparency(int value) override;
  void SetProgramPriority(int index) override;
  void FillLanguageList() override;
  void SetAddPosition(int choice, const std::string& userPosText) override;

  // PreferencesPort
  bool DragDropChecked() const override;
  AddPosition AddOnPos() const override;
  std::string UserPosText() const override { return userPosBox_.Text(); }
  void SetUserPosText(const std::string& text) override { userPosBox_.SetText(text); }
  void SelectUserPos() override { userPosBox_.SelectAll(); }
  void UserPosCaretToEnd() override { userPosBox_.CaretToEnd(); }
  bool UserPosEnabled() const override { return userPosBox_.Enabled(); }
  void EnableUserPos(bool enabled) override { userPosBox_.Enable(enabled); }
  void FocusUserPos() override { userPosBox_.Focus(); }

  // The two option groups, one row per check box, top to bottom: each row
  // takes its frame's next slot.
  static const OptionRow kProgramOptions[];
  static const OptionRow kListOptions[];

 private:
  // Behaviours of the option rows.
  void AutoRunValue(SettingId, bool on) { WriteAutoRunValue(on); }
  void StayOnTop(SettingId, bool on) { SetTopMost(on); }
  void SnapToEdges(SettingId, bool on) { SetSnap(on); }
  void ListSwitch(SettingId setting, bool) { s_.list.ListSwitchChanged(setting); }

  void Wire();
  void OnOptionClicked(const OptionRow& row, bool on);
  void ApplyOpacity(int value);
  void ApplyProgramPriority(int index);
  void OnLanguageChosen();
  void OnTransparencyKey(int key);
  void OnUserPosKey(int key);
  void OnAddPositionClicked(int choice);
  void OpenCombinationRules();

  PreferenceServices s_;
  HWND window_ = nullptr;

  std::vector<win::CheckBox> programOptions_;  // one per row of kProgramOptions
  win::Label transparencyLabel_, programPriorityLabel_, languageLabel_;
  win::EditBox transparencyBox_;
  win::DropDownList programPriorityBox_, languageBox_;
  win::PushButton combinationRulesButton_;
  std::vector<win::CheckBox> listOptions_;  // one per row of kListOptions
  std::array<win::RadioButton, 4> addPositions_;  // top, middle, end, at the position
  win::EditBox userPosBox_;

  int priorityIndex_ = 2;
  bool priorityChoicePending_ = false;
  int opacity_ = 255;
  bool snap_ = false;
  int lastTransparencyKey_ = 0;  // the last key recorded for the box's own use
};

}  // namespace vantor
