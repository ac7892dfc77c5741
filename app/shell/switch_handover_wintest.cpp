#include <gtest/gtest.h>

#include <thread>

#include "shell/switch_handover_win.h"

namespace vantor {
namespace {

// Answers a checked switch as the running copy does: /run with the
// position past a one-entry list, everything else done.
LRESULT CALLBACK AnsweringProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SwitchRequest request;
  if (message == WM_COPYDATA && win::ReceivedSwitch(lParam, request)) {
    if (request.which == CommandSwitch::Run && request.argument > 1)
      return EncodeAnswer({kBadSwitch, SwitchReason::NoSuchEntry});
    return EncodeAnswer({});
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakeWindow(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = className;
  RegisterClassW(&windowClass);
  return CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
}

TEST(SwitchHandover, TheAnswerComesBackAsTheMessagesResult) {
  const HWND window = MakeWindow(L"SwitchAnswering", AnsweringProc);
  ASSERT_NE(window, nullptr);
  const SwitchAnswer done = win::HandOver(window, {CommandSwitch::Run, 1});
  EXPECT_EQ(done.exitCode, kSwitchDone);
  const SwitchAnswer bad = win::HandOver(window, {CommandSwitch::Run, 2});
  EXPECT_EQ(bad.exitCode, kBadSwitch);
  EXPECT_EQ(bad.reason, SwitchReason::NoSuchEntry);
  DestroyWindow(window);
}

TEST(SwitchHandover, AWindowThatDoesNotKnowTheRecordGivesNoAnswer) {
  const HWND window = MakeWindow(L"SwitchIgnoring", DefWindowProcW);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(win::HandOver(window, {CommandSwitch::Stop, 0}).exitCode, kNoAnswer);
  DestroyWindow(window);
  EXPECT_EQ(win::HandOver(window, {CommandSwitch::Stop, 0}).exitCode, kNoAnswer);  // gone
}

// The copy's thread is busy past the bound: the caller stops waiting after 5 s.
TEST(SwitchHandover, ACopyThatDoesNotAnswerInTimeGivesNoAnswer) {
  HWND window = nullptr;
  HANDLE created = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread copy([&] {
    window = MakeWindow(L"SwitchBusy", AnsweringProc);
    SetEvent(created);
    Sleep(7000);  // no message is read meanwhile
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    DestroyWindow(window);
  });
  WaitForSingleObject(created, 5000);
  ASSERT_NE(window, nullptr);
  const DWORD before = GetTickCount();
  EXPECT_EQ(win::HandOver(window, {CommandSwitch::Show, 0}).exitCode, kNoAnswer);
  const DWORD waited = GetTickCount() - before;
  EXPECT_GE(waited, 4500u);
  EXPECT_LT(waited, 6900u);
  copy.join();
  CloseHandle(created);
}

}  // namespace
}  // namespace vantor
