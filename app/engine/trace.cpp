#include "engine/trace.h"

namespace vantor {

namespace detail {
// Constant-initialised: a recorder's static initializer may set it before or
// after this file's own initialisation runs.
TraceSink traceSink = nullptr;
unsigned turnMessage = 0;
}  // namespace detail

void SetTraceSink(TraceSink sink) { detail::traceSink = sink; }

}  // namespace vantor
