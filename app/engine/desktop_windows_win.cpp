#include "engine/desktop_windows_win.h"

#include <windows.h>

namespace vantor::win {

namespace {

HWND Hwnd(WindowHandle handle) { return reinterpret_cast<HWND>(handle); }

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM list) {
  TopWindow window;
  window.handle = reinterpret_cast<WindowHandle>(hwnd);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  window.processId = process;
  window.visible = IsWindowVisible(hwnd) != FALSE;
  window.minimised = IsIconic(hwnd) != FALSE;
  window.owned = GetWindow(hwnd, GW_OWNER) != nullptr;
  window.toolWindow = (GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
  reinterpret_cast<std::vector<TopWindow>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<TopWindow> UserDesktopWindows::TopLevelWindows() {
  std::vector<TopWindow> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));  // front to back
  return windows;
}

// The limited query right is granted for processes of higher integrity too,
// so an elevated program's windows are found as well.
std::string UserDesktopWindows::ProcessImage(std::uint32_t processId) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return "";
  char path[MAX_PATH * 2] = "";
  DWORD length = sizeof(path);
  const BOOL read = QueryFullProcessImageNameA(process, 0, path, &length);
  CloseHandle(process);
  return read ? std::string(path, length) : "";
}

WindowHandle UserDesktopWindows::Foreground() { return reinterpret_cast<WindowHandle>(GetForegroundWindow()); }

// The asynchronous calls keep a program that does not answer its messages
// from stopping ours. The right to take the foreground comes from the hook,
// which grants it to us on every fresh key press.
bool UserDesktopWindows::BringToFront(WindowHandle window, bool restore) {
  if (restore) ShowWindowAsync(Hwnd(window), SW_RESTORE);
  return SetForegroundWindow(Hwnd(window)) != FALSE;
}

void UserDesktopWindows::Minimise(WindowHandle window) { ShowWindowAsync(Hwnd(window), SW_MINIMIZE); }

void UserDesktopWindows::PlaceBehind(WindowHandle window, WindowHandle after) {
  SetWindowPos(Hwnd(window), Hwnd(after), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_ASYNCWINDOWPOS);
}

}  // namespace vantor::win
