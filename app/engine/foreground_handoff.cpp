#include "engine/foreground_handoff.h"

namespace vantor {

void ForegroundHandoff::Started(std::uint32_t processId) {
  process_ = processId;
  if (!processId) return;
  startedAt_ = rights_.NowMs();
  lookedAt_ = startedAt_;
  rights_.AllowForeground(processId);
}

void ForegroundHandoff::KeyEventSeen() {
  if (!process_) return;
  const std::uint32_t now = rights_.NowMs();
  if (now - startedAt_ >= kHandoffMs) {
    process_ = 0;
    return;
  }
  if (now - lookedAt_ >= kWindowLookMs) {
    lookedAt_ = now;
    if (rights_.ShowsWindow(process_)) {
      process_ = 0;
      return;
    }
  }
  rights_.AllowForeground(process_);
}

}  // namespace vantor
