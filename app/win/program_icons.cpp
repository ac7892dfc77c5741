#include "win/program_icons.h"

#include "base/wide_text_win.h"
#include "win/dpi_win.h"

namespace vantor::win {

namespace {

HICON LoadIconFile(const std::string& file, int size) {
  return static_cast<HICON>(LoadImageW(nullptr, Wide(file).c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE));
}

}  // namespace

ProgramIcons::~ProgramIcons() {
  if (window_) DestroyIcon(window_);
  if (tray_) DestroyIcon(tray_);
}

bool ProgramIcons::Show(const std::string& folder, int dpi, HWND window, TrayIcon& tray) {
  // The small icon's and the large icon's sizes at this DPI (SM_CXSMICON, SM_CXICON).
  const HICON trayIcon = LoadIconFile(folder + "QX_Tray.ico", Scaled(16, dpi));
  if (!trayIcon) return false;
  const HICON windowIcon = LoadIconFile(folder + "QX.ico", Scaled(32, dpi));
  if (windowIcon) SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(windowIcon));
  tray.SetIcon(trayIcon);
  if (tray_) DestroyIcon(tray_);
  tray_ = trayIcon;
  if (windowIcon) {
    if (window_) DestroyIcon(window_);
    window_ = windowIcon;
  }
  return true;
}

}  // namespace vantor::win
