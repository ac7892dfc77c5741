#include "ui/main_window.h"

#include "catalogue/row_parts.h"
#include "i18n/fixed_texts.h"
#include "ui/shift_state_win.h"
#include "ui/window_shortcuts.h"
#include "win/dpi_win.h"

namespace vantor {

namespace {

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;

// The outer size of a window whose client area is the 96-DPI layout scaled to `dpi`.
SIZE FrameSize(int clientWidth96, int clientHeight96, int dpi) {
  RECT frame{0, 0, win::Scaled(clientWidth96, dpi), win::Scaled(clientHeight96, dpi)};
  AdjustWindowRectEx(&frame, kMainStyle, FALSE, 0);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

// Messages of our own, beside the hook's registered key-event message.
enum : UINT {
  kTrayMessage = WM_APP + 1,
  kStatusResultMessage = WM_APP + 2,
  // A window shortcut, run once its key-down has reached the focused control.
  kShortcutMessage = WM_APP + 4,
};

using Item = win::PopupMenu::Item;
using Kind = win::PopupMenu::Kind;

std::vector<Item> TrayMenuItems() {
  std::vector<Item> items(kTrayMenuPositions, Item{Kind::Separator, "", -1, true});
  for (int command : {kTrayShow, kTrayStartStop, kTrayStatistics, kTrayExit}) items[command].kind = Kind::Item;
  items[kTrayHelpMenu].kind = Kind::Submenu;
  for (int command : {kTrayHelp, kTrayAbout}) items[command] = {Kind::Item, "", kTrayHelpMenu, true};
  return items;
}

std::vector<Item> ListMenuItems() {
  std::vector<Item> items(kListMenuPositions);
  for (int position = 0; position < kListMenuPositions; ++position)
    if (IsListMenuSeparator(position)) items[static_cast<std::size_t>(position)].kind = Kind::Separator;
  return items;
}

}  // namespace

MainWindow::MainWindow(win::HookChannel& channel, win::HookLibrary& library, const MakeWindowCommands& makeCommands,
                       const MakePreferences& makePreferences)
    : channel_(channel),
      library_(library),
      trayMenu_(TrayMenuItems(), 0),
      listMenu_(ListMenuItems()),
      keyBoxMenu_({{Kind::Item, "", -1, false}}),
      shell_(makeCommands({*this, boxes_, texts_, settings_, processes_, catalogue_.entries, workingSet_})),
      prefs_(makePreferences({settings_, boxes_, texts_, workingSet_, programFolder_, *this})) {}

MainWindow::~MainWindow() {
  if (statusWorker_) statusWorker_->Stop();
  Destroy();
  if (font_) DeleteObject(font_);
}

bool MainWindow::Create() {
  frame_ = FrameSize(kClientWidth, kClientHeight, win::WindowDpi(nullptr));
  if (!win::Window::Create("QX_MainWindow", kProgramTitle, kMainStyle, 0, 147, 146, frame_.cx, frame_.cy, nullptr))
    return false;
  // The window's monitor may have another DPI than the system's.
  const int dpi = win::WindowDpi(Handle());
  frame_ = FrameSize(kClientWidth, kClientHeight, dpi);
  // Centred on the screen's work area.
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  SetWindowPos(Handle(), nullptr, work.left + (work.right - work.left - frame_.cx) / 2,
               work.top + (work.bottom - work.top - frame_.cy) / 2, frame_.cx, frame_.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);

  font_ = win::CreateUiFont(dpi);
  int id = 100;  // control identifiers, for the dialog manager and tests
  if (!controls_.Create(Handle(), font_, id)) return false;
  if (!prefs_->Create({Handle(), controls_.programOptionsGroup.Handle(), controls_.listOptionsGroup.Handle(),
                       controls_.addPositionGroup.Handle()},
                      id, font_))
    return false;
  rows_ = std::make_unique<ListBoxRows>(controls_.entryList);
  tray_ = std::make_unique<win::TrayIcon>(Handle(), kTrayMessage);
  statusTimer_.SetOwner(Handle());
  boxes_.SetOwner(Handle());
  boxes_.SetFatalHooks({[this] { catalogue_.ClearCatalogue(); }, [this] { tray_->Deactivate(); }});
  statusWorker_ = std::make_unique<StatusWorker>(statusProcesses_, [window = Handle()] {
    PostMessageA(window, kStatusResultMessage, 0, 0);
  });
  chooser_.SetOwner(Handle());
  editor_ = std::make_unique<EntryEditor>(EditorContext{editorFields_, catalogue_, *rows_, display_, settingsView_,
                                                        boxes_, texts_, template_, processes_, launcher_, sound_,
                                                        chooser_, workingSet_});
  WireEditor();
  WireList();
  return true;
}

void MainWindow::PreviewKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return;
  if (!IsChild(Handle(), message.hwnd) && message.hwnd != Handle()) return;
  if (controls_.keyBox.HasFocus()) return;  // the key box captures keys instead
  // The modifiers are read now, as the key was pressed; the flow runs later,
  // after the control has had the key with them held: a question box's
  // message loop would otherwise let Ctrl go first and turn Ctrl+S into an "s".
  const WindowShortcut shortcut = ShortcutFor(ShiftStateNow(), static_cast<int>(message.wParam));
  if (shortcut != WindowShortcut::None) PostMessageA(Handle(), kShortcutMessage, static_cast<WPARAM>(shortcut), 0);
}

void MainWindow::RunShortcut(WindowShortcut shortcut) {
  const int command = TrayCommandOf(shortcut);
  if (command >= 0) {
    shell_->ExecuteCommand(command);
    return;
  }
  // Add, Save and Delete act only while their button is enabled; their
  // flows come with the entry editor.
  switch (shortcut) {
    case WindowShortcut::Add:
      if (controls_.addButton.Enabled() && controls_.addButton.onClick) controls_.addButton.onClick();
      break;
    case WindowShortcut::Save:
      if (controls_.saveButton.Enabled() && controls_.saveButton.onClick) controls_.saveButton.onClick();
      break;
    case WindowShortcut::Delete:
      if (controls_.deleteButton.Enabled() && controls_.deleteButton.onClick) controls_.deleteButton.onClick();
      break;
    default: break;
  }
}

void MainWindow::OnKeyEvent(WPARAM wParam, LPARAM lParam) {
  DispatchView view;
  view.notProcKeys = OptionOn(SettingId::NotProcKeys);
  view.windowVisible = IsWindowVisible(Handle()) != FALSE;
  HandleKeyEvent(catalogue_.entries, win::KeyEventOf(wParam, lParam), view, dispatch_);
}

void MainWindow::OnStatusTick() {
  RequestStatusPass(catalogue_.entries, catalogue_.Generation(), *statusWorker_);
}

void MainWindow::OnStatusResult() {
  if (std::optional<StatusResult> result = statusWorker_->TakeResult())
    ApplyStatusResult(*result, catalogue_.Generation(), *rows_, catalogue_.entries, display_);
}

void MainWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  const HFONT font = win::CreateUiFont(dpi);
  frame_ = {suggested.right - suggested.left, suggested.bottom - suggested.top};
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, frame_.cx, frame_.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  win::Control::PlaceAllAnew(Handle(), dpi, font);
  if (font_) DeleteObject(font_);
  font_ = font;
}

