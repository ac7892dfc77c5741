#include "win/tray_icon.h"

#include <cstring>

#include "win/system_calls.h"
#include "win/text_cut.h"

namespace vantor::win {

namespace {

bool AnsiLeadByte(unsigned char byte) { return IsDBCSLeadByte(byte) != FALSE; }

std::string CutForField(const std::string& text, std::size_t capacity) {
  return CutAtCharacter(text, capacity - 1, AnsiLeadByte);
}

void CopyCut(char* field, std::size_t capacity, const std::string& text) {
  const std::string cut = CutForField(text, capacity);
  std::memcpy(field, cut.c_str(), cut.size() + 1);
}

}  // namespace

void TrayIcon::SetIcon(HICON icon) {
  icon_ = icon;
  if (Active()) Notify(NIM_MODIFY);
}

void TrayIcon::SetTooltip(const std::string& text) {
  tooltip_ = CutForField(text, 64);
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
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}

bool TrayIcon::Notify(DWORD action) {
  // The first version of the record: all the icon, tip and callback need.
  NOTIFYICONDATAA data{};
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data.hWnd = window_;
  data.uID = kIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = callback_;
  data.hIcon = icon_;
  CopyCut(data.szTip, 64, tooltip_);
  return system_calls::NotifyIcon(action, &data) != FALSE;
}

bool TrayIcon::ShowBalloon(const std::string& text, const std::string& title, DWORD iconKind, UINT timeoutSeconds) {
  // The second version of the record, in the size of this build's layout: a
  // 64-bit build that passes the 32-bit size (488) is refused.
  NOTIFYICONDATAA data{};
  data.cbSize = NOTIFYICONDATAA_V2_SIZE;
  data.hWnd = window_;
  data.uID = kIconId;
  data.uFlags = NIF_INFO;
  CopyCut(data.szInfo, sizeof(data.szInfo), text);
  CopyCut(data.szInfoTitle, sizeof(data.szInfoTitle), title);
  data.uTimeout = timeoutSeconds * 1000;
  data.dwInfoFlags = iconKind;
  return system_calls::NotifyIcon(NIM_MODIFY, &data) != FALSE;
}

}  // namespace vantor::win
