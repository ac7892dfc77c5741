/* The shortest road from a key press to a launch, the yardstick for the
   program's: installs the same hook library and, on the key-event message of
   a fresh press of Q (once, however often the hook reports that keystroke),
   takes one process snapshot and calls CreateProcessA the way the program's
   launcher does (show command, creation flags, the program's folder as the
   current one), so that the two differ only in what comes before the call.
   On a fresh press of F it brings a running program's window to the front
   instead: one snapshot for the processes of that executable, their first
   visible unowned top-level window, SetForegroundWindow.
   Records its steps in the trace file of its fourth argument, if given.
   Usage: minimal_launcher.exe <folder with trailing backslash> <file name> <ready file> [trace file
          [file name of the program to bring to the front]]
   Ends by itself after five minutes. */
#include "bench_trace.h"
/* after windows.h, which bench_trace.h brings */
#include <tlhelp32.h>

#include "engine/hook_abi.h"

static BenchTrace trace;
static UINT keyEventMessage;
static char commandLine[MAX_PATH * 2];
static const char* folder;
static const char* frontFile = "";

/* The processes of one executable, and the window found for them. */
typedef struct Program {
  DWORD ids[64];
  int count;
  HWND window;
} Program;

/* Walks every process, as the program's running check does, keeping the ids
   of those that run `fileName`. */
static void TakeSnapshot(const char* fileName, Program* program) {
  PROCESSENTRY32 entry;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  BOOL more;
  program->count = 0;
  if (snapshot == INVALID_HANDLE_VALUE) return;
  entry.dwSize = sizeof entry;
  for (more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
    if (lstrcmpiA(entry.szExeFile, fileName) == 0 && program->count < 64)
      program->ids[program->count++] = entry.th32ProcessID;
  CloseHandle(snapshot);
}

static BOOL CALLBACK FindProgramWindow(HWND window, LPARAM data) {
  Program* program = (Program*)data;
  DWORD owner = 0;
  int i;
  if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER)) return TRUE;
  GetWindowThreadProcessId(window, &owner);
  for (i = 0; i < program->count; ++i)
    if (program->ids[i] == owner) {
      program->window = window;
      return FALSE;
    }
  return TRUE;
}

static void BringToFront(void) {
  Program program = {{0}, 0, NULL};
  TakeSnapshot(frontFile, &program);
  BenchTraceRecord(&trace, "snapshot");
  if (program.count) EnumWindows(FindProgramWindow, (LPARAM)&program);
  if (program.window) SetForegroundWindow(program.window);
  BenchTraceRecord(&trace, "fronted");
}

static void Launch(void) {
  STARTUPINFOA startup = {0};
  PROCESS_INFORMATION created = {0};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  CreateProcessA(NULL, commandLine, NULL, NULL, FALSE, NORMAL_PRIORITY_CLASS | CREATE_DEFAULT_ERROR_MODE,
                 NULL, folder, &startup, &created);
  BenchTraceRecord(&trace, "created");
  if (created.hThread) CloseHandle(created.hThread);
  if (created.hProcess) CloseHandle(created.hProcess);
}

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  static LPARAM previous;
  if (message == keyEventMessage) {
    /* The hook reports a keystroke each time an application reads it: the
       same flags twice in a row are one press. */
    const int readAgain = lParam == previous;
    previous = lParam;
    BenchTraceRecord(&trace, "received");
    /* wParam carries the modifiers held above the key code. */
    const WPARAM key = wParam & kQxKeyCodeMask;
    if (!(lParam & (1L << 30)) && !readAgain) {
      if (key == 'Q') {
        Program none = {{0}, 0, NULL};
        TakeSnapshot("", &none);
        BenchTraceRecord(&trace, "snapshot");
        Launch();
      } else if (key == 'F') {
        BringToFront();
      }
    }
    return 0;
  }
  if (message == WM_TIMER || message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int main(int argc, char** argv) {
  typedef BOOL(WINAPI * SetHookFn)(BOOL);
  HMODULE library;
  SetHookFn setHook;
  HANDLE mapping;
  QxHookBlock* block;
  WNDCLASSA windowClass = {0};
  HWND window;
  MSG message;
  FILE* ready;

  if (argc < 4) return 2;
  folder = argv[1];
  snprintf(commandLine, sizeof commandLine, "%s%s", argv[1], argv[2]);
  if (argc > 4) BenchTraceOpen(&trace, argv[4]);
  if (argc > 5) frontFile = argv[5];
  library = LoadLibraryA(QX_LIBRARY_FILE);
  setHook = library ? (SetHookFn)(void*)GetProcAddress(library, "SetQXHook") : NULL;
  mapping =
      CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, sizeof(QxHookBlock), QX_HOOK_NAME);
  block =
      mapping ? (QxHookBlock*)MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(QxHookBlock)) : NULL;
  keyEventMessage = RegisterWindowMessageA(QX_HOOK_NAME);
  if (!setHook || !block || !keyEventMessage) return 3;

  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleA(NULL);
  windowClass.lpszClassName = "MinimalLauncher";
  RegisterClassA(&windowClass);
  window = CreateWindowExA(0, windowClass.lpszClassName, "minimal launcher", WS_OVERLAPPED, 0, 0, 100, 100,
                           NULL, NULL, windowClass.hInstance, NULL);
  if (!window) return 4;
  block->HookHandle = 0;
  block->TargetWindow = (long)(LONG_PTR)window;
  if (!setHook(TRUE)) return 5;

  ready = fopen(argv[3], "w");
  if (ready) fclose(ready);
  SetTimer(window, 1, 300000, NULL);
  while (GetMessageA(&message, NULL, 0, 0) > 0) DispatchMessageA(&message);
  setHook(FALSE);
  return 0;
}
