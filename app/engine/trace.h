// Marks on the road of a key press, for the benchmark's breakdown of where a
// launch's time goes. The program records nothing: the sink stays null unless
// a benchmark build links a recorder that sets it, so a mark costs one load and
// one branch that is never taken.
#pragma once

namespace vantor {

enum class TracePoint {
  MessageReceived,  // the key-event message reached HandleKeyEvent
  DecisionMade,     // the held keys were matched against the catalogue
  SnapshotTaken,    // the running programs were checked
  StartBegun,       // the thread that creates the process took the start
  ProcessCreated,   // the platform's process creation returned
  TurnBegun,        // the window thread's message loop took a message
  TurnEnded,        // ... and is about to wait for the next one
};

using TraceSink = void (*)(TracePoint point);

namespace detail {
extern TraceSink traceSink;
extern unsigned turnMessage;
}

// Set before the first key event (the recorder does it from a static initializer).
void SetTraceSink(TraceSink sink);

inline void TraceMark(TracePoint point) {
  if (detail::traceSink) detail::traceSink(point);
}

// TurnBegun, with the message the turn handles: a long turn names it.
inline void TraceTurnBegun(unsigned message) {
  if (!detail::traceSink) return;
  detail::turnMessage = message;
  detail::traceSink(TracePoint::TurnBegun);
}

}  // namespace vantor
