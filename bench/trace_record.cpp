// Linked straight into benchmark builds only (hotkey_host, QX_bench): records
// every trace mark of the program with its time in the file named by the
// environment variable VANTOR_TRACE_FILE, which the benchmark reads while the
// program runs. Without the variable nothing is recorded.
#include <cstdlib>

#include "bench_trace.h"
#include "engine/trace.h"

namespace {

BenchTrace trace;

void Record(vantor::TracePoint point) {
  static const char* const kNames[] = {"received", "decided", "snapshot", "created"};
  BenchTraceRecord(&trace, kNames[static_cast<int>(point)]);
}

struct Recorder {
  Recorder() {
    const char* path = std::getenv("VANTOR_TRACE_FILE");
    if (path && *path && BenchTraceOpen(&trace, path)) vantor::SetTraceSink(Record);
  }
} recorder;

}  // namespace
