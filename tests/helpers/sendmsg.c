/* Sends or posts one message to a window, for the desktop tests: the
   system's end-of-session queries, a minimise command, a close request.
   Usage: sendmsg.exe send|post HWND MESSAGE [WPARAM [LPARAM]]
          sendmsg.exe enable HWND 0|1
   HWND and the numbers are decimal or 0x hex. MESSAGE, WPARAM and LPARAM may
   also be one of the names below, and MESSAGE "reg:NAME" is the registered
   message NAME (for example reg:TaskbarCreated).
   "send" waits up to 60 s for the window's answer (a handler may ask the user
   first) and prints "result=<decimal>"; "post" prints "posted". Exit code 0
   on success, 1 when the window did not answer or the post failed, 2 for a
   usage error.
   "enable" enables (1) or disables (0) the window, as the program itself
   would, and prints "enabled=<0|1>", the window's state afterwards: a test
   sets up control states that the program's own flows would make. */
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define ANSWER_MS 60000

static const struct {
  const char* name;
  unsigned long value;
} kNames[] = {
    {"WM_CLOSE", WM_CLOSE},
    {"WM_QUERYENDSESSION", WM_QUERYENDSESSION},
    {"WM_ENDSESSION", WM_ENDSESSION},
    {"WM_COMMAND", WM_COMMAND},
    {"WM_SYSCOMMAND", WM_SYSCOMMAND},
    {"WM_NCHITTEST", WM_NCHITTEST},
    {"WM_KEYDOWN", WM_KEYDOWN},
    {"WM_KEYUP", WM_KEYUP},
    {"WM_USER", WM_USER},
    {"WM_APP", WM_APP},
    {"SC_MINIMIZE", SC_MINIMIZE},
    {"SC_MAXIMIZE", SC_MAXIMIZE},
    {"SC_RESTORE", SC_RESTORE},
    {"SC_CLOSE", SC_CLOSE},
    {"SC_SIZE", SC_SIZE},
    {"ENDSESSION_LOGOFF", ENDSESSION_LOGOFF},
    {"ENDSESSION_CLOSEAPP", ENDSESSION_CLOSEAPP},
    {"TRUE", TRUE},
    {"FALSE", FALSE},
};

static int ParseValue(const char* text, unsigned long long* value) {
  char* end = NULL;
  size_t i;
  for (i = 0; i < sizeof kNames / sizeof kNames[0]; ++i)
    if (strcmp(text, kNames[i].name) == 0) {
      *value = kNames[i].value;
      return 1;
    }
  *value = strtoull(text, &end, 0);
  return *text != '\0' && *end == '\0';
}

static int ParseMessage(const char* text, UINT* message) {
  unsigned long long value = 0;
  if (strncmp(text, "reg:", 4) == 0) {
    *message = RegisterWindowMessageA(text + 4);
    return *message != 0;
  }
  if (!ParseValue(text, &value)) return 0;
  *message = (UINT)value;
  return 1;
}

/* Window handles have 32 significant bits, sign-extended in a 64-bit process. */
static HWND WindowOf(unsigned long long handle) { return (HWND)(LONG_PTR)(LONG)(unsigned long)handle; }

static int Enable(HWND window, int on) {
  if (!IsWindow(window)) {
    puts("no such window");
    return 1;
  }
  EnableWindow(window, on);
  printf("enabled=%d\n", IsWindowEnabled(window) ? 1 : 0);
  return 0;
}

static int Deliver(HWND window, int post, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (post) {
    if (!PostMessageA(window, message, wParam, lParam)) {
      printf("post failed: error %lu\n", GetLastError());
      return 1;
    }
    puts("posted");
    return 0;
  }
  if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, ANSWER_MS, &result)) {
    printf("no answer: error %lu\n", GetLastError());
    return 1;
  }
  printf("result=%lld\n", (long long)(LONG_PTR)result);
  return 0;
}

int main(int argc, char** argv) {
  unsigned long long handle = 0, wParam = 0, lParam = 0;
  UINT message = 0;
  int status;
  const int enable = argc == 4 && strcmp(argv[1], "enable") == 0;
  if (enable ? !ParseValue(argv[2], &handle) || !ParseValue(argv[3], &wParam)
             : argc < 4 || argc > 6 || (strcmp(argv[1], "send") != 0 && strcmp(argv[1], "post") != 0) ||
                   !ParseValue(argv[2], &handle) || !ParseMessage(argv[3], &message) ||
                   (argc > 4 && !ParseValue(argv[4], &wParam)) || (argc > 5 && !ParseValue(argv[5], &lParam))) {
    fputs("usage: sendmsg.exe send|post HWND MESSAGE [WPARAM [LPARAM]] | enable HWND 0|1\n", stderr);
    return 2;
  }
  _setmode(_fileno(stdout), _O_BINARY); /* lines end in \n alone, as the shell expects */
  if (enable)
    status = Enable(WindowOf(handle), wParam != 0);
  else
    status = Deliver(WindowOf(handle), strcmp(argv[1], "post") == 0, message, (WPARAM)wParam, (LPARAM)lParam);
  fflush(stdout);
  return status;
}