// Controls' notifications; menus are tracked with TPM_RETURNCMD and the dialog
// manager's IDOK/IDCANCEL (lParam 0) mean nothing here.
void MainWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam) win::Control::RouteCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == channel_.KeyEventMessage() && message != 0) {
    OnKeyEvent(wParam, lParam);
    return 0;
  }
  if (message == win::TrayIcon::TaskbarCreatedMessage()) {
    tray_->Readd();
    return 0;
  }
  switch (message) {
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    case WM_CTLCOLORSTATIC:
      // Labels and check boxes on the window's own face colour.
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case kTrayMessage: OnTrayMessage(lParam); return 0;
    case kStatusResultMessage: OnStatusResult(); return 0;
    case kShortcutMessage: RunShortcut(static_cast<WindowShortcut>(wParam)); return 0;
    case kPriorityChosenMessage: prefs_->OnProgramPriorityChosen(); return 0;
    case WM_TIMER:
      if (wParam == statusTimer_.Id()) OnStatusTick();
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        shell_->OnMinimize();
        return 0;
      }
      break;
    case WM_WINDOWPOSCHANGING:
      if (prefs_->Snap()) SnapWindow(*reinterpret_cast<WINDOWPOS*>(lParam));
      break;
    case WM_INITMENUPOPUP:
      if (HIWORD(lParam)) EnableMenuItem(GetSystemMenu(Handle(), FALSE), SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
      break;
    case WM_DPICHANGED: OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_GETMINMAXINFO: {
      if (!frame_.cx) break;
      // Neither smaller nor larger than its DPI makes it, even beyond the screen.
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = limits->ptMaxTrackSize = limits->ptMaxSize = {frame_.cx, frame_.cy};
      return 0;
    }
    case WM_CLOSE:
      if (OnCloseRequest()) {
        SaveOnExit();
        DestroyWindow(Handle());
      }
      return 0;
    case WM_QUERYENDSESSION: return OnCloseRequest() ? TRUE : FALSE;
    case WM_ENDSESSION: OnEndSession(wParam != 0, lParam); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    default: break;
  }
  return win::Window::HandleMessage(message, wParam, lParam);
}

}  // namespace vantor
