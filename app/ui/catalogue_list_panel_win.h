// The catalogue list panel: the list box of entries, its menu and function
// keys, the right and double click, dragging entries, and the list commands.
// It owns these controls and their handlers; the editor beside it is reached
// through ListEditorPort, and it offers the editor its rows (CatalogueListPort).
#pragma once

#include <string>

#include "catalogue/list_commands.h"
#include "ui/catalogue_services.h"
#include "ui/entry_drag.h"
#include "ui/list_box_rows_win.h"
#include "ui/panel_ports.h"
#include "ui/preferences_port.h"
#include "win/controls.h"
#include "win/popup_menu.h"
#include "win/timer.h"

namespace vantor {

// What the list works on besides what it shares with the editor.
struct ListServices : CatalogueServices {
  const std::string& programFolder;
  win::Timer& statusTimer;  // runs while ShowStatus is on
  PreferencesPort& prefs;   // the drag-and-drop check box
};

class CatalogueListPanel final : public CatalogueListPort, public ListSwitches, private ListCommandHost {
 public:
  explicit CatalogueListPanel(const ListServices& services);

  // Creates the list box in `frame`; the menu opens over `window`. Its
  // identifier is ControlId::EntryList.
  bool Create(HWND window, HWND frame, HFONT font);
  void SetEditor(ListEditorPort& editor) { editor_ = &editor; }

  // The language pack's texts: the menu's captions by key, the new-entry row.
  void GuiText(int key, const std::string& text);
  void AddNewEntryRow(const std::string& text) { list_.Append(text); }
  void SelectFirstRow() { list_.Select(0); }
  // Reads the archive again as the Load command does, without its question
  // and notice; the catalogue then matches the disk. False when the archive
  // cannot be read: the entries stay.
  bool ReloadCatalogue();

  // CatalogueListPort
  EntryRows& Rows() override { return rows_; }
  void FocusList() override { list_.Focus(); }
  bool ListEnabled() const override { return list_.Enabled(); }
  void EnableList(bool enabled) override { list_.Enable(enabled); }

  // ListSwitches
  void ListSwitchChanged(SettingId changedSwitch) override;

 private:
  bool OnListMessage(UINT message, WPARAM wParam, LPARAM lParam);
  ListMenuVisibility ListMenuVisibleNow() const;
  void RunListMenuPosition(int position);
  void RunListCommandNow(int command);
  void ShowFileProperties();
  void OnDragMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // ListCommandHost
  void CatalogueReplaced() override { editor_->CatalogueReplaced(); }
  void ShowDataDamagedError() override;
  int ReportLineLimit() const override;
  int ReportCharsPerLine() const override;

  ListServices s_;
  ListEditorPort* editor_ = nullptr;
  HWND window_ = nullptr;
  win::ListBox list_;
  ListBoxRows rows_{list_};
  win::PopupMenu menu_;
  EntryDrag drag_;
  HCURSOR dropAllowedCursor_ = nullptr;
  HCURSOR dropRefusedCursor_ = nullptr;
  HCURSOR dragCursor_ = nullptr;  // while a drag shows one
};

}  // namespace vantor
