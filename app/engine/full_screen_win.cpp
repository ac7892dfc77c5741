#include "engine/full_screen_win.h"

#include <windows.h>

namespace vantor::win {

// Looked up at the first question, so that a system without the export (or
// a mingw without its declaration) costs nothing: the state reads as unknown.
bool ShellNotificationState::Query(NotificationState& state) {
  using QueryFn = HRESULT(WINAPI*)(int*);
  if (!looked_) {
    looked_ = true;
    HMODULE shell = GetModuleHandleW(L"shell32.dll");
    if (!shell) shell = LoadLibraryW(L"shell32.dll");
    if (shell) query_ = reinterpret_cast<void*>(GetProcAddress(shell, "SHQueryUserNotificationState"));
  }
  if (!query_) return false;
  int value = 0;
  if (reinterpret_cast<QueryFn>(query_)(&value) != S_OK) return false;
  state = static_cast<NotificationState>(value);
  return true;
}

}  // namespace vantor::win
