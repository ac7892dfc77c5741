/* The keyboard hook. The platform maps this library into every process that
   reads keys while the hook is installed, so it stays tiny: no C run-time, no
   allocation, kernel32 and user32 only. DllMain does no more than note the
   module: the block and the message are taken at the first hook call, and a
   block that could not be mapped then is tried again at the next one. */
#include <windows.h>

#include "engine/hook_abi.h"

/* The block's and the message's name for the W functions: no text passes
   through an ANSI function. */
#define QX_WIDEN_(text) L##text
#define QX_WIDEN(text) QX_WIDEN_(text)
#define QX_HOOK_NAME_W QX_WIDEN(QX_HOOK_NAME)

static HINSTANCE module;
static UINT keyEventMessage;

/* Every process reads the block through a read-only view: the program may run
   at a higher integrity level than the process the hook sits in. Null until
   the first hook call that could map it. */
static const QxHookBlock* volatile block;

/* The program's process alone writes the block; SetQXHook opens this view. */
static HANDLE writableMapping;
static QxHookBlock* writable;

/* The hook this process installed. A handle in the block may be left over
   from a program that crashed, so only this variable says whether ours is set.
   It also tells the program's own process from the others. */
static HHOOK installed;

static LONG_PTR Widen(long value) { return (LONG_PTR)value; /* sign-extends */ }

/* Hook calls come on many threads at once: the first view to be published
   wins and a late one is given back. */
static const QxHookBlock* PublishView(const QxHookBlock* view) {
  const QxHookBlock* earlier =
      (const QxHookBlock*)InterlockedCompareExchangePointer((PVOID volatile*)&block, (PVOID)view, NULL);
  return earlier ? earlier : view;
}

static const QxHookBlock* SharedBlock(void) {
  const QxHookBlock* view = block;
  HANDLE mapping;
  if (view) return view;
  mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, QX_HOOK_NAME_W);
  if (!mapping) return NULL;
  view = (const QxHookBlock*)MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(QxHookBlock));
  CloseHandle(mapping); /* the view keeps the block alive */
  if (!view) return NULL;
  if (PublishView(view) != view) {
    UnmapViewOfFile((LPCVOID)view);
    return block;
  }
  return view;
}

/* A name lives only as long as a handle to it, and this process keeps none:
   once the program that made the block has ended, a new copy makes a new
   block under the same name, while the platform may have kept this library,
   and its view of the old block, loaded in between. A post to a window that
   is gone says so: the view is replaced by one of the block the name gives
   now, and the keystroke goes to the window that block names, so that no key
   is lost to the change. The old view stays mapped, as a hook call on
   another thread may still read it. Null when no other block is there: the
   view is then forgotten and the next keystroke looks again. */
static const QxHookBlock* ViewAfterEndedProgram(const QxHookBlock* view, HWND target) {
  const QxHookBlock* fresh;
  HANDLE mapping;
  if (IsWindow(target)) return NULL; /* the window is there: the post failed for another reason */
  mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, QX_HOOK_NAME_W);
  fresh = mapping ? (const QxHookBlock*)MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(QxHookBlock)) : NULL;
  if (mapping) CloseHandle(mapping);
  if (!fresh) {
    InterlockedCompareExchangePointer((PVOID volatile*)&block, NULL, (PVOID)view);
    return NULL;
  }
  /* The same block, still naming the window that is gone: the program is on
     its way out, and the view in hand is as good. */
  if ((HWND)Widen(fresh->TargetWindow) == target) {
    UnmapViewOfFile((LPCVOID)fresh);
    return NULL;
  }
  /* Another thread may have replaced the view first: its view is as good. */
  if (InterlockedCompareExchangePointer((PVOID volatile*)&block, (PVOID)fresh, (PVOID)view) != (PVOID)view) {
    UnmapViewOfFile((LPCVOID)fresh);
    fresh = block;
  }
  /* A new block names its window only once the program has made it. */
  return fresh && fresh->TargetWindow ? fresh : NULL;
}

