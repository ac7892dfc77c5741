/* Stands in for a running program whose windows an entry brings to the
   front. Usage: front_windows.exe COUNT TITLE. Shows COUNT top-level windows
   titled "TITLE 1" to "TITLE COUNT" and writes one line per event to stdout:
     active N      window N became the active window
     minimised N   window N was minimised
     shown N       window N was shown at a second copy's request
   With COUNT 0 it keeps its one window "TITLE 1" hidden, as a program closed
   to its tray icon; started again while such a copy runs, it asks that copy
   to show its window and ends, as a program that keeps to one copy does.
   Ends on WM_CLOSE to any of its windows, or by itself after two minutes. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

static void Log(const char* event, HWND window) {
  printf("%s %d\n", event, (int)GetWindowLongPtrA(window, GWLP_USERDATA));
  fflush(stdout);
}

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) Log("active", window);
      break;
    case WM_APP:
      ShowWindow(window, SW_SHOWNORMAL);
      SetForegroundWindow(window);
      Log("shown", window);
      return 0;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) Log("minimised", window);
      break;
    case WM_TIMER:
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int main(int argc, char** argv) {
  WNDCLASSA windowClass;
  MSG message;
  int count, i;
  if (argc < 3 || (count = atoi(argv[1])) < 0) return 2;
  if (count == 0) {
    char title[200];
    HWND running;
    snprintf(title, sizeof title, "%s 1", argv[2]);
    running = FindWindowA("VantorFrontWindow", title);
    if (running) {
      PostMessageA(running, WM_APP, 0, 0);
      return 0;
    }
  }
  ZeroMemory(&windowClass, sizeof windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleA(NULL);
  windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "VantorFrontWindow";
  if (!RegisterClassA(&windowClass)) return 3;
  for (i = 1; i <= (count ? count : 1); ++i) {
    char title[200];
    HWND window;
    snprintf(title, sizeof title, "%s %d", argv[2], i);
    window = CreateWindowExA(0, windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW, 300 + 60 * i, 60 * i, 240,
                             120, NULL, NULL, windowClass.hInstance, NULL);
    if (!window) return 4;
    SetWindowLongPtrA(window, GWLP_USERDATA, i);
    if (count) ShowWindow(window, SW_SHOWNOACTIVATE);  // two windows taking the focus in turn upset Wine without a window manager
    if (i == 1) SetTimer(window, 1, 120000, NULL);
  }
  while (GetMessageA(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
