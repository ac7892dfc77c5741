// The window's and the tray's icons, from the program folder's icon files,
// which hold several sizes: loaded at the sizes the window's DPI asks for,
// and again when it changes.
#pragma once

#include <windows.h>

#include <string>

#include "win/tray_icon.h"

namespace vantor::win {

class ProgramIcons {
 public:
  ProgramIcons() = default;
  ~ProgramIcons();
  ProgramIcons(const ProgramIcons&) = delete;
  ProgramIcons& operator=(const ProgramIcons&) = delete;

  // Loads both at `dpi` and hands them to `window` and `tray`, then lets the
  // ones they replace go. False when the tray's file gives no icon: nothing
  // changes then.
  bool Show(const std::string& folder, int dpi, HWND window, TrayIcon& tray);
  // While paused the tray shows a grey copy of its icon, made at run time.
  void ShowPaused(bool paused, TrayIcon& tray);

 private:
  void ShowTrayIcon(TrayIcon& tray);

  HICON window_ = nullptr;
  HICON tray_ = nullptr;
  HICON greyTray_ = nullptr;
  bool paused_ = false;
};

}  // namespace vantor::win
