/* Prints the working set, private bytes, handle count and CPU time of the
   first running process of the given executable name, for the benchmark:
   pid=... ws_kb=... private_kb=... handles=... cpu_us=... at_us=...
   Wine answers GetProcessHandleCount for another process with 0; the count
   then comes from the system's handle list, which Wine does keep. */
#include "bench_trace.h"
/* after windows.h, which bench_trace.h brings */
#include <psapi.h>
#include <stdlib.h>
#include <tlhelp32.h>

static DWORD FindProcess(const char* exeName) {
  PROCESSENTRY32 entry;
  DWORD id = 0;
  BOOL more;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  entry.dwSize = sizeof entry;
  for (more = Process32First(snapshot, &entry); more && !id; more = Process32Next(snapshot, &entry))
    if (lstrcmpiA(entry.szExeFile, exeName) == 0) id = entry.th32ProcessID;
  CloseHandle(snapshot);
  return id;
}

typedef struct HandleEntry {
  PVOID object;
  ULONG_PTR processId, handle;
  ULONG access;
  USHORT creatorBackTrace, objectType;
  ULONG attributes, reserved;
} HandleEntry;

typedef struct HandleList {
  ULONG_PTR count, reserved;
  HandleEntry handles[1];
} HandleList;

/* Handles of the process in the system's list, or 0 when it cannot be read. */
static DWORD ListedHandles(DWORD processId) {
  typedef LONG(WINAPI * QueryFn)(ULONG, PVOID, ULONG, PULONG);
  enum { kExtendedHandleInformation = 64 };
  const LONG kLengthMismatch = (LONG)0xC0000004;
  QueryFn query = (QueryFn)(void*)GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation");
  ULONG size = 1 << 20, needed = 0;
  DWORD count = 0;
  ULONG_PTR i;
  HandleList* list = NULL;
  LONG status = kLengthMismatch;
  if (!query) return 0;
  while (status == kLengthMismatch && size <= (1u << 28)) {
    free(list);
    list = (HandleList*)malloc(size);
    if (!list) return 0;
    status = query(kExtendedHandleInformation, list, size, &needed);
    size *= 2;
  }
  if (status == 0)
    for (i = 0; i < list->count; ++i) count += list->handles[i].processId == processId;
  free(list);
  return count;
}

static unsigned long long Us(FILETIME time) {
  ULARGE_INTEGER t;
  t.LowPart = time.dwLowDateTime;
  t.HighPart = time.dwHighDateTime;
  return t.QuadPart / 10;
}

int main(int argc, char** argv) {
  PROCESS_MEMORY_COUNTERS memory = {0};
  FILETIME created, exited, kernel, user;
  DWORD handles = 0, id;
  HANDLE process;
  if (argc < 2) return 2;
  id = FindProcess(argv[1]);
  process = id ? OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id) : NULL;
  if (!process) {
    printf("no process %s\n", argv[1]);
    return 1;
  }
  memory.cb = sizeof memory;
  if (!GetProcessMemoryInfo(process, &memory, sizeof memory) || !GetProcessHandleCount(process, &handles) ||
      !GetProcessTimes(process, &created, &exited, &kernel, &user)) {
    printf("no figures for %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  if (handles == 0) handles = ListedHandles(id);
  printf("pid=%lu ws_kb=%llu private_kb=%llu handles=%lu cpu_us=%llu at_us=%llu\n", id,
         (unsigned long long)memory.WorkingSetSize / 1024, (unsigned long long)memory.PagefileUsage / 1024,
         handles, Us(kernel) + Us(user), BenchNowUs());
  CloseHandle(process);
  return 0;
}
