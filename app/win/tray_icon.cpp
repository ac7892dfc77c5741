#include "win/tray_icon.h"

#include "base/wide_text_win.h"
#include "win/system_calls.h"
#include "win/text_cut.h"

namespace vantor::win {

void CopyCutWide(wchar_t* field, std::size_t capacity, const std::string& text) {
  const WideText wide = Wide(CutUtf8ToUnits(text, capacity - 1));
  const wchar_t* units = wide.c_str();
  std::size_t length = 0;
  for (; units[length] && length + 1 < capacity; ++length) field[length] = units[length];
  field[length] = L'\0';
}

void TrayIcon::SetIcon(HICON icon) {
  icon_ = icon;
  if (Active()) Notify(NIM_MODIFY);
}

void TrayIcon::SetTooltip(const std::string& text) {
  tooltip_ = text;
  if (Active()) Notify(NIM_MODIFY);
}

bool TrayIcon::AddIcon() {
  // An add that timed out may still have placed the icon: it is then modified.
  return Notify(NIM_ADD) || Notify(NIM_MODIFY);
}

void TrayIcon::DeleteIcon() { Notify(NIM_DELETE); }

void TrayIcon::StartRetryTimer(unsigned milliseconds) {
  SetTimer(window_, reinterpret_cast<UINT_PTR>(this), milliseconds, &TrayIcon::OnRetryTimer);
}

void TrayIcon::StopRetryTimer() { KillTimer(window_, reinterpret_cast<UINT_PTR>(this)); }

void CALLBACK TrayIcon::OnRetryTimer(HWND, UINT, UINT_PTR id, DWORD) {
  reinterpret_cast<TrayIcon*>(id)->presence_.OnRetryTimer();
}

UINT TrayIcon::TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

// The record's sizes as documented for NOTIFYICONDATAW: the platform refuses
// any other (Wine takes them all).
#ifdef _WIN64
static_assert(NOTIFYICONDATAW_V1_SIZE == 168 && NOTIFYICONDATAW_V2_SIZE == 952);
#else
static_assert(NOTIFYICONDATAW_V1_SIZE == 152 && NOTIFYICONDATAW_V2_SIZE == 936);
#endif

bool TrayIcon::Notify(DWORD action) {
  // The first version of the record: all the icon, tip and callback need.
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V1_SIZE;
  data.hWnd = window_;
  data.uID = kIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = callback_;
  data.hIcon = icon_;
  CopyCutWide(data.szTip, 64, tooltip_);
  return system_calls::NotifyIcon(action, &data) != FALSE;
}

bool TrayIcon::ShowBalloon(const std::string& text, const std::string& title, DWORD iconKind, UINT timeoutSeconds) {
  // The second version of the record, in the size of this build's layout: a
  // 64-bit build that passes the 32-bit size (488) is refused.
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = window_;
  data.uID = kIconId;
  data.uFlags = NIF_INFO;
  CopyCutWide(data.szInfo, sizeof(data.szInfo) / sizeof(wchar_t), text);
  CopyCutWide(data.szInfoTitle, sizeof(data.szInfoTitle) / sizeof(wchar_t), title);
  data.uTimeout = timeoutSeconds * 1000;
  data.dwInfoFlags = iconKind;
  return system_calls::NotifyIcon(NIM_MODIFY, &data) != FALSE;
}

}  // namespace vantor::win
