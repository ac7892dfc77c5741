#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/desktop_windows_win.h"
#include "engine/process_names.h"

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
  OwnWindows() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    fileName = FileNamePart(path);
  }
  ~OwnWindows() override {
    for (HWND window : created) DestroyWindow(window);
  }
  HWND Create(const char* title, DWORD exStyle = 0, HWND owner = nullptr, DWORD visible = WS_VISIBLE) {
    HWND window = CreateWindowExA(exStyle, "STATIC", title, WS_OVERLAPPEDWINDOW | visible, 100, 100, 200, 120, owner,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    created.push_back(window);
    return window;
  }
  std::vector<WindowHandle> Found() {
    std::vector<WindowHandle> handles;
    for (const ProgramWindow& window : ProgramWindows(desktop, fileName)) handles.push_back(window.handle);
    return handles;
  }
  void Press() { BringProgramToFront(fileName, desktop); }

  UserDesktopWindows desktop;
  std::string fileName;
  std::vector<HWND> created;
};

TEST_F(OwnWindows, ChoosesMainWindowsAndCyclesThem) {
  HWND first = Create("first");
  HWND second = Create("second");
  Create("owned", 0, first);
  Create("tool", WS_EX_TOOLWINDOW);
  Create("hidden", 0, nullptr, 0);
  SetWindowPos(first, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ASSERT_TRUE(SetForegroundWindow(first));
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == first; }));
  const std::vector<WindowHandle> found = Found();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], Handle(first));  // front to back
  EXPECT_EQ(found[1], Handle(second));

  Press();
  EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == second; }));
  Press();
  EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == first; }));
}

TEST_F(OwnWindows, OnlyWindowIsMinimisedAndRestored) {
  HWND only = Create("only");
  ASSERT_TRUE(SetForegroundWindow(only));
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == only; }));
  Press();
  EXPECT_TRUE(PumpUntil([&] { return IsIconic(only) != FALSE; }));
  EXPECT_EQ(Found(), std::vector<WindowHandle>{Handle(only)});  // minimised, still its window
  Press();
  EXPECT_TRUE(PumpUntil([&] { return !IsIconic(only) && GetForegroundWindow() == only; }));
}

}  // namespace
}  // namespace vantor::win
