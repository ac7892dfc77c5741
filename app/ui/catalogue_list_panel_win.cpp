#include "ui/catalogue_list_panel_win.h"

#include <shlobj.h>
#include <windowsx.h>

#include "base/wide_text_win.h"
#include "catalogue/archive_file_win.h"
#include "catalogue/duplicates.h"
#include "catalogue/memory_rows.h"
#include "catalogue/row_parts.h"
#include "ui/control_ids.h"
#include "ui/list_events.h"
#include "ui/shift_state_win.h"
#include "win/system_calls.h"

namespace vantor {

namespace {

std::vector<win::PopupMenu::Item> ListMenuItems() {
  std::vector<win::PopupMenu::Item> items(kListMenuPositions);
  for (int position = 0; position < kListMenuPositions; ++position)
    if (IsListMenuSeparator(position)) items[static_cast<std::size_t>(position)].kind = win::PopupMenu::Kind::Separator;
  return items;
}

}  // namespace

CatalogueListPanel::CatalogueListPanel(const ListServices& services) : s_(services), menu_(ListMenuItems()) {}

bool CatalogueListPanel::Create(HWND window, HWND frame, HFONT font) {
  window_ = window;
  if (!list_.Create(frame, {8, 15, 209, 490}, Id(ControlId::EntryList), font)) return false;
  list_.UseHandCursor();
  dropAllowedCursor_ = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_SIZEALL));
  dropRefusedCursor_ = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_NO));
  list_.onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
    return OnListMessage(message, wParam, lParam);
  };
  list_.onSelectionChange = [this] { editor_->SelectionChanged(); };
  list_.onDoubleClick = [this] {
    RunListMenuPosition(PositionOf(DoubleClickAction(GetKeyState(VK_MENU) < 0)));
  };
  return true;
}

void CatalogueListPanel::GuiText(int key, const std::string& text) {
  for (int position = 0; position < kListMenuPositions; ++position)
    if (kListMenu[position].captionKey == key) menu_.SetCaption(position, ListMenuCaption(position, text));
}

bool CatalogueListPanel::OnListMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_RBUTTONUP: {
      list_.Focus();
      const auto hit = static_cast<std::uint32_t>(SendMessageW(list_.Handle(), LB_ITEMFROMPOINT, 0, lParam));
      list_.Select(RowAtRightRelease(hit, list_.Count()));
      editor_->SelectionChanged();
      break;  // the list goes on to ask for its context menu
    }
    case WM_CONTEXTMENU: {
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (at.x == -1 && at.y == -1) GetCursorPos(&at);  // from the keyboard
      const ListMenuVisibility visible = ListMenuVisibleNow();
      for (int position = 0; position < kListMenuPositions; ++position)
        menu_.SetVisible(position, visible[static_cast<std::size_t>(position)]);
      const int chosen = menu_.Track(window_, at);
      if (chosen >= 0) RunListMenuPosition(chosen);
      return true;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:  // F10 arrives as a system key
      if (std::optional<int> position =
              FunctionKeyPosition(static_cast<int>(wParam), ShiftStateNow(), ListMenuVisibleNow())) {
        RunListMenuPosition(*position);
        return true;
      }
      break;
    case WM_SYSKEYUP:
      // F10 is the list's key: its release must not put the window in menu mode.
      if (wParam == VK_F10 && GetKeyState(VK_MENU) >= 0) return true;
      break;
    case WM_SETCURSOR:
      if (dragCursor_) {
        SetCursor(dragCursor_);
        return true;
      }
      break;
    default: break;
  }
  // The check box, not the setting: the list's messages during creation come
  // before the settings are shown and before the rows exist.
  if (s_.prefs.DragDropChecked()) OnDragMessage(message, wParam, lParam);
  return false;
}

ListMenuVisibility CatalogueListPanel::ListMenuVisibleNow() const {
  return ListMenuVisible(rows_.Count() > 1, s_.catalogue.ListChanged(), editor_->CanDelete());
}

void CatalogueListPanel::RunListMenuPosition(int position) {
  const ListMenuAction action = ActionAt(position);
  if (std::optional<int> command = ListCommandOf(action)) {
    RunListCommandNow(*command);
    return;
  }
  if (action == ListMenuAction::Properties)
    ShowFileProperties();
  else if (action != ListMenuAction::None)
    editor_->RunListAction(action);
}

void CatalogueListPanel::RunListCommandNow(int command) {
  win::ArchiveFileOnDisk archive(s_.programFolder + kArchiveFileName);
  ListCommandContext context{s_.catalogue,  rows_,   s_.display,   s_.settings, s_.boxes, s_.texts,
                             s_.workingSet, archive, s_.processes, *this};
  RunListCommand(context, command);
}

