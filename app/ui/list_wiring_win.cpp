// The catalogue list's events: its menu and function keys, the right click,
// the double click, dragging entries, and the six list commands. Also the
// window's edge snapping, which like dragging is a mouse behaviour of the window.
#include "ui/main_window.h"

#include <shlobj.h>
#include <windowsx.h>

#include "catalogue/archive_file_win.h"
#include "catalogue/duplicates.h"
#include "catalogue/memory_rows.h"
#include "catalogue/row_parts.h"
#include "ui/list_events.h"
#include "ui/shift_state_win.h"
#include "ui/window_snap.h"
#include "win/system_calls.h"
#include "base/wide_text.h"

namespace vantor {

void MainWindow::WireList() {
  dropAllowedCursor_ = LoadCursor(nullptr, IDC_SIZEALL);
  dropRefusedCursor_ = LoadCursor(nullptr, IDC_NO);
  controls_.entryList.onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
    return OnListMessage(message, wParam, lParam);
  };
  controls_.entryList.onDoubleClick = [this] {
    RunListMenuPosition(PositionOf(DoubleClickAction(GetKeyState(VK_MENU) < 0)));
  };
}

bool MainWindow::OnListMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  win::ListBox& list = controls_.entryList;
  switch (message) {
    case WM_RBUTTONUP: {
      list.Focus();
      const auto hit = static_cast<std::uint32_t>(SendMessageA(list.Handle(), LB_ITEMFROMPOINT, 0, lParam));
      list.Select(RowAtRightRelease(hit, list.Count()));
      editor_->LoadEditorFromSelection();
      break;  // the list goes on to ask for its context menu
    }
    case WM_CONTEXTMENU: {
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (at.x == -1 && at.y == -1) GetCursorPos(&at);  // from the keyboard
      const ListMenuVisibility visible = ListMenuVisibleNow();
      for (int position = 0; position < kListMenuPositions; ++position)
        listMenu_.SetVisible(position, visible[static_cast<std::size_t>(position)]);
      const int chosen = listMenu_.Track(Handle(), at);
      if (chosen >= 0) RunListMenuPosition(chosen);
      return true;
    }
    case WM_KEYDOWN:
      if (std::optional<int> position =
              FunctionKeyPosition(static_cast<int>(wParam), ShiftStateNow(), ListMenuVisibleNow())) {
        RunListMenuPosition(*position);
        return true;
      }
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
  if (prefs_->DragDropChecked()) OnDragMessage(message, wParam, lParam);
  return false;
}

ListMenuVisibility MainWindow::ListMenuVisibleNow() const {
  return ListMenuVisible(rows_->Count() > 1, catalogue_.ListChanged(), controls_.deleteButton.Enabled());
}

void MainWindow::RunListMenuPosition(int position) {
  const ListMenuAction action = ActionAt(position);
  if (std::optional<int> command = ListCommandOf(action)) {
    RunListCommandNow(*command);
    return;
  }
  switch (action) {
    case ListMenuAction::TestRun: editor_->TestRun(); break;
    case ListMenuAction::Properties: ShowFileProperties(); break;
    case ListMenuAction::Rename: editor_->Rename(); break;
    case ListMenuAction::Delete:
      if (controls_.deleteButton.Enabled()) editor_->DeleteSelectedEntry();
      break;
    default: break;
  }
}

void MainWindow::RunListCommandNow(int command) {
  win::ArchiveFileOnDisk archive(programFolder_ + kArchiveFileName);
  ListCommandContext context{catalogue_, *rows_, display_, settingsView_, boxes_,      texts_,
                             workingSet_, archive, processes_, *this};
  RunListCommand(context, command);
}

void MainWindow::ShowFileProperties() {
  // The text exactly as typed, so that a path not yet stored works too.
  const std::string path = controls_.pathBox.Text();
  win::system_calls::ShowObjectProperties(Handle(), SHOP_FILEPATH, win::WideFromAnsi(path).c_str(), nullptr);
  TrimWorkingSet();
}

