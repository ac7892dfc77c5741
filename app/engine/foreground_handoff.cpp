#include "engine/foreground_handoff.h"

namespace vantor {

void ForegroundHandoff::CombinationFired(const std::array<std::uint8_t, kKeySlots>& keys) {
  combination_ = keys;
  awaitingStart_ = true;
  typedElsewhere_ = false;
}

void ForegroundHandoff::Started(std::uint32_t processId) {
  process_ = typedElsewhere_ ? 0 : processId;
  awaitingStart_ = typedElsewhere_ = false;
  if (!process_) return;
  startedAt_ = rights_.NowMs();
  lookedAt_ = startedAt_;
  rights_.AllowForeground(process_);
}

void ForegroundHandoff::KeyEventSeen(int key, bool freshPress) {
  if (freshPress && !PartOfCombination(key)) {
    typedElsewhere_ = awaitingStart_;
    process_ = 0;
    return;
  }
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

bool ForegroundHandoff::PartOfCombination(int key) const {
  for (std::uint8_t own : combination_)
    if (own != 0 && own == key) return true;
  return false;
}

}  // namespace vantor
