// The entry editor panel: the editor's fields, buttons and key capture, the
// Add, Save and Delete buttons, the launch options dialog's button and the
// key warning. It owns these controls and their handlers and drives
// EntryEditor through them; the catalogue list is reached through
// CatalogueListPort, the preferences through PreferencesPort.
#pragma once

#include <array>
#include <string>

#include "i18n/language_pack.h"
#include "ui/catalogue_services.h"
#include "ui/editor_fields_win.h"
#include "ui/entry_editor.h"
#include "ui/panel_ports.h"
#include "ui/window_shortcuts.h"
#include "win/async_keys.h"
#include "win/controls.h"
#include "win/popup_menu.h"

namespace vantor {

// What the editor works on besides what it shares with the list.
struct EditorServices : CatalogueServices {
  TProg& defaults;  // the new-entry template (PARAM_ADD)
  Launcher& launcher;
  SoundPlayer& sound;
  const LaunchPlace& place;  // the key dispatcher's, filled in at start-up
};

class EntryEditorPanel final : public ListEditorPort, public EditingLock {
 public:
  EntryEditorPanel(const EditorServices& services, CatalogueListPort& list, PreferencesPort& prefs);

  // Creates the editor's controls in `editorFrame` and the three buttons in
  // `buttonFrame`, each with its identifier from ControlId; the dialogs it
  // opens are owned by `window`.
  bool Create(HWND window, HWND editorFrame, HWND buttonFrame, HFONT font);

  // Add, Save or Delete from their shortcut, while their button is enabled.
  void RunButtonShortcut(WindowShortcut shortcut);
  // The key box takes every key itself: window shortcuts wait while it has the focus.
  bool KeyBoxHasFocus() const { return c_.keyBox.HasFocus(); }
  // The template's window state and priority as the editor's lists show them.
  int WindowStateIndex() const { return c_.windowBox.Selected(); }
  int PriorityIndex() const { return c_.entryPriorityBox.Selected(); }

  // The language pack's texts for the editor's controls; others are ignored.
  void SetCaption(GuiCaption control, const std::string& text);
  void AddItem(GuiList list, const std::string& text);
  void FitFixedLists();
  void ShowAddedCaptions(const AddedTexts& texts);

  // ListEditorPort
  void SelectionChanged() override;
  bool CanDelete() const override { return c_.deleteButton.Enabled(); }
  std::string TypedPath() const override { return c_.pathBox.Text(); }
  void RunListAction(ListMenuAction action) override;
  void EntryDropped(int row) override;
  void CatalogueReplaced() override {
    editor_.CatalogueReplaced();
    ShowKeyWarning();  // the entry it named may be gone or elsewhere
  }

  // EditingLock
  EditorButtons EditorButtonStates() const override;
  void SetEditingEnabled(bool enabled, const EditorButtons& buttons) override;

 private:
  bool CreateControls(HFONT font);
  void Wire();
  void WireFileDrops();
  void WireKeyCapture();
  void ShowKeyWarning();
  void OpenLaunchOptions();

  EditorServices s_;
  CatalogueListPort& list_;
  HWND window_ = nullptr;
  HWND editorFrame_ = nullptr, buttonFrame_ = nullptr;
  EditorControls c_;
  WindowEditorFields fields_;
  DialogFileChooser chooser_;
  EntryEditor editor_;
  win::AsyncKeys asyncKeys_;
  win::PopupMenu keyBoxMenu_;
};

}  // namespace vantor
