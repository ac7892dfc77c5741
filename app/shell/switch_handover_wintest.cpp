#include <gtest/gtest.h>

#include <thread>

#include "base/memory_profile.h"
#include "base/testing/win_test_folders.h"
#include "base/wide_text_win.h"
#include "catalogue/settings/settings_file.h"
#include "engine/named_objects.h"
#include "shell/switch_handover_win.h"
#include "shell/switch_key_win.h"

namespace vantor {
namespace {

// Answers a checked switch as the running copy does: /run with the
// position past a one-entry list, everything else done.
LRESULT CALLBACK AnsweringProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SwitchRequest request;
  if (message == WM_COPYDATA && win::ReceivedSwitch(lParam, SwitchGate{}, request)) {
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

void WriteWide(const std::string& path, const std::string& bytes) {
  const HANDLE file = CreateFileW(win::Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// The pack's name does not fit the code page: QX.ini holds it with '?' and
// its exact twin, and the caller's lines come from that pack all the same.
TEST(CallerTexts, APackWhoseNameDoesNotFitTheCodePageSpeaksToo) {
  win::testing::TempFolder program;
  const std::string name = "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC";  // Ελληνικά
  SettingsValues values;
  values.SetText(SettingId::Language, name);
  MemoryProfile settings = MemoryProfile::FromText("[PROGRAM]\r\n");
  WriteSettings(settings, values);
  ASSERT_TRUE(settings.HasKey("PROGRAM", "LanguageU8")) << "the name fits this code page: no twin to read";
  WriteWide(program.path() + "QX.ini", settings.ToText());
  CreateDirectoryW(win::Wide(program.path() + "Language").c_str(), nullptr);
  WriteWide(program.path() + "Language\\" + name + ".qxl", "[MESSAGES]\r\nSwitchNoCopy=Not running here.\r\n");
  EXPECT_EQ(win::CallerTexts(program.path())[AddedText::SwitchNoCopy], "Not running here.");
}

TEST(SwitchKey, APublishedKeyReadsBackAndATakenNameGivesNoKey) {
  const char* name = "QX_TEST_SWITCH_KEY";
  EXPECT_FALSE(win::ReadSwitchKey(name));  // an older version's copy: no key
  win::SwitchKeySection section;
  ASSERT_TRUE(section.Publish(name));
  const std::optional<SwitchKey> read = win::ReadSwitchKey(name);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, section.Key());
  EXPECT_NE(section.Key(), SwitchKey{});

  win::SwitchKeySection second;  // the name is held: its key could be anyone's
  EXPECT_FALSE(second.Publish(name));
  win::SwitchKeySection other;
  ASSERT_TRUE(other.Publish("QX_TEST_SWITCH_KEY_2"));
  EXPECT_NE(other.Key(), section.Key());
}

// The marker a copy makes first thing says "starting" until its window is published.
TEST(CopyAccess, TheMarkerWithoutAWindowReadsAsAStartingCopy) {
  if (win::FindRunningCopy()) GTEST_SKIP() << "a copy of the program runs in this session";
  win::CopyAccessWin copies;
  EXPECT_EQ(copies.Look().state, CopySighting::State::None);
  const HANDLE marker = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 127,
                                           win::Wide(kSingleInstanceName).c_str());
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(copies.Look().state, CopySighting::State::Starting);
  CloseHandle(marker);
  EXPECT_EQ(copies.Look().state, CopySighting::State::None);
}

}  // namespace
}  // namespace vantor
