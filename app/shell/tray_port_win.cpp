// The tray icon, the commands' view of the window, and key processing's
// hook and editing lock.
#include "ui/main_window.h"

#include <shellapi.h>

#include "i18n/fixed_texts.h"
#include "shell/shell_commands.h"

namespace vantor {

bool MainWindow::WindowVisible() const { return IsWindowVisible(Handle()) != FALSE; }

void MainWindow::ShowWindowInFront() {
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
}

void MainWindow::SendMinimize() { SendMessageA(Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0); }

void MainWindow::HideWindow() { ShowWindow(Handle(), SW_HIDE); }

int MainWindow::TransparencyBoxNumber() const { return prefs_->TransparencyBoxNumber(); }

void MainWindow::CommitTransparencyBox() { prefs_->CommitTransparencyBox(); }

void MainWindow::SetProcessingMenuItem(const std::string& caption) { trayMenu_.SetCaption(2, caption); }

void MainWindow::SetTrayTip(const std::string& text) { tray_->SetTooltip(text); }

EditorButtons MainWindow::EditorButtonStates() const {
  return {controls_.addButton.Enabled(), controls_.saveButton.Enabled(), controls_.deleteButton.Enabled()};
}

void MainWindow::SetEditingEnabled(bool enabled, const EditorButtons& buttons) {
  MainControls& c = controls_;
  // Every control of the catalogue and the editor; the frames stay as they are.
  for (HWND group : {c.listGroup.Handle(), c.editorGroup.Handle(), c.catalogueGroup.Handle()})
    for (HWND child = GetWindow(group, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      EnableWindow(child, enabled ? TRUE : FALSE);
  c.addButton.Enable(buttons[0]);
  c.saveButton.Enable(buttons[1]);
  c.deleteButton.Enable(buttons[2]);
  if (enabled) {
    const bool sound = c.soundCheck.Enabled() && c.soundCheck.Checked();
    for (win::Control* control : std::initializer_list<win::Control*>{&c.soundBox, &c.browseSoundButton,
                                                                      &c.playSoundButton})
      control->Enable(sound);
  }
}

void MainWindow::SetHook(bool install) { library_.SetHook(install); }

void MainWindow::ShowBalloon(const std::string& text, const std::string& title) {
  tray_->ShowBalloon(text, title, NIIF_USER, 10);
}

void MainWindow::ShowAboutBox() { boxes_.GuardedUtf8Box(AboutTextUtf8(), BoxKind::Notice); }

void MainWindow::ShowTrayMenu() {
  SetForegroundWindow(Handle());
  win::ProcessPendingMessages();
  POINT at{};
  GetCursorPos(&at);
  const int chosen = trayMenu_.Track(Handle(), at);
  if (chosen >= 0) shell_->ExecuteCommand(chosen);
}

void MainWindow::RequestClose() { PostMessageA(Handle(), WM_CLOSE, 0, 0); }

void MainWindow::OnTrayMessage(LPARAM mouseMessage) {
  TrayMouse event = TrayMouse::Other;
  switch (static_cast<UINT>(mouseMessage)) {
    case WM_LBUTTONDBLCLK: event = TrayMouse::LeftDoubleClick; break;
    case WM_RBUTTONUP: event = TrayMouse::RightUp; break;
    case WM_MBUTTONUP: event = TrayMouse::MiddleUp; break;
    default: break;
  }
  shell_->OnTrayMouse(event, boxes_.ModalFree());
}

}  // namespace vantor
