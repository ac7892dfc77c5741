#include "engine/foreground_handoff.h"

namespace vantor {

void ForegroundHandoff::Started(std::uint32_t processId) {
  process_ = processId;
  if (!processId) return;
  startedAt_ = rights_.NowMs();
  rights_.AllowForeground(processId);
}

void ForegroundHandoff::KeyEventSeen() {
  if (!process_) return;
  if (rights_.NowMs() - startedAt_ >= kHandoffMs || rights_.ShowsWindow(process_)) {
    process_ = 0;
    return;
  }
  rights_.AllowForeground(process_);
}

}  // namespace vantor
