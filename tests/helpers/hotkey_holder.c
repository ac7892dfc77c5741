/* Holds a hotkey as another running program would. Usage:
   hotkey_holder.exe KEY READY_FILE registers Ctrl+Alt+KEY (KEY a capital
   letter or digit) with RegisterHotKey, writes READY_FILE, and keeps the
   hotkey until that file is removed, at most two minutes. Exit code 3 when
   the hotkey could not be registered. */
#include <windows.h>
#include <stdio.h>

int main(int argc, char** argv) {
  FILE* ready;
  int waited;
  if (argc < 3) return 2;
  if (!RegisterHotKey(NULL, 1, MOD_CONTROL | MOD_ALT, (UINT)(unsigned char)argv[1][0])) return 3;
  ready = fopen(argv[2], "w");
  if (!ready) return 4;
  fclose(ready);
  for (waited = 0; waited < 120000 && GetFileAttributesA(argv[2]) != INVALID_FILE_ATTRIBUTES; waited += 100)
    Sleep(100);
  UnregisterHotKey(NULL, 1);
  return 0;
}
