/* Hook library: stub exports until the hook lands. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)instance; (void)reason; (void)reserved;
  return TRUE;
}

BOOL WINAPI SetQXHook(BOOL install) {
  (void)install;
  return FALSE;
}

BYTE WINAPI CheckQXLib(BYTE challenge) {
  (void)challenge;
  return 0;
}
