#include <gtest/gtest.h>

#include "engine/front_program_win.h"

namespace vantor {
namespace {

// A window of our own in front names our own program; a desktop without one
// in front, or a window whose process is gone, names nothing.
TEST(ForegroundProgramWin, NamesTheProgramOfTheWindowInFront) {
  HWND window = CreateWindowExW(0, L"STATIC", L"front program test", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  SetForegroundWindow(window);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  if (GetForegroundWindow() == window) {
    win::ForegroundProgram front;
    EXPECT_EQ(front.FileName(), "win_tests.exe");
  }
  EXPECT_EQ(win::ProgramOfWindow(window), "win_tests.exe");
  DestroyWindow(window);
  EXPECT_EQ(win::ProgramOfWindow(window), "");
}

}  // namespace
}  // namespace vantor
