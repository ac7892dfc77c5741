/*
 * Backs the tray's commands with the window, the tray icon and the popup menu. ShellCommands calls
 * back through the ShellPort methods here, and OnTrayMessage turns the icon's mouse messages into
 * TrayMouse events for it. Create must run before anything that uses the icon, since tray_ is null
 * until then.
 */
#include "shell/tray_panel_win.h"

#include <shellapi.h>

#include "i18n/fixed_texts.h"

namespace vantor {

namespace {

using Item = win::PopupMenu::Item;
using Kind = win::PopupMenu::Kind;

std::vector<Item> TrayMenuItems() {
  // Every position starts as a top-level separator (parent -1), and only the named positions
  // become items, so a command's number is also its menu position.
  std::vector<Item> items(kTrayMenuPositions, Item{Kind::Separator, "", -1, true});
  for (int command : {kTrayShow, kTrayStartStop, kTrayStatistics, kTrayExit}) items[command].kind = Kind::Item;
  items[kTrayHelpMenu].kind = Kind::Submenu;
  // Help and About are items under the help submenu.
  for (int command : {kTrayHelp, kTrayAbout}) items[command] = {Kind::Item, "", kTrayHelpMenu, true};
  return items;
}

}  // namespace

TrayPanel::TrayPanel(const TrayServices& services)
    : s_(services),
      menu_(TrayMenuItems(), 0),
      commands_(*this, services.boxes, services.texts, services.options, services.processes, services.entries,
                services.workingSet) {}

void TrayPanel::Create(UINT callbackMessage) {
  tray_ = std::make_unique<win::TrayIcon>(s_.window.Handle(), callbackMessage);
}

void TrayPanel::SendMinimize() { SendMessageW(s_.window.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0); }

void TrayPanel::HideWindow() { ShowWindow(s_.window.Handle(), SW_HIDE); }

void TrayPanel::ShowBalloon(const std::string& text, const std::string& title) {
  tray_->ShowBalloon(text, title, NIIF_USER, 10);
}

void TrayPanel::ShowAboutBox() { s_.boxes.GuardedUtf8Box(AboutTextUtf8(), BoxKind::Notice); }

void TrayPanel::ShowTrayMenu() {
  const HWND window = s_.window.Handle();
  // The window is brought to the foreground and pending messages are handled before the menu is
  // tracked.
  SetForegroundWindow(window);
  win::ProcessPendingMessages();
  POINT at{};
  GetCursorPos(&at);
  const int chosen = menu_.Track(window, at);
  // A negative result means nothing was chosen.
  if (chosen >= 0) commands_.ExecuteCommand(chosen);
}

void TrayPanel::RequestClose() { PostMessageW(s_.window.Handle(), WM_CLOSE, 0, 0); }

void TrayPanel::OnTrayMessage(LPARAM mouseMessage) {
  TrayMouse event = TrayMouse::Other;
  switch (static_cast<UINT>(mouseMessage)) {
    case WM_LBUTTONDBLCLK: event = TrayMouse::LeftDoubleClick; break;
    case WM_RBUTTONUP: event = TrayMouse::RightUp; break;
    case WM_MBUTTONUP: event = TrayMouse::MiddleUp; break;
    default: break;
  }
  // Mouse messages other than these three arrive as Other, together with whether any box is open.
  commands_.OnTrayMouse(event, s_.boxes.ModalFree());
}

}  // namespace vantor
