// How the status thread tells the main window that a result waits: a posted
// message (never a sent one), so the status thread never waits on the UI thread.
#pragma once

#include <windows.h>

#include "engine/status_monitor.h"

namespace vantor::win {

inline StatusWorker::ResultReady PostStatusNotice(HWND window, UINT message) {
  return [window, message] { PostMessageW(window, message, 0, 0); };
}

}  // namespace vantor::win
