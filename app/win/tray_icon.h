// The program's icon in the notification area: shown when activated, added
// again whenever the taskbar is re-created and retried for a while when an
// add fails, with a tooltip and a balloon.
#pragma once

#include <windows.h>

#include <string>

#include "win/tray_presence.h"

namespace vantor::win {

// Copies the UTF-8 `text` into a record's UTF-16 field of `capacity` units,
// cut on a whole character so that the terminator fits.
void CopyCutWide(wchar_t* field, std::size_t capacity, const std::string& text);

class TrayIcon : private TrayIconPort {
 public:
  static constexpr UINT kIconId = 1;

  // Mouse events arrive at `window` as `callbackMessage` (lParam: the mouse message).
  TrayIcon(HWND window, UINT callbackMessage) : window_(window), callback_(callbackMessage) {}
  ~TrayIcon() override { Deactivate(); }

  void SetIcon(HICON icon);
  // Shown cut to the record's 63 UTF-16 units, on a whole character.
  void SetTooltip(const std::string& text);
  const std::string& Tooltip() const { return tooltip_; }
  void Activate() { presence_.Show(); }
  void Deactivate() { presence_.Hide(); }
  bool Active() const { return presence_.Shown(); }
  // For the registered "TaskbarCreated" message: the taskbar lost every icon.
  void Readd() { presence_.OnTaskbarCreated(); }
  static UINT TaskbarCreatedMessage();

  bool ShowBalloon(const std::string& text, const std::string& title, DWORD iconKind, UINT timeoutSeconds);

 private:
  bool AddIcon() override;
  void DeleteIcon() override;
  // The timer calls back directly, so the window's own WM_TIMER handling never sees it.
  void StartRetryTimer(unsigned milliseconds) override;
  void StopRetryTimer() override;
  static void CALLBACK OnRetryTimer(HWND, UINT, UINT_PTR id, DWORD);

  bool Notify(DWORD action);
  HWND window_;
  UINT callback_;
  HICON icon_ = nullptr;
  std::string tooltip_;
  TrayPresence presence_{*this};
};

}  // namespace vantor::win
