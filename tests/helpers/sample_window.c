/* A small stand-in for the program's window on which the desktop toolkit
   proves itself: controls of each kind in a group box, a tray icon, and a
   "Vantor" question box. Writes one line per event to stdout:
     tray <mouse message>   a tray icon click (0x203 double, 0x205 right, 0x208 middle)
     answer <button>        the question box closed with that button (6 Yes, 7 No)
     minimise               WM_SYSCOMMAND SC_MINIMIZE arrived; the window hides itself
     endsession <wParam>    WM_ENDSESSION arrived
   A tray double-click and WM_QUERYENDSESSION ask the question; the latter
   answers TRUE only for Yes. Usage: sample_window.exe TITLE. Ends on WM_CLOSE,
   or by itself after two minutes. */
#include <windows.h>
#include <shellapi.h>
#include <stdio.h>

enum {
  kTrayMessage = WM_APP + 1,
  kGroupId = 100,
  kCheckId,
  kRadioId,
  kEditId,
  kListId,
  kComboId,
  kButtonId,
  kCodePageId
};

/* One event line; the format takes the one number, or none. */
static void Log(const char* format, unsigned long value) {
  printf(format, value);
  fflush(stdout);
}

/* Two lines and Cyrillic letters, so that a reader has to get line breaks and
   code pages right. */
static int AskQuestion(HWND window) {
  int answer = MessageBoxW(window, L"Quit now?\n\x0414\x0430 \x0438\x043b\x0438 \x043d\x0435\x0442",
                           L"Vantor", MB_YESNO | MB_ICONQUESTION);
  Log("answer %lu\n", (unsigned long)answer);
  return answer;
}

static HWND Control(HWND parent, const char* kind, const char* text, DWORD style, int x, int y, int w, int h,
                    int id) {
  return CreateWindowExA(0, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, (HMENU)(INT_PTR)id,
                         GetModuleHandleA(NULL), NULL);
}

static void AddControls(HWND window) {
  HWND group = Control(window, "BUTTON", "Options", BS_GROUPBOX, 8, 8, 220, 180, kGroupId);
  HWND list, combo;
  SendMessageA(Control(group, "BUTTON", "Tick", BS_AUTOCHECKBOX, 8, 16, 120, 17, kCheckId), BM_SETCHECK,
               BST_CHECKED, 0);
  Control(group, "BUTTON", "Pick", BS_AUTORADIOBUTTON, 8, 34, 120, 17, kRadioId);
  Control(group, "EDIT", "300", WS_BORDER | ES_NUMBER, 8, 54, 40, 17, kEditId);
  list = Control(group, "LISTBOX", "", WS_BORDER | WS_VSCROLL, 8, 76, 100, 60, kListId);
  SendMessageA(list, LB_ADDSTRING, 0, (LPARAM) "one");
  SendMessageA(list, LB_ADDSTRING, 0, (LPARAM) "two \"2\"");
  SendMessageA(list, LB_ADDSTRING, 0, (LPARAM) "three");
  SendMessageA(list, LB_SETCURSEL, 1, 0);
  combo = Control(group, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, 112, 76, 100, 120, kComboId);
  SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM) "red");
  SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM) "green");
  SendMessageA(combo, CB_SETCURSEL, 1, 0);
  EnableWindow(Control(window, "BUTTON", "Add", BS_PUSHBUTTON, 236, 16, 80, 25, kButtonId), FALSE);
  /* Two ANSI bytes that read as Cyrillic only on code page 1251. */
  Control(window, "STATIC", "\xc4\xe0", 0, 236, 50, 80, 17, kCodePageId);
}

static void AddTrayIcon(HWND window) {
  NOTIFYICONDATAA icon;
  ZeroMemory(&icon, sizeof icon);
  icon.cbSize = sizeof icon;
  icon.hWnd = window;
  icon.uID = 1;
  icon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  icon.uCallbackMessage = kTrayMessage;
  icon.hIcon = LoadIconA(NULL, (LPCSTR)IDI_APPLICATION);
  lstrcpyA(icon.szTip, "sample");
  Shell_NotifyIconA(NIM_ADD, &icon);
}

static void RemoveTrayIcon(HWND window) {
  NOTIFYICONDATAA icon;
  ZeroMemory(&icon, sizeof icon);
  icon.cbSize = sizeof icon;
  icon.hWnd = window;
  icon.uID = 1;
  Shell_NotifyIconA(NIM_DELETE, &icon);
}

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kTrayMessage:
      if (lParam == WM_LBUTTONDBLCLK || lParam == WM_RBUTTONUP || lParam == WM_MBUTTONUP) {
        Log("tray 0x%lx\n", (unsigned long)lParam);
        if (lParam == WM_LBUTTONDBLCLK) AskQuestion(window);
      }
      return 0;
    case WM_QUERYENDSESSION:
      return AskQuestion(window) == IDYES;
    case WM_ENDSESSION:
      Log("endsession %lu\n", (unsigned long)wParam);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        Log("minimise\n", 0);
        ShowWindow(window, SW_HIDE);
        return 0;
      }
      break;
    case WM_TIMER:
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      RemoveTrayIcon(window);
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int main(int argc, char** argv) {
  WNDCLASSA windowClass;
  RECT frame = {0, 0, 330, 200};
  HWND window;
  MSG message;
  if (argc < 2) return 2;
  ZeroMemory(&windowClass, sizeof windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleA(NULL);
  windowClass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = "VantorSampleWindow";
  if (!RegisterClassA(&windowClass)) return 3;
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  window = CreateWindowExA(0, windowClass.lpszClassName, argv[1], WS_OVERLAPPEDWINDOW, 40, 40,
                           frame.right - frame.left, frame.bottom - frame.top, NULL, NULL,
                           windowClass.hInstance, NULL);
  if (!window) return 4;
  AddControls(window);
  AddTrayIcon(window);
  ShowWindow(window, SW_SHOW);
  SetTimer(window, 1, 120000, NULL);
  while (GetMessageA(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