bool CatalogueListPanel::ReloadCatalogue() {
  win::ArchiveFileOnDisk archive(s_.programFolder + kArchiveFileName);
  rows_.LockUpdates(true);
  const bool loaded = LoadCatalogue(s_.catalogue, rows_, archive, s_.processes, s_.display);
  if (loaded) rows_.SetText(0, s_.texts.gui[gui_text::kNewEntryRow]);
  rows_.LockUpdates(false);
  if (!loaded) return false;
  rows_.Select(0);
  CatalogueReplaced();
  rows_.UpdateExtent();
  s_.catalogue.MarkSaved();
  return true;
}

void CatalogueListPanel::ShowFileProperties() {
  const std::string path = editor_->TypedPath();
  win::system_calls::ShowObjectProperties(window_, SHOP_FILEPATH, win::Wide(path).c_str(), nullptr);
  s_.workingSet.Trim();
}

void CatalogueListPanel::OnDragMessage(UINT message, WPARAM, LPARAM lParam) {
  const auto rowAtMouse = [&] {
    return static_cast<std::uint32_t>(SendMessageW(list_.Handle(), LB_ITEMFROMPOINT, 0, lParam));
  };
  switch (message) {
    case WM_LBUTTONDOWN:
      if (drag_.ButtonDown(rowAtMouse())) {
        // The pointer stays over the list until the button is released.
        RECT area{};
        GetWindowRect(list_.Handle(), &area);
        ClipCursor(&area);
      }
      break;
    case WM_MOUSEMOVE: {
      if (!(GetKeyState(VK_LBUTTON) & 0x8000)) break;
      const DragCursor cursor = drag_.MouseMove(list_.Selected(), rowAtMouse(), list_.Count());
      if (cursor != DragCursor::Unchanged) {
        dragCursor_ = cursor == DragCursor::DropAllowed ? dropAllowedCursor_ : dropRefusedCursor_;
        SetCursor(dragCursor_);
      }
      break;
    }
    case WM_LBUTTONUP: {
      ClipCursor(nullptr);
      dragCursor_ = nullptr;
      SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
      if (std::optional<DragDrop> drop = drag_.ButtonUp(list_.Count())) {
        DropContext context{s_.catalogue, rows_, s_.display, s_.settings, s_.boxes, s_.texts, s_.workingSet};
        if (DropEntry(context, *drop, GetKeyState(VK_CONTROL) < 0)) editor_->EntryDropped(drop->target);
      }
      break;
    }
    default: break;
  }
}

void CatalogueListPanel::ListSwitchChanged(SettingId changedSwitch) {
  const bool on = s_.settings.Flag(changedSwitch);
  ListDisplay& display = s_.display;
  const TProgArray& entries = s_.catalogue.entries;
  if (rows_.Count() > 1) {
    // Worked on in a copy and written back in one pass (see ReplaceFrom).
    MemoryRows rows;
    rows.rows = rows_.TextsFrom(0);
    switch (changedSwitch) {
      case SettingId::AutoNumb: Numbering(rows, display, on, 1); break;
      case SettingId::ShowKeys: KeyMarks(rows, entries, on, 1); break;
      case SettingId::ShowStatus:
        // The key texts stay at the rows' ends.
        if (display.ShowKeys) KeyMarks(rows, entries, false, 1);
        StatusMarks(rows, entries, display, on, 1);
        if (display.ShowKeys) KeyMarks(rows, entries, true, 1);
        break;
      default: break;
    }
    const int selected = rows_.Selected();
    rows_.LockUpdates(true);
    rows_.ReplaceFrom(1, rows.TextsFrom(1));
    rows_.Select(selected);
    rows_.UpdateExtent();
    rows_.LockUpdates(false);
  }
  display.AutoNumb = s_.settings.Flag(SettingId::AutoNumb);
  display.ShowStatus = s_.settings.Flag(SettingId::ShowStatus);
  display.ShowKeys = s_.settings.Flag(SettingId::ShowKeys);
  if (changedSwitch == SettingId::ShowStatus) s_.statusTimer.Enable(on);
}

void CatalogueListPanel::ShowDataDamagedError() { s_.boxes.GuardedFixedTextBox(FatalText::DataDamaged, BoxKind::Error); }

// A report's box must keep its button on the screen: as many lines as the
// work area holds in the message font, less the box's frame and button.
// The record as Vista and later take it (with iPaddedBorderWidth).
static_assert(sizeof(NONCLIENTMETRICSW) == 504);

int CatalogueListPanel::ReportLineLimit() const {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  int lineHeight = 16;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) && metrics.lfMessageFont.lfHeight)
    lineHeight = (metrics.lfMessageFont.lfHeight < 0 ? -metrics.lfMessageFont.lfHeight : metrics.lfMessageFont.lfHeight) + 4;
  return ReportLinesForHeight(work.bottom - work.top, lineHeight);
}

// The platform wraps a box's lines at about five eighths of the screen's width.
int CatalogueListPanel::ReportCharsPerLine() const { return GetSystemMetrics(SM_CXSCREEN) * 5 / 8 / 8; }

}  // namespace vantor
