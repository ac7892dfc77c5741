#include "engine/desktop_windows_win.h"

#include <windows.h>

#include <algorithm>

namespace vantor::win {

namespace {

// Not in every SDK's headers.
constexpr DWORD kDwmCloaked = 14;  // DWMWA_CLOAKED

HWND Hwnd(WindowHandle handle) { return reinterpret_cast<HWND>(handle); }
WindowHandle Handle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
  return TRUE;
}

std::vector<HWND> AllTopLevel() {
  std::vector<HWND> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));  // front to back
  return windows;
}

std::uint32_t ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

bool ClassIs(HWND window, const wchar_t* name) {
  wchar_t found[64] = L"";
  return GetClassNameW(window, found, 64) > 0 && lstrcmpW(found, name) == 0;
}

// A packaged app draws into a child of its frame; while the app is minimised
// that window leaves the frame and stands alone, under the frame's title.
std::uint32_t FramedProcess(HWND frame) {
  const wchar_t* const kAppWindow = L"Windows.UI.Core.CoreWindow";
  HWND app = FindWindowExW(frame, nullptr, kAppWindow, nullptr);
  if (!app) {
    wchar_t title[256] = L"";
    if (GetWindowTextW(frame, title, 256) > 0) app = FindWindowExW(nullptr, nullptr, kAppWindow, title);
  }
  return app ? ProcessOf(app) : 0;
}

}  // namespace

TopWindow UserDesktopWindows::Describe(void* window, std::uint32_t processId, void* shell) {
  const HWND hwnd = static_cast<HWND>(window);
  TopWindow described;
  described.handle = Handle(hwnd);
  described.processId = processId;
  described.owner = Handle(GetWindow(hwnd, GW_OWNER));
  described.visible = IsWindowVisible(hwnd) != FALSE;
  described.minimised = IsIconic(hwnd) != FALSE;
  const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
  described.noActivate = (exStyle & WS_EX_NOACTIVATE) != 0;
  described.toolWindow = (exStyle & WS_EX_TOOLWINDOW) != 0;
  described.appWindow = (exStyle & WS_EX_APPWINDOW) != 0;
  described.shell = window == shell;
  described.cloaked = TaskbarShowsUncloaked(described) ? CloakOf(described.handle) : 0;  // DWM is asked last
  return described;
}

// Every window's process is read, the rest only for the program's windows:
// under Wine each read of another process's window is a call to its server.
std::vector<TopWindow> UserDesktopWindows::TopLevelWindows(const std::vector<std::uint32_t>& processIds) {
  std::vector<TopWindow> found;
  const HWND shell = GetShellWindow();
  for (HWND hwnd : AllTopLevel()) {
    const std::uint32_t process = ProcessOf(hwnd);
    if (std::find(processIds.begin(), processIds.end(), process) != processIds.end())
      found.push_back(Describe(hwnd, process, shell));
  }
  return found;
}

std::vector<TopWindow> UserDesktopWindows::TaskbarWindows() {
  std::vector<TopWindow> shown;
  const HWND shell = GetShellWindow();
  for (HWND hwnd : AllTopLevel()) {
    const TopWindow window = Describe(hwnd, ProcessOf(hwnd), shell);
    if (TaskbarShows(window)) shown.push_back(window);
  }
  return shown;
}

std::vector<TopWindow> UserDesktopWindows::AppFrames() {
  std::vector<TopWindow> frames;
  for (HWND hwnd : AllTopLevel())
    if (ClassIs(hwnd, L"ApplicationFrameWindow")) frames.push_back(Describe(hwnd, FramedProcess(hwnd), nullptr));
  return frames;
}

std::vector<WindowHandle> UserDesktopWindows::ForegroundAndOwners() {
  std::vector<WindowHandle> chain;
  for (HWND at = GetForegroundWindow(); at && chain.size() < 16; at = GetWindow(at, GW_OWNER))
    chain.push_back(Handle(at));
  return chain;
}

// dwmapi is loaded on the first question rather than with the program, which
// never needs it otherwise. Without it (or where the attribute is unknown)
// nothing counts as cloaked.
std::uint32_t UserDesktopWindows::CloakOf(WindowHandle window) {
  using GetAttribute = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
  if (!dwmLoaded_) {
    dwmLoaded_ = true;
    if (HMODULE dwm = LoadLibraryW(L"dwmapi.dll"))
      getAttribute_ = reinterpret_cast<void*>(GetProcAddress(dwm, "DwmGetWindowAttribute"));
  }
  if (!getAttribute_) return 0;
  DWORD cloaked = 0;
  const HRESULT read =
      reinterpret_cast<GetAttribute>(getAttribute_)(Hwnd(window), kDwmCloaked, &cloaked, sizeof cloaked);
  return read == S_OK ? cloaked : 0;
}

// The asynchronous calls keep a program that does not answer its messages
// from stopping ours. The right to take the foreground comes from the hook,
// which grants it to us on every fresh key press. A window of a program of
// higher integrity refuses ShowWindowAsync; SwitchToThisWindow, the switch
// Alt+Tab makes, restores it then.
void UserDesktopWindows::BringToFront(WindowHandle window, bool restore) {
  if (restore && !ShowWindowAsync(Hwnd(window), SW_RESTORE)) SwitchToThisWindow(Hwnd(window), TRUE);
  SetForegroundWindow(Hwnd(window));
}

void UserDesktopWindows::Minimise(WindowHandle window) { ShowWindowAsync(Hwnd(window), SW_MINIMIZE); }

}  // namespace vantor::win
