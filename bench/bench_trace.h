/* What the benchmark's programs share: the wall clock in microseconds since
   1970, read with the platform's precise clock (under Wine that is the host's
   CLOCK_REALTIME, so times taken on either side compare), and a trace file
   kept mapped, so that a record costs a clock read and a store, no system
   call. Each record is one text line of kTraceRecordBytes: a name and a time. */
#ifndef VANTOR_BENCH_TRACE_H
#define VANTOR_BENCH_TRACE_H

#define __USE_MINGW_ANSI_STDIO 1 /* %llu in C as in C++ */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Windows 8 and later; the build's headers are set for an older version. */
WINBASEAPI VOID WINAPI GetSystemTimePreciseAsFileTime(LPFILETIME time);

static inline unsigned long long BenchNowUs(void) {
  FILETIME now;
  ULARGE_INTEGER t;
  GetSystemTimePreciseAsFileTime(&now);
  t.LowPart = now.dwLowDateTime;
  t.HighPart = now.dwHighDateTime;
  return (t.QuadPart - 116444736000000000ULL) / 10; /* 100 ns ticks since 1601 */
}

enum { kTraceRecordBytes = 32, kTraceRecords = 32768 };

typedef struct BenchTrace {
  char* view; /* null: recording is off */
  volatile LONG next;
} BenchTrace;

/* Creates the file anew at its full size, zero-filled, and maps it. */
static inline int BenchTraceOpen(BenchTrace* trace, const char* path) {
  HANDLE file, mapping;
  trace->view = NULL;
  trace->next = 0;
  file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) return 0;
  mapping = CreateFileMappingA(file, NULL, PAGE_READWRITE, 0, kTraceRecordBytes * kTraceRecords, NULL);
  CloseHandle(file);
  if (!mapping) return 0;
  /* The view keeps the file mapped after both handles are closed. */
  trace->view = (char*)MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0);
  CloseHandle(mapping);
  return trace->view != NULL;
}

static inline void BenchTraceRecordAt(BenchTrace* trace, const char* what, unsigned long long now) {
  char line[kTraceRecordBytes + 1];
  LONG index;
  if (!trace->view) return;
  index = InterlockedIncrement(&trace->next) - 1;
  if (index >= kTraceRecords) return;
  snprintf(line, sizeof line, "%-11s%20llu\n", what, now);
  memcpy(trace->view + (size_t)index * kTraceRecordBytes, line, kTraceRecordBytes);
}

static inline void BenchTraceRecord(BenchTrace* trace, const char* what) {
  BenchTraceRecordAt(trace, what, BenchNowUs());
}

#ifdef __cplusplus
}
#endif

#endif
