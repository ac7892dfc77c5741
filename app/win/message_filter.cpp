#include "win/message_filter.h"

#include <initializer_list>

namespace vantor::win {

bool AllowMessageFromBelow(HWND window, UINT message) {
  constexpr DWORD kAllow = 1;  // MSGFLT_ALLOW, and MSGFLT_ADD of the older call
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  // Windows 7 and later: for this window only.
  using FilterOfWindow = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
  if (const auto filter = reinterpret_cast<FilterOfWindow>(
          reinterpret_cast<void*>(GetProcAddress(user32, "ChangeWindowMessageFilterEx"))))
    return filter(window, message, kAllow, nullptr) != 0;
  // Windows Vista: for the whole process.
  using FilterOfProcess = BOOL(WINAPI*)(UINT, DWORD);
  if (const auto filter = reinterpret_cast<FilterOfProcess>(
          reinterpret_cast<void*>(GetProcAddress(user32, "ChangeWindowMessageFilter"))))
    return filter(message, kAllow) != 0;
  return true;
}

bool AllowFileDropsFromBelow(HWND window) {
  constexpr UINT kCopyGlobalData = 0x49;
  bool allowed = true;
  for (const UINT message : {static_cast<UINT>(WM_DROPFILES), static_cast<UINT>(WM_COPYDATA), kCopyGlobalData})
    allowed = AllowMessageFromBelow(window, message) && allowed;
  return allowed;
}

}  // namespace vantor::win
