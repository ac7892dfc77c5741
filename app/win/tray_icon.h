// The program's icon in the notification area: added when activated, added
// again when the taskbar is re-created, with a tooltip and a balloon.
#pragma once

#include <windows.h>

#include <string>

namespace vantor::win {

class TrayIcon {
 public:
  static constexpr UINT kIconId = 1;

  // Mouse events arrive at `window` as `callbackMessage` (lParam: the mouse message).
  TrayIcon(HWND window, UINT callbackMessage) : window_(window), callback_(callbackMessage) {}
  ~TrayIcon() { Deactivate(); }

  void SetIcon(HICON icon);
  // At most 63 characters are kept.
  void SetTooltip(const std::string& text);
  const std::string& Tooltip() const { return tooltip_; }
  void Activate();
  void Deactivate();
  bool Active() const { return active_; }
  // For the registered "TaskbarCreated" message: the taskbar lost every icon.
  void Readd();
  static UINT TaskbarCreatedMessage();

  bool ShowBalloon(const std::string& text, const std::string& title, DWORD iconKind, UINT timeoutSeconds);

 private:
  bool Notify(DWORD action);
  HWND window_;
  UINT callback_;
  HICON icon_ = nullptr;
  std::string tooltip_;
  bool active_ = false;
};

}  // namespace vantor::win
