/* The program the benchmark launches. Its first act is to read the clock; it
   writes that time to its own path + ".time" and ends at once. A GUI program,
   as users launch, so that no console is made for it. */
#include "bench_trace.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  const unsigned long long started = BenchNowUs();
  char record[MAX_PATH + 8] = "", partial[MAX_PATH + 16];
  FILE* out;
  (void)instance, (void)previous, (void)commandLine, (void)show;
  GetModuleFileNameA(NULL, record, MAX_PATH);
  strcat(record, ".time");
  /* Written beside, then renamed: a reader never sees half a record. */
  snprintf(partial, sizeof partial, "%s.part", record);
  out = fopen(partial, "w");
  if (!out) return 2;
  fprintf(out, "%llu\n", started);
  fclose(out);
  MoveFileExA(partial, record, MOVEFILE_REPLACE_EXISTING);
  return 0;
}
