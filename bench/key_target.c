/* A plain window for the benchmark to type into or to bring to the front. It
   records, in the trace file of its first argument, the time of each fresh key
   press it receives ("key<code>") and of each time it becomes the active
   window ("active").
   Usage: key_target.exe <trace file> [<title> <left edge>]
   Without a title the window is "Vantor bench keys" at 300, 200. */
#include "bench_trace.h"
/* after windows.h, which bench_trace.h brings */
#include <stdlib.h>

static BenchTrace trace;

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && !(lParam & (1L << 30))) {
    char name[16];
    snprintf(name, sizeof name, "key%u", (unsigned)wParam);
    BenchTraceRecord(&trace, name);
    return 0;
  }
  if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) BenchTraceRecord(&trace, "active");
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  WNDCLASSA windowClass = {0};
  const char* title = __argc > 3 ? __argv[2] : "Vantor bench keys";
  const int left = __argc > 3 ? atoi(__argv[3]) : 300;
  HWND window;
  MSG message;
  (void)previous, (void)commandLine, (void)show;
  if (__argc < 2 || !BenchTraceOpen(&trace, __argv[1])) return 2;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "VantorBenchKeys";
  if (!RegisterClassA(&windowClass)) return 1;
  window = CreateWindowExA(0, windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW, left, 200, 400, 300, NULL,
                           NULL, instance, NULL);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  while (GetMessageA(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
