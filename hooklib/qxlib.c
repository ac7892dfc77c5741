/* The keyboard hook. The platform maps this library into every process that
   reads keys while the hook is installed, so it stays tiny: no C run-time, no
   allocation, kernel32 and user32 only. */
#include <windows.h>

#include "engine/hook_abi.h"

static HINSTANCE module;
static HANDLE mapping;
static QxHookBlock* block; /* null when the block could not be created or mapped */
static UINT keyEventMessage;

static LONG_PTR Widen(long value) { return (LONG_PTR)value; /* sign-extends */ }

/* Every keystroke goes to the program unchanged and on to the application. */
static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
  if (!block) return CallNextHookEx(NULL, code, wParam, lParam);
  if (code >= 0) PostMessageA((HWND)Widen(block->TargetWindow), keyEventMessage, wParam, lParam);
  return CallNextHookEx((HHOOK)Widen(block->HookHandle), code, wParam, lParam);
}

BOOL WINAPI SetQXHook(BOOL install) {
  if (!block) return FALSE; /* a hook that could post nowhere */
  if (install) {
    HHOOK hook;
    /* A second hook of ours could never be removed again. */
    if (block->HookHandle) return (BOOL)-1;
    hook = SetWindowsHookExA(WH_KEYBOARD, KeyboardProc, module, 0);
    block->HookHandle = (long)(LONG_PTR)hook;
    return hook ? (BOOL)-1 : FALSE;
  }
  if (block->HookHandle && UnhookWindowsHookEx((HHOOK)Widen(block->HookHandle))) {
    block->HookHandle = 0;
    return TRUE;
  }
  return FALSE;
}

BYTE WINAPI CheckQXLib(BYTE challenge) {
  return challenge == kQxCheckChallenge ? (BYTE)kQxCheckAnswer : 0;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) {
    module = instance;
    DisableThreadLibraryCalls(instance);
    mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, sizeof(QxHookBlock),
                                 QX_HOOK_NAME);
    if (mapping) block = (QxHookBlock*)MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(QxHookBlock));
    keyEventMessage = RegisterWindowMessageA(QX_HOOK_NAME);
  } else if (reason == DLL_PROCESS_DETACH) {
    if (block) UnmapViewOfFile(block);
    if (mapping) CloseHandle(mapping);
    block = NULL;
    mapping = NULL;
  }
  return TRUE;
}
