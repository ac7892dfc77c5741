/* Loads the hook library before the program has made its shared block, then
   shows a window titled "early library" that takes keys: the platform later
   calls the hook in this process through the library already loaded, whose
   first call has to find the block. Usage: early_library.exe READY_FILE;
   writes READY_FILE once the library is loaded and the window shown. Ends on
   WM_CLOSE, or by itself after two minutes. */
#include <windows.h>
#include <stdio.h>

#include "engine/hook_abi.h"

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE || message == WM_TIMER) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int main(int argc, char** argv) {
  HANDLE existing;
  WNDCLASSA windowClass = {0};
  HWND window;
  MSG message;
  FILE* ready;
  if (argc < 2) return 2;
  existing = OpenFileMappingA(FILE_MAP_READ, FALSE, QX_HOOK_NAME);
  if (existing) return 10; /* the block exists already: nothing to prove */
  if (!LoadLibraryA(QX_LIBRARY_FILE)) return 11;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleA(NULL);
  windowClass.lpszClassName = "VantorEarlyLibrary";
  RegisterClassA(&windowClass);
  window = CreateWindowExA(0, "VantorEarlyLibrary", "early library", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200,
                           300, 120, NULL, NULL, windowClass.hInstance, NULL);
  if (!window) return 12;
  SetTimer(window, 1, 120000, NULL);
  ready = fopen(argv[1], "w");
  if (ready) fclose(ready);
  while (GetMessageA(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
