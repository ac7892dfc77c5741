#include "win/tray_presence.h"

namespace vantor {

void TrayPresence::Show() {
  if (wanted_) return;
  wanted_ = true;
  Add();
}

void TrayPresence::Hide() {
  wanted_ = false;
  StopRetrying();
  if (shown_) port_.DeleteIcon();
  shown_ = false;
}

void TrayPresence::OnTaskbarCreated() {
  if (!wanted_) return;
  StopRetrying();
  Add();
}

void TrayPresence::OnRetryTimer() {
  if (!retrying_) return;
  --retriesLeft_;
  shown_ = port_.AddIcon();
  if (shown_ || retriesLeft_ == 0) StopRetrying();
}

void TrayPresence::Add() {
  shown_ = port_.AddIcon();
  if (shown_) return;
  retriesLeft_ = kRetries;
  retrying_ = true;
  port_.StartRetryTimer(kRetryMilliseconds);
}

void TrayPresence::StopRetrying() {
  if (!retrying_) return;
  retrying_ = false;
  retriesLeft_ = 0;
  port_.StopRetryTimer();
}

}  // namespace vantor
