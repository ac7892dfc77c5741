/* The keyboard hook. The platform maps this library into every process that
   reads keys while the hook is installed, so it stays tiny: no C run-time, no
   allocation, kernel32 and user32 only. */
#include <windows.h>

#include "engine/hook_abi.h"

static HINSTANCE module;
static UINT keyEventMessage;

/* Every process reads the block through a read-only view: the program may run
   at a higher integrity level than the process the hook sits in. Null when
   the block does not exist or cannot be mapped. */
static HANDLE mapping;
static const QxHookBlock* block;

/* The program's process alone writes the block; SetQXHook opens this view. */
static HANDLE writableMapping;
static QxHookBlock* writable;

/* The hook this process installed. A handle in the block may be left over
   from a program that crashed, so only this variable says whether ours is set. */
static HHOOK installed;

static LONG_PTR Widen(long value) { return (LONG_PTR)value; /* sign-extends */ }

/* A fresh press: the key was up before (bit 30) and is going down (bit 31). */
static BOOL IsFreshPress(LPARAM flags) { return (((DWORD)flags) & 0xC0000000u) == 0; }

/* The hook runs in the foreground process, which may pass on its right to
   take the foreground; without it the program's questions and the programs it
   starts would open behind the active window. */
static void GrantForeground(HWND target) {
  DWORD process = 0;
  if (GetWindowThreadProcessId(target, &process)) AllowSetForegroundWindow(process);
}

/* Every keystroke goes to the program unchanged and on to the application. */
static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
  const QxHookBlock* shared = block;
  if (!shared) return CallNextHookEx(NULL, code, wParam, lParam);
  if (code >= 0) {
    const HWND target = (HWND)Widen(shared->TargetWindow);
    if (IsFreshPress(lParam)) GrantForeground(target);
    PostMessageA(target, keyEventMessage, wParam, lParam);
  }
  return CallNextHookEx((HHOOK)Widen(shared->HookHandle), code, wParam, lParam);
}

static BOOL OpenWritableBlock(void) {
  if (writable) return TRUE;
  writableMapping = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, QX_HOOK_NAME);
  if (!writableMapping) return FALSE;
  writable =
      (QxHookBlock*)MapViewOfFile(writableMapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(QxHookBlock));
  if (!writable) {
    CloseHandle(writableMapping);
    writableMapping = NULL;
    return FALSE;
  }
  if (!block) block = writable; /* the library was loaded before the block existed */
  return TRUE;
}

BOOL WINAPI SetQXHook(BOOL install) {
  if (install) {
    /* A second hook of ours could never be removed again. */
    if (installed) return (BOOL)-1;
    if (!OpenWritableBlock()) return FALSE; /* no block: a hook that could post nowhere */
    installed = SetWindowsHookExA(WH_KEYBOARD, KeyboardProc, module, 0);
    writable->HookHandle = (long)(LONG_PTR)installed;
    return installed ? (BOOL)-1 : FALSE;
  }
  if (!installed || !UnhookWindowsHookEx(installed)) return FALSE;
  installed = NULL;
  writable->HookHandle = 0;
  return TRUE;
}

BYTE WINAPI CheckQXLib(BYTE challenge) {
  return challenge == kQxCheckChallenge ? (BYTE)kQxCheckAnswer : 0;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) {
    module = instance;
    DisableThreadLibraryCalls(instance);
    /* Only the program creates the block: a library that made its own would
       post to no window. */
    mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, QX_HOOK_NAME);
    if (mapping) block = (const QxHookBlock*)MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(QxHookBlock));
    keyEventMessage = RegisterWindowMessageA(QX_HOOK_NAME);
  } else if (reason == DLL_PROCESS_DETACH) {
    if (writable && (const QxHookBlock*)writable != block) UnmapViewOfFile(writable);
    if (block) UnmapViewOfFile((LPCVOID)block);
    if (writableMapping) CloseHandle(writableMapping);
    if (mapping) CloseHandle(mapping);
    block = NULL;
    writable = NULL;
    mapping = NULL;
    writableMapping = NULL;
  }
  return TRUE;
}
