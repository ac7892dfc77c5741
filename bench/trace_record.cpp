// Linked straight into benchmark builds only (hotkey_host, QX_bench): records
// every trace mark of the program with its time in the file named by the
// environment variable VANTOR_TRACE_FILE, which the benchmark reads while the
// program runs. Without the variable nothing is recorded.
//
// The message loop's turns are too many to keep each: a turn is recorded, as a
// "turn" record at its start and a "turned" record at its end, only when it
// kept the window thread busy for a millisecond or more, with a "message"
// record between them that names the message it handled.
#include <cstdlib>

#include "bench_trace.h"
#include "engine/trace.h"

namespace {

constexpr unsigned long long kShortestTurnUs = 1000;

BenchTrace trace;
unsigned long long turnBegun = 0;  // the window thread alone marks turns

void Record(vantor::TracePoint point) {
  static const char* const kNames[] = {"received", "decided", "snapshot", "begun", "created"};
  switch (point) {
    case vantor::TracePoint::TurnBegun:
      turnBegun = BenchNowUs();
      return;
    case vantor::TracePoint::TurnEnded: {
      const unsigned long long now = BenchNowUs();
      if (turnBegun && now - turnBegun >= kShortestTurnUs) {
        BenchTraceRecordAt(&trace, "turn", turnBegun);
        BenchTraceRecordAt(&trace, "message", vantor::detail::turnMessage);
        BenchTraceRecordAt(&trace, "turned", now);
      }
      return;
    }
    default:
      BenchTraceRecord(&trace, kNames[static_cast<int>(point)]);
  }
}

struct Recorder {
  Recorder() {
    const char* path = std::getenv("VANTOR_TRACE_FILE");
    if (path && *path && BenchTraceOpen(&trace, path)) vantor::SetTraceSink(Record);
  }
} recorder;

}  // namespace
