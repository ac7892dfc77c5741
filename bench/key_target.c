/* The program that has the keyboard focus while the benchmark types: a plain
   window that records the time of each fresh key press it receives, by key
   code, in the trace file named by its argument. Title "Vantor bench keys". */
#include "bench_trace.h"

static BenchTrace trace;

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && !(lParam & (1L << 30))) {
    char name[16];
    snprintf(name, sizeof name, "key%u", (unsigned)wParam);
    BenchTraceRecord(&trace, name);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  WNDCLASSA windowClass = {0};
  HWND window;
  MSG message;
  (void)previous, (void)show;
  if (!BenchTraceOpen(&trace, commandLine)) return 2;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "VantorBenchKeys";
  if (!RegisterClassA(&windowClass)) return 1;
  window = CreateWindowExA(0, windowClass.lpszClassName, "Vantor bench keys", WS_OVERLAPPEDWINDOW, 300, 200,
                           400, 300, NULL, NULL, instance, NULL);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  while (GetMessageA(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
