/* Started by the Windows-side and desktop tests. Writes how it was started to
   the file named by its first argument, or without arguments to its own path
   followed by ".log": the start-up flags and show command, its priority class
   and its current folder, then on a second line its command line. With "stay" as second argument it keeps running (at
   most a minute) so that tests can find and end it. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
  char own[MAX_PATH + 8] = "";
  const char* record = argv[1];
  if (argc < 2) {
    GetModuleFileNameA(NULL, own, MAX_PATH);
    strcat(own, ".log");
    record = own;
  }
  {
    STARTUPINFOA startup;
    char folder[MAX_PATH] = "";
    char partial[MAX_PATH + 8];
    FILE* out;
    GetStartupInfoA(&startup);
    GetCurrentDirectoryA(sizeof folder, folder);
    /* Written beside, then renamed: a reader never sees half a record. */
    snprintf(partial, sizeof partial, "%s.part", record);
    out = fopen(partial, "w");
    if (!out) return 2;
    fprintf(out, "flags=%lu show=%u priority=%lu folder=%s\n", (unsigned long)startup.dwFlags,
            (unsigned)startup.wShowWindow, (unsigned long)GetPriorityClass(GetCurrentProcess()), folder);
    fprintf(out, "cmdline=%s\n", GetCommandLineA());
    fclose(out);
    MoveFileExA(partial, record, MOVEFILE_REPLACE_EXISTING);
  }
  if (argc > 2 && strcmp(argv[2], "stay") == 0) Sleep(60000);
  return 0;
}
