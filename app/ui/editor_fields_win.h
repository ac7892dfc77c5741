// The entry editor's fields as the main window's real controls.
#pragma once

#include "i18n/message_boxes_win.h"
#include "ui/editor_fields.h"
#include "ui/file_chooser.h"
#include "ui/main_controls.h"
#include "ui/preferences_port.h"
#include "win/file_dialog.h"

namespace vantor {

class WindowEditorFields : public EditorFields {
 public:
  WindowEditorFields(MainControls& controls, PreferencesPort& preferences) : c_(controls), prefs_(preferences) {}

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
  MainControls& c_;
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
