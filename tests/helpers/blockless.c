/* Loads the hook library while another kind of object holds the shared
   block's name, so that the library has no block. Installing and removing
   must then fail quietly and the handshake still answer. Exit code 0 when
   all holds; 10 when the name could not be taken (the block already exists). */
#include <windows.h>
#include <stdio.h>

#include "engine/hook_abi.h"

typedef BOOL(WINAPI* SetHookFn)(BOOL);
typedef BYTE(WINAPI* CheckFn)(BYTE);

int main(void) {
  HANDLE squatter = CreateMutexA(NULL, FALSE, QX_HOOK_NAME);
  HMODULE library;
  SetHookFn setHook;
  CheckFn check;
  if (!squatter || GetLastError() == ERROR_ALREADY_EXISTS) return 10;
  library = LoadLibraryA(QX_LIBRARY_FILE);
  if (!library) return 11;
  setHook = (SetHookFn)(void*)GetProcAddress(library, "SetQXHook");
  check = (CheckFn)(void*)GetProcAddress(library, "CheckQXLib");
  if (!setHook || !check) return 12;
  if (setHook(TRUE) != 0) return 13;
  if (setHook(FALSE) != 0) return 14;
  if (check(kQxCheckChallenge) != kQxCheckAnswer) return 15;
  printf("no block: install refused, removal quiet, handshake answered\n");
  return 0;
}
