// The shell's user notification state, read through shell32's export.
#pragma once

#include "engine/full_screen.h"

namespace vantor::win {

class ShellNotificationState : public NotificationStateQuery {
 public:
  bool Query(NotificationState& state) override;

 private:
  void* query_ = nullptr;  // shell32's SHQueryUserNotificationState
  bool looked_ = false;
};

}  // namespace vantor::win
