#include "ui/main_window.h"

#include "catalogue/row_parts.h"
#include "i18n/fixed_texts.h"
#include "ui/shift_state_win.h"
#include "ui/window_shortcuts.h"

namespace vantor {

namespace {

// Messages of our own, beside the hook's registered key-event message.
enum : UINT {
  kTrayMessage = WM_APP + 1,
  kStatusResultMessage = WM_APP + 2,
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
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  if (!win::Window::Create("QX_MainWindow", kProgramTitle, style, 0, 147, 146, frame.right - frame.left,
                           frame.bottom - frame.top, nullptr))
    return false;
  // Centred on the screen's work area.
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  SetWindowPos(Handle(), nullptr, work.left + (work.right - work.left - width) / 2,
               work.top + (work.bottom - work.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  font_ = CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Tahoma");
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
  RunShortcut(static_cast<int>(message.wParam));
}

void MainWindow::RunShortcut(int key) {
  const WindowShortcut shortcut = ShortcutFor(ShiftStateNow(), key);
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
    case WM_GETMINMAXINFO: {
      // Neither smaller nor larger than it is.
      RECT frame{};
      if (GetWindowRect(Handle(), &frame) && frame.right > frame.left) {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        const POINT size{frame.right - frame.left, frame.bottom - frame.top};
        limits->ptMinTrackSize = limits->ptMaxTrackSize = limits->ptMaxSize = size;
      }
      return 0;
    }
    case WM_CLOSE:
      if (OnCloseRequest()) {
        SaveOnExit();
        DestroyWindow(Handle());
      }
      return 0;
    case WM_QUERYENDSESSION: return OnCloseRequest() ? TRUE : FALSE;
    case WM_ENDSESSION:
      // The platform ends the program after this message without destroying
      // the window: save now, or the changes are lost.
      if (wParam) SaveOnExit();
      return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    default: break;
  }
  return win::Window::HandleMessage(message, wParam, lParam);
}

}  // namespace vantor
