#include "win/program_icons.h"

#include <cstdint>
#include <vector>

#include "base/wide_text_win.h"
#include "win/dpi_win.h"

namespace vantor::win {

namespace {

HICON LoadIconFile(const std::string& file, int size) {
  return static_cast<HICON>(LoadImageW(nullptr, Wide(file).c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE));
}

// A grey, lighter copy of `icon` with its transparency kept, or null.
HICON GreyCopy(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return nullptr;
  HICON grey = nullptr;
  BITMAP bitmap{};
  if (info.hbmColor && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
    const int width = bitmap.bmWidth, height = bitmap.bmHeight;
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const HDC screen = GetDC(nullptr);
    if (GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS) ==
        height) {
      for (std::uint32_t& pixel : pixels) {
        const std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        const std::uint32_t level = 96 + (r * 30 + g * 59 + b * 11) / 100 / 2;
        pixel = (pixel & 0xFF000000u) | level << 16 | level << 8 | level;
      }
      const HBITMAP colour = CreateCompatibleBitmap(screen, width, height);
      if (colour &&
          SetDIBits(screen, colour, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS) == height) {
        ICONINFO greyInfo{TRUE, 0, 0, info.hbmMask, colour};
        grey = CreateIconIndirect(&greyInfo);
      }
      if (colour) DeleteObject(colour);
    }
    ReleaseDC(nullptr, screen);
  }
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return grey;
}

}  // namespace

ProgramIcons::~ProgramIcons() {
  if (window_) DestroyIcon(window_);
  if (tray_) DestroyIcon(tray_);
  if (greyTray_) DestroyIcon(greyTray_);
}

void ProgramIcons::ShowPaused(bool paused, TrayIcon& tray) {
  paused_ = paused;
  ShowTrayIcon(tray);
}

void ProgramIcons::ShowTrayIcon(TrayIcon& tray) {
  if (!tray_) return;
  if (paused_ && !greyTray_) greyTray_ = GreyCopy(tray_);
  tray.SetIcon(paused_ && greyTray_ ? greyTray_ : tray_);
}

bool ProgramIcons::Show(const std::string& folder, int dpi, HWND window, TrayIcon& tray) {
  // The small icon's and the large icon's sizes at this DPI (SM_CXSMICON, SM_CXICON).
  const HICON trayIcon = LoadIconFile(folder + "QX_Tray.ico", Scaled(16, dpi));
  if (!trayIcon) return false;
  const HICON windowIcon = LoadIconFile(folder + "QX.ico", Scaled(32, dpi));
  if (windowIcon) SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(windowIcon));
  const HICON replacedTray = tray_, replacedGrey = greyTray_;
  tray_ = trayIcon;
  greyTray_ = nullptr;
  ShowTrayIcon(tray);
  if (replacedTray) DestroyIcon(replacedTray);
  if (replacedGrey) DestroyIcon(replacedGrey);
  if (windowIcon) {
    if (window_) DestroyIcon(window_);
    window_ = windowIcon;
  }
  return true;
}

}  // namespace vantor::win
