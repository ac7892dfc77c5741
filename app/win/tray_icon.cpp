#include "win/tray_icon.h"

#include <cstring>

#include "win/system_calls.h"

namespace vantor::win {

namespace {

void CopyCut(char* field, std::size_t capacity, const std::string& text) {
  const std::size_t length = text.size() < capacity ? text.size() : capacity - 1;
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

}  // namespace

void TrayIcon::SetIcon(HICON icon) {
  icon_ = icon;
  if (active_) Notify(NIM_MODIFY);
}

void TrayIcon::SetTooltip(const std::string& text) {
  tooltip_ = text.substr(0, 63);
  if (active_) Notify(NIM_MODIFY);
}

void TrayIcon::Activate() {
  if (active_) return;
  active_ = Notify(NIM_ADD);
}

void TrayIcon::Deactivate() {
  if (!active_) return;
  Notify(NIM_DELETE);
  active_ = false;
}

void TrayIcon::Readd() {
  if (active_) Notify(NIM_ADD);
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
