#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/desktop_windows_win.h"

namespace vantor::win {
namespace {

using namespace std::chrono_literals;

// Handles this thread's window messages until `done` holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 3s) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

WindowHandle Handle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

// Windows of this test program, which stands in for the entry's program.
struct OwnWindows : ::testing::Test {
  ~OwnWindows() override {
    for (auto window = created.rbegin(); window != created.rend(); ++window) DestroyWindow(*window);
  }
  HWND Create(const char* title, DWORD exStyle = 0, HWND owner = nullptr, DWORD visible = WS_VISIBLE) {
    HWND window = CreateWindowExA(exStyle, "STATIC", title, WS_OVERLAPPEDWINDOW | visible, 100, 100, 200, 120, owner,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    created.push_back(window);
    return window;
  }
  bool MakeForeground(HWND window) {
    return SetForegroundWindow(window) && PumpUntil([&] { return GetForegroundWindow() == window; });
  }
  std::vector<WindowHandle> Found() {
    std::vector<WindowHandle> handles;
    for (const ProgramWindow& window : ProgramWindows(desktop, ids)) handles.push_back(window.handle);
    return handles;
  }
  void Press() { EXPECT_TRUE(BringProgramToFront(ids, desktop, round)); }

  UserDesktopWindows desktop;
  FrontRound round;
  std::vector<std::uint32_t> ids{static_cast<std::uint32_t>(GetCurrentProcessId())};
  std::vector<HWND> created;
};

TEST_F(OwnWindows, ChoosesTheWindowsTheTaskbarShowsAndCyclesThem) {
  HWND first = Create("first");
  HWND second = Create("second");
  Create("owned", 0, first);
  HWND ownedWithButton = Create("owned with button", WS_EX_APPWINDOW, first);
  Create("tool", WS_EX_TOOLWINDOW);
  Create("no activate", WS_EX_NOACTIVATE);
  Create("hidden", 0, nullptr, 0);
  HWND inTray = Create("in the tray");
  ShowWindow(inTray, SW_MINIMIZE);
  ShowWindow(inTray, SW_HIDE);
  SetWindowPos(second, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetWindowPos(first, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ASSERT_TRUE(MakeForeground(first));
  // An owned window lies above its owner.
  EXPECT_EQ(Found(), (std::vector<WindowHandle>{Handle(ownedWithButton), Handle(first), Handle(second)}));

  Press();
  EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == second; }));
  Press();
  EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == ownedWithButton; }));
  Press();
  EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == first; }));
  EXPECT_FALSE(IsWindowVisible(inTray));  // never shown behind the program's back
}

TEST_F(OwnWindows, OnlyWindowIsMinimisedAndRestored) {
  HWND only = Create("only");
  ASSERT_TRUE(MakeForeground(only));
  Press();
  EXPECT_TRUE(PumpUntil([&] { return IsIconic(only) != FALSE; }));
  EXPECT_EQ(Found(), std::vector<WindowHandle>{Handle(only)});  // minimised, still its window
  Press();
  EXPECT_TRUE(PumpUntil([&] { return !IsIconic(only) && GetForegroundWindow() == only; }));
}

// With the program's dialog in front, the press acts on the window that owns it.
TEST_F(OwnWindows, DialogInFrontMinimisesItsOwner) {
  HWND main = Create("main");
  HWND dialog = Create("dialog", WS_EX_DLGMODALFRAME, main);
  ASSERT_TRUE(MakeForeground(dialog));
  EXPECT_EQ(desktop.ForegroundAndOwners(), (std::vector<WindowHandle>{Handle(dialog), Handle(main)}));
  Press();
  EXPECT_TRUE(PumpUntil([&] { return IsIconic(main) != FALSE; }));
}

