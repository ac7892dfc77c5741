// The program's own window messages, beside the hook's registered key-event
// message and the tray's TaskbarCreated: one list, so that no two share a number.
#pragma once

#include <windows.h>

namespace vantor {

enum OwnMessage : UINT {
  kTrayMessage = WM_APP + 1,
  kStatusResultMessage = WM_APP + 2,
  // The program priority list's change, posted to the window by the
  // preferences panel and handed back to it once the list has finished its
  // own work.
  kPriorityChosenMessage = WM_APP + 3,
  // A window shortcut, run once its key-down has reached the focused control.
  kShortcutMessage = WM_APP + 4,
  // The start worker has carried out launches.
  kStartsDoneMessage = WM_APP + 5,
  // A command-line switch, answered to its caller and carried out from here.
  kSwitchMessage = WM_APP + 6,
};

}  // namespace vantor