static UINT KeyEventMessage(void) {
  if (!keyEventMessage) keyEventMessage = RegisterWindowMessageW(QX_HOOK_NAME_W); /* the same number every time */
  return keyEventMessage;
}

/* The modifier keys as the thread that reads this key sees them: the state
   that belongs to this keystroke, however late the application reads it.
   The platform calls the hook on the program's own thread for an
   application it cannot map the library into (a 32-bit or packaged one);
   that thread has no keyboard focus, and its state does not follow that
   application's keys: the keyboard's state then is the nearest. */
static UINT HeldModifiers(void) {
  const BOOL elsewhere = installed && !GetFocus();
  UINT held = 0;
  int i;
  for (i = 0; i < 8; ++i) {
    const SHORT state = elsewhere ? GetAsyncKeyState(kQxModifierKeys[i]) : GetKeyState(kQxModifierKeys[i]);
    if (state & 0x8000) held |= 1u << i;
  }
  return held;
}

/* The hook runs in the foreground process, which may pass on its right to
   take the foreground; without it the program's questions and the programs it
   starts would open behind the active window. In the program's own process
   there is nothing to pass on. */
static void GrantForeground(HWND target) {
  DWORD process = 0;
  if (!installed && GetWindowThreadProcessId(target, &process)) AllowSetForegroundWindow(process);
}

static BOOL PostKeyEvent(HWND target, WPARAM wParam, LPARAM lParam) {
  if (QxHookGrantsForeground((unsigned long)lParam)) GrantForeground(target);
  return PostMessageW(target, KeyEventMessage(), (WPARAM)QxKeyEventWParam((unsigned long)wParam, HeldModifiers()),
                      lParam);
}

/* Every keystroke goes to the program and on to the application unchanged.
   Not static, so that the link map names it for the check of its unwind
   data; the .def file keeps it out of the exports. */
LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
  const QxHookBlock* shared = SharedBlock();
  if (!shared) return CallNextHookEx(NULL, code, wParam, lParam);
  if (code >= 0) {
    const HWND target = (HWND)Widen(shared->TargetWindow);
    if (!PostKeyEvent(target, wParam, lParam)) {
      const QxHookBlock* fresh = ViewAfterEndedProgram(shared, target);
      if (fresh) PostKeyEvent((HWND)Widen(fresh->TargetWindow), wParam, lParam);
    }
  }
  return CallNextHookEx((HHOOK)Widen(shared->HookHandle), code, wParam, lParam);
}

static BOOL OpenWritableBlock(void) {
  if (writable) return TRUE;
  writableMapping = OpenFileMappingW(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, QX_HOOK_NAME_W);
  if (!writableMapping) return FALSE;
  writable =
      (QxHookBlock*)MapViewOfFile(writableMapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(QxHookBlock));
  if (!writable) {
    CloseHandle(writableMapping);
    writableMapping = NULL;
    return FALSE;
  }
  PublishView(writable);
  return TRUE;
}

BOOL WINAPI SetQXHook(BOOL install) {
  if (install) {
    /* A second hook of ours could never be removed again. */
    if (installed) return (BOOL)-1;
    if (!OpenWritableBlock()) return FALSE; /* no block: a hook that could post nowhere */
    installed = SetWindowsHookExW(WH_KEYBOARD, KeyboardProc, module, 0);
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

/* The loader lock is held here: kernel32 only, and nothing at process exit,
   when the views go with the process anyway. */
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    module = instance;
    DisableThreadLibraryCalls(instance);
  } else if (reason == DLL_PROCESS_DETACH && !reserved) {
    const QxHookBlock* view = block;
    block = NULL;
    if (writable && (const QxHookBlock*)writable != view) UnmapViewOfFile(writable);
    if (view) UnmapViewOfFile((LPCVOID)view);
    if (writableMapping) CloseHandle(writableMapping);
    writable = NULL;
    writableMapping = NULL;
  }
  return TRUE;
}
