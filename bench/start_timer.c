/* Times process starts.
     start_timer.exe window <runs> <timeout ms> <title prefix> <program>
       from just before CreateProcessA to the first visible top-level window of
       the new process whose title begins with the prefix; the process is then
       ended. The program starts in its own folder.
     start_timer.exe launch <runs> <program>
       from just before CreateProcessA to the first instruction of a launch
       probe, which writes that time to its own path + ".time".
   One start before the measured runs warms the caches. Prints one line per run
   and "median_ms=..." last; exits with 1 when a run timed out. */
#include <stdlib.h>

#include "bench_trace.h"

typedef struct WindowSearch {
  DWORD processId;
  const char* prefix;
  int found;
  char title[256];
} WindowSearch;

static BOOL CALLBACK CheckWindow(HWND window, LPARAM data) {
  WindowSearch* search = (WindowSearch*)data;
  DWORD owner = 0;
  char title[256] = "";
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  GetWindowTextA(window, title, sizeof title);
  strcpy(search->title, title);
  search->found = strncmp(title, search->prefix, strlen(search->prefix)) == 0;
  return !search->found;
}

static int Start(const char* program, PROCESS_INFORMATION* created) {
  char line[MAX_PATH * 2], folder[MAX_PATH];
  STARTUPINFOA startup = {0};
  char* slash;
  startup.cb = sizeof startup;
  snprintf(line, sizeof line, "\"%s\"", program);
  snprintf(folder, sizeof folder, "%s", program);
  slash = strrchr(folder, '\\');
  if (slash) slash[1] = '\0';
  return CreateProcessA(NULL, line, NULL, NULL, FALSE, 0, NULL, slash ? folder : NULL, &startup, created);
}

/* Milliseconds to the window, or -1 after the timeout. */
static double TimeWindow(const char* program, const char* prefix, int timeoutMs, char* lastTitle) {
  PROCESS_INFORMATION created = {0};
  WindowSearch search = {0};
  const unsigned long long start = BenchNowUs();
  unsigned long long now = start;
  double result = -1;
  if (!Start(program, &created)) return -1;
  search.processId = created.dwProcessId;
  search.prefix = prefix;
  while (now - start < (unsigned long long)timeoutMs * 1000) {
    EnumWindows(CheckWindow, (LPARAM)&search);
    now = BenchNowUs();
    if (search.found) {
      result = (now - start) / 1000.0;
      break;
    }
    Sleep(1);
  }
  strcpy(lastTitle, search.title);
  TerminateProcess(created.hProcess, 0);
  WaitForSingleObject(created.hProcess, 5000);
  CloseHandle(created.hThread);
  CloseHandle(created.hProcess);
  return result;
}

static double TimeLaunch(const char* program) {
  PROCESS_INFORMATION created = {0};
  char record[MAX_PATH + 8];
  unsigned long long start, started = 0;
  FILE* in;
  snprintf(record, sizeof record, "%s.time", program);
  DeleteFileA(record);
  start = BenchNowUs();
  if (!Start(program, &created)) return -1;
  WaitForSingleObject(created.hProcess, 10000);
  CloseHandle(created.hThread);
  CloseHandle(created.hProcess);
  in = fopen(record, "r");
  if (!in) return -1;
  if (fscanf(in, "%llu", &started) != 1) started = 0;
  fclose(in);
  return started ? ((long long)(started - start)) / 1000.0 : -1;
}

static int Compare(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

int main(int argc, char** argv) {
  double times[100];
  char title[256] = "";
  int runs, run, window;
  if (argc < 4) return 2;
  window = strcmp(argv[1], "window") == 0;
  if (window && argc < 6) return 2;
  runs = atoi(argv[2]);
  if (runs < 1 || runs > 100) return 2;
  for (run = 0; run <= runs; ++run) {
    const double ms = window ? TimeWindow(argv[5], argv[4], atoi(argv[3]), title) : TimeLaunch(argv[3]);
    if (ms < 0) {
      printf("timeout; last visible window: \"%s\"\n", title);
      return 1;
    }
    if (run == 0) continue;
    times[run - 1] = ms;
    printf("run %d: %.1f ms%s%s%s\n", run, ms, window ? " \"" : "", window ? title : "", window ? "\"" : "");
  }
  qsort(times, runs, sizeof times[0], Compare);
  printf("median_ms=%.1f\n", times[runs / 2]);
  return 0;
}