// A window the compositor cloaks keeps WS_VISIBLE but has no taskbar button.
TEST_F(OwnWindows, CloakedWindowDoesNotCount) {
  HWND shown = Create("shown");
  HWND cloaked = Create("cloaked");
  using SetAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
  using GetAttribute = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
  HMODULE dwm = LoadLibraryA("dwmapi.dll");
  ASSERT_NE(dwm, nullptr);
  auto set = reinterpret_cast<SetAttribute>(reinterpret_cast<void*>(GetProcAddress(dwm, "DwmSetWindowAttribute")));
  auto get = reinterpret_cast<GetAttribute>(reinterpret_cast<void*>(GetProcAddress(dwm, "DwmGetWindowAttribute")));
  const BOOL cloak = TRUE;
  DWORD cloakedBy = 0;
  if (!set || !get || set(cloaked, 13 /* DWMWA_CLOAK */, &cloak, sizeof cloak) != S_OK ||
      get(cloaked, 14 /* DWMWA_CLOAKED */, &cloakedBy, sizeof cloakedBy) != S_OK || cloakedBy == 0)
    GTEST_SKIP() << "this platform does not cloak windows (Wine)";
  EXPECT_TRUE(IsWindowVisible(cloaked));
  EXPECT_EQ(Found(), std::vector<WindowHandle>{Handle(shown)});
  // Cloaked by its own program, not by the shell: not on another desktop.
  for (const TopWindow& window : desktop.TopLevelWindows(ids))
    if (window.handle == Handle(cloaked)) {
      EXPECT_EQ(window.cloaked, kCloakedByApp);
    }
}

TEST_F(OwnWindows, ProgramWithNoWindowShownHasNothingToBring) {
  Create("hidden", 0, nullptr, 0);
  EXPECT_FALSE(BringProgramToFront(ids, desktop, round));
}

// Frames of packaged apps, imitated with windows of the frame's and the app
// window's classes: the app's window inside the frame, or while minimised
// outside it under the frame's title.
TEST_F(OwnWindows, FramesLeadToTheAppsProcess) {
  WNDCLASSW frameClass{};
  frameClass.lpfnWndProc = DefWindowProcW;
  frameClass.hInstance = GetModuleHandleW(nullptr);
  frameClass.lpszClassName = L"ApplicationFrameWindow";
  WNDCLASSW appClass = frameClass;
  appClass.lpszClassName = L"Windows.UI.Core.CoreWindow";
  ASSERT_TRUE(RegisterClassW(&frameClass) && RegisterClassW(&appClass));
  auto make = [&](const wchar_t* className, const wchar_t* title, DWORD style, HWND parent) {
    HWND window = CreateWindowExW(0, className, title, style, 0, 0, 100, 100, parent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!parent) created.push_back(window);
    return window;
  };
  HWND framing = make(L"ApplicationFrameWindow", L"App one", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
  make(L"Windows.UI.Core.CoreWindow", L"App one", WS_CHILD | WS_VISIBLE, framing);
  HWND minimised = make(L"ApplicationFrameWindow", L"App two", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
  make(L"Windows.UI.Core.CoreWindow", L"App two", WS_OVERLAPPED, nullptr);
  HWND empty = make(L"ApplicationFrameWindow", L"Closed app", WS_OVERLAPPEDWINDOW, nullptr);

  std::vector<std::pair<WindowHandle, std::uint32_t>> frames;
  for (const TopWindow& frame : desktop.AppFrames()) frames.emplace_back(frame.handle, frame.processId);
  std::sort(frames.begin(), frames.end());
  std::vector<std::pair<WindowHandle, std::uint32_t>> expected{
      {Handle(framing), ids[0]}, {Handle(minimised), ids[0]}, {Handle(empty), 0}};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(frames, expected);
  for (HWND window : created) DestroyWindow(window);
  created.clear();
  UnregisterClassW(L"ApplicationFrameWindow", GetModuleHandleW(nullptr));
  UnregisterClassW(L"Windows.UI.Core.CoreWindow", GetModuleHandleW(nullptr));
}

}  // namespace
}  // namespace vantor::win
