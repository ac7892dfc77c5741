#include "i18n/message_boxes_win.h"

#include <gtest/gtest.h>

#include <string>

#include "base/testing/win_test_folders.h"

namespace vantor::win {
namespace {

// A hidden owner window, like the main window while it sits in the tray.
class OwnerWindow {
 public:
  OwnerWindow()
      : window_(CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr)) {}
  ~OwnerWindow() { DestroyWindow(window_); }
  HWND get() const { return window_; }

 private:
  HWND window_;
};

// What the timer does while a box is open: ask for a second box, look at the
// open one and answer it.
struct WhileOpen {
  WinMessageBoxes* boxes = nullptr;
  HWND owner = nullptr;
  int answer = IDOK;
  bool seen = false;
  int secondRequest = -1;
  bool modalFreeWhileOpen = true;
  bool hasYes = false, hasNo = false, hasOk = false;
  std::string text;
  std::wstring wideText;
  bool fixedText = false;
};
WhileOpen* g_whileOpen = nullptr;

HWND FindOpenBox(HWND owner) {
  HWND box = nullptr;
  while ((box = FindWindowExA(nullptr, box, "#32770", "Vantor")) != nullptr)
    if (GetWindow(box, GW_OWNER) == owner) return box;
  return nullptr;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  WhileOpen& w = *g_whileOpen;
  const HWND box = FindOpenBox(w.owner);
  if (!box || w.seen) return;
  KillTimer(nullptr, id);
  w.seen = true;
  w.modalFreeWhileOpen = w.boxes->ModalFree();
  w.secondRequest = w.fixedText ? w.boxes->GuardedFixedTextBox(FatalText::DataDamaged, BoxKind::Error)
                                : w.boxes->GuardedMessageBox("second", BoxKind::Notice);
  w.hasYes = GetDlgItem(box, IDYES) != nullptr;
  w.hasNo = GetDlgItem(box, IDNO) != nullptr;
  w.hasOk = GetDlgItem(box, IDOK) != nullptr;
  char text[256] = {};
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // the box's message text
  w.text = text;
  wchar_t wideText[256] = {};
  GetDlgItemTextW(box, 0xFFFF, wideText, 256);
  w.wideText = wideText;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(w.answer, BN_CLICKED), 0);
}

TEST(GuardedMessageBox, NothingIsShownUntilStartUpFreesTheBoxes) {
  OwnerWindow owner;
  WinMessageBoxes boxes(owner.get());
  EXPECT_FALSE(boxes.ModalFree());
  EXPECT_EQ(boxes.GuardedMessageBox("too early", BoxKind::Question), kNoBox);
  EXPECT_EQ(FindOpenBox(owner.get()), nullptr);
}

TEST(GuardedMessageBox, EachKindShowsItsButtonsAndRefusesASecondBox) {
  struct Case {
    BoxKind kind;
    int answer;
    bool yesNo;
  };
  const Case cases[] = {
      {BoxKind::Question, IDYES, true},
      {BoxKind::Question, IDNO, true},
      {BoxKind::Notice, IDOK, false},
      {BoxKind::Error, IDOK, false},
  };
  for (const Case& c : cases) {
    OwnerWindow owner;
    WinMessageBoxes boxes(owner.get());
    boxes.SetModalFree(true);
    WhileOpen w;
    w.boxes = &boxes;
    w.owner = owner.get();
    w.answer = c.answer;
    g_whileOpen = &w;
    SetTimer(nullptr, 0, 50, OnTimer);
    const int result = boxes.GuardedMessageBox("first", c.kind);
    g_whileOpen = nullptr;

    ASSERT_TRUE(w.seen);
    EXPECT_EQ(result, c.answer);
    EXPECT_EQ(w.text, "first");
    EXPECT_FALSE(w.modalFreeWhileOpen);
    EXPECT_EQ(w.secondRequest, kNoBox);
    EXPECT_EQ(w.hasYes, c.yesNo);
    EXPECT_EQ(w.hasNo, c.yesNo);
    EXPECT_EQ(w.hasOk, !c.yesNo);
    EXPECT_TRUE(boxes.ModalFree());  // free again once the box closed
  }
}

