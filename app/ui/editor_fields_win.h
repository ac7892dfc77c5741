// The entry editor's fields as the editor panel's real controls.
#pragma once

#include <array>

#include "i18n/message_boxes_win.h"
#include "ui/editor_fields.h"
#include "ui/file_chooser.h"
#include "ui/panel_ports.h"
#include "ui/preferences_port.h"
#include "win/controls.h"
#include "win/file_dialog.h"

namespace vantor {

// The entry editor's controls.
struct EditorControls {
  win::Label nameLabel, pathLabel, keysLabel, windowLabel, entryPriorityLabel;
  win::EditBox nameBox, pathBox, keyBox, soundBox;
  win::PushButton browseProgramButton, testRunButton, browseSoundButton, playSoundButton;
  std::array<win::DropDownList, 4> modifierBoxes;
  std::array<win::Label, 4> plusSigns;
  win::DropDownList windowBox, entryPriorityBox;
  win::CheckBox soundCheck;
  // NotRun, NotCopy, Restart, Close, ConfRun, ConfRes, ConfCls, NotKeys
  std::array<win::CheckBox, 8> entryOptions;
  win::PushButton addButton, saveButton, deleteButton;
  // In the editor's free space left of the key fields: the launch options
  // dialog's button and the warning about what the combination clashes with.
  win::PushButton launchOptionsButton;
  win::Label keyConflictLabel;
};

class WindowEditorFields : public EditorFields {
 public:
  WindowEditorFields(EditorControls& controls, CatalogueListPort& list, PreferencesPort& preferences)
      : c_(controls), list_(list), prefs_(preferences) {}

  std::string Text(EditorText box) const override;
  void SetText(EditorText box, const std::string& text) override;
  void SelectAll(EditorText box) override;
  void CaretToEnd(EditorText box) override;
  int Index(EditorList list) const override;
  void SetIndex(EditorList list, int index) override;
  bool Checked(EditorCheck box) const override;
  void SetChecked(EditorCheck box, bool checked) override;
  bool Enabled(EditorControl control) const override;
  void SetEnabled(EditorControl control, bool enabled) override;
  void Focus(EditorControl control) override;
  AddPosition AddOnPos() const override;

 private:
  win::EditBox& Box(EditorText box) const;
  win::DropDownList& List(EditorList list) const;
  win::CheckBox& Check(EditorCheck box) const;
  win::Control& ControlFor(EditorControl control) const;
  EditorControls& c_;
  CatalogueListPort& list_;  // its focus and lock
  PreferencesPort& prefs_;  // the add position and its box
};

// The shared open-file dialog; no box of ours may open while it is up.
class DialogFileChooser : public FileChooser {
 public:
  explicit DialogFileChooser(win::WinMessageBoxes& boxes) : boxes_(boxes) {}
  void SetOwner(HWND owner) { dialog_.SetOwner(owner); }
  bool ChooseFile(const std::string& title, const std::string& filter, const std::string& folder,
                  std::string& chosen) override {
    boxes_.SetModalFree(false);
    const bool chose = dialog_.Choose(title, filter, folder, chosen);
    boxes_.SetModalFree(true);
    return chose;
  }

 private:
  win::WinMessageBoxes& boxes_;
  win::OpenFileDialog dialog_;
};

}  // namespace vantor