void MainWindow::OnDragMessage(UINT message, WPARAM, LPARAM lParam) {
  win::ListBox& list = controls_.entryList;
  const auto rowAtMouse = [&] {
    return static_cast<std::uint32_t>(SendMessageA(list.Handle(), LB_ITEMFROMPOINT, 0, lParam));
  };
  switch (message) {
    case WM_LBUTTONDOWN:
      if (drag_.ButtonDown(rowAtMouse())) {
        // The pointer stays over the list until the button is released.
        RECT area{};
        GetWindowRect(list.Handle(), &area);
        ClipCursor(&area);
      }
      break;
    case WM_MOUSEMOVE: {
      if (!(GetKeyState(VK_LBUTTON) & 0x8000)) break;
      const DragCursor cursor = drag_.MouseMove(list.Selected(), rowAtMouse(), list.Count());
      if (cursor != DragCursor::Unchanged) {
        dragCursor_ = cursor == DragCursor::DropAllowed ? dropAllowedCursor_ : dropRefusedCursor_;
        SetCursor(dragCursor_);
      }
      break;
    }
    case WM_LBUTTONUP: {
      ClipCursor(nullptr);
      dragCursor_ = nullptr;
      SetCursor(LoadCursor(nullptr, IDC_HAND));
      if (std::optional<DragDrop> drop = drag_.ButtonUp(list.Count())) {
        DropContext context{catalogue_, *rows_, display_, settingsView_, boxes_, texts_, workingSet_};
        if (DropEntry(context, *drop, GetKeyState(VK_CONTROL) < 0)) {
          editor_->EntryShownAtRow(drop->target);
          editor_->UpdateAddButton();
        }
      }
      break;
    }
    default: break;
  }
}

void MainWindow::ListSwitchChanged(SettingId changedSwitch) {
  const bool on = settings_.Flag(changedSwitch);
  if (rows_->Count() > 1) {
    // Worked on in a copy and written back in one pass (see ReplaceFrom).
    MemoryRows rows;
    rows.rows = rows_->TextsFrom(0);
    switch (changedSwitch) {
      case SettingId::AutoNumb: Numbering(rows, display_, on, 1); break;
      case SettingId::ShowKeys: KeyMarks(rows, catalogue_.entries, on, 1); break;
      case SettingId::ShowStatus:
        // The key texts stay at the rows' ends.
        if (display_.ShowKeys) KeyMarks(rows, catalogue_.entries, false, 1);
        StatusMarks(rows, catalogue_.entries, display_, on, 1);
        if (display_.ShowKeys) KeyMarks(rows, catalogue_.entries, true, 1);
        break;
      default: break;
    }
    const int selected = rows_->Selected();
    rows_->LockUpdates(true);
    rows_->ReplaceFrom(1, rows.TextsFrom(1));
    rows_->Select(selected);
    rows_->UpdateExtent();
    rows_->LockUpdates(false);
  }
  display_.AutoNumb = settings_.Flag(SettingId::AutoNumb);
  display_.ShowStatus = settings_.Flag(SettingId::ShowStatus);
  display_.ShowKeys = settings_.Flag(SettingId::ShowKeys);
  if (changedSwitch == SettingId::ShowStatus) EnableStatusTimer(on);
}

void MainWindow::CatalogueReplaced() { editor_->CatalogueReplaced(); }

void MainWindow::ShowDataDamagedError() { boxes_.GuardedFixedTextBox(FatalText::DataDamaged, BoxKind::Error); }

// A report's box must keep its button on the screen: as many lines as the
// work area holds in the message font, less the box's frame and button.
int MainWindow::ReportLineLimit() const {
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof(metrics);
  int lineHeight = 16;
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) && metrics.lfMessageFont.lfHeight)
    lineHeight = (metrics.lfMessageFont.lfHeight < 0 ? -metrics.lfMessageFont.lfHeight : metrics.lfMessageFont.lfHeight) + 4;
  return ReportLinesForHeight(work.bottom - work.top, lineHeight);
}

// The platform wraps a box's lines at about five eighths of the screen's width.
int MainWindow::ReportCharsPerLine() const { return GetSystemMetrics(SM_CXSCREEN) * 5 / 8 / 8; }

void MainWindow::SnapWindow(WINDOWPOS& position) {
  if (position.flags & SWP_NOMOVE) return;
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  int width = position.cx, height = position.cy;
  if (position.flags & SWP_NOSIZE) {
    RECT frame{};
    GetWindowRect(Handle(), &frame);
    width = frame.right - frame.left;
    height = frame.bottom - frame.top;
  }
  SnapToWorkArea({work.left, work.top, work.right, work.bottom}, settings_.Number(SettingId::SizeSnap), width, height,
                 position.x, position.y);
}

}  // namespace vantor