// The damaged-archive text at the load command: the wide box of the fatal
// stop, guarded like any other box, and the program goes on.
TEST(GuardedFixedTextBox, ShowsTheBuiltInTextAndReturns) {
  OwnerWindow owner;
  WinMessageBoxes boxes(owner.get());
  EXPECT_EQ(boxes.GuardedFixedTextBox(FatalText::DataDamaged, BoxKind::Error), kNoBox);  // not yet free

  boxes.SetModalFree(true);
  WhileOpen w;
  w.boxes = &boxes;
  w.owner = owner.get();
  w.fixedText = true;
  g_whileOpen = &w;
  SetTimer(nullptr, 0, 50, OnTimer);
  const int result = boxes.GuardedFixedTextBox(FatalText::DataDamaged, BoxKind::Error);
  g_whileOpen = nullptr;

  ASSERT_TRUE(w.seen);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(w.wideText, L"Данные программы повреждены или отсутствуют!");
  EXPECT_TRUE(w.hasOk);
  EXPECT_FALSE(w.hasYes);
  EXPECT_FALSE(w.modalFreeWhileOpen);
  EXPECT_EQ(w.secondRequest, kNoBox);
  EXPECT_TRUE(boxes.ModalFree());
}

// The fatal probe (a child process) must show the wide fatal text, run the
// catalogue hook before the box and the tray hook after it, and end with
// exit code 1 without writing anything.
TEST(FatalMessage, EndsTheProcessWithoutWritingAFile) {
  testing::TempFolder folder;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherit, 0));
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION process{};
  std::string command = "\"" + testing::ExecutableFolder() + "fatal_probe.exe\"";
  ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                             folder.path().c_str(), &startup, &process));
  CloseHandle(writeEnd);

  HWND box = nullptr;
  for (int i = 0; i < 200 && !box; ++i) {
    Sleep(50);
    HWND candidate = nullptr;
    while ((candidate = FindWindowExA(nullptr, candidate, "#32770", nullptr)) != nullptr) {
      DWORD owner = 0;
      GetWindowThreadProcessId(candidate, &owner);
      if (owner == process.dwProcessId) box = candidate;
    }
  }
  ASSERT_NE(box, nullptr) << "no fatal box appeared";

  // The box window exists a moment before its title and text are filled in.
  wchar_t text[256] = {};
  wchar_t title[64] = {};
  for (int i = 0; i < 100 && (!text[0] || !title[0]); ++i) {
    Sleep(i ? 20 : 0);
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    GetWindowTextW(box, title, 64);
  }
  EXPECT_EQ(std::wstring(text), L"Данные программы повреждены или отсутствуют!");
  EXPECT_EQ(std::wstring(title), L"Vantor");

  char before[256] = {};
  DWORD available = 0, got = 0;
  PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr);
  if (available) ReadFile(readEnd, before, sizeof before - 1, &got, nullptr);
  std::string output(before, got);
  EXPECT_EQ(output.find("catalogue emptied"), 0u) << output;
  EXPECT_EQ(output.find("tray icon removed"), std::string::npos) << output;

  PostMessageA(box, WM_CLOSE, 0, 0);  // the title bar's close button
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  EXPECT_EQ(exitCode, 1u);

  char rest[256];
  while (ReadFile(readEnd, rest, sizeof rest, &got, nullptr) && got > 0) output.append(rest, got);
  CloseHandle(readEnd);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  std::string lines;
  for (char c : output)
    if (c != '\r') lines += c;
  EXPECT_EQ(lines, "catalogue emptied\ntray icon removed\n");

  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((folder.path() + "*").c_str(), &found);
  int files = 0;
  if (search != INVALID_HANDLE_VALUE) {
    do files += found.cFileName[0] != '.';
    while (FindNextFileA(search, &found));
    FindClose(search);
  }
  EXPECT_EQ(files, 0);
}

}  // namespace
}  // namespace vantor::win
