#include "shell/splash_win.h"

#include "base/wide_text_win.h"
#include "win/dpi_win.h"
#include "win/window.h"

namespace vantor::win {

namespace {

constexpr ScaledFrame kFrame{{217, 53}, WS_POPUP | WS_BORDER, WS_EX_TOOLWINDOW};

HWND SplashLine(HWND parent, const wchar_t* text, int y, HFONT font, int dpi) {
  const Placement at = ScaledPlacement({8, y - 8, 201, 15}, dpi);
  HWND label = CreateWindowExW(0, L"STATIC", text, WS_CHILD | WS_VISIBLE | SS_CENTER, at.x, at.y, at.width,
                               at.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return label;
}

}  // namespace

void SplashWindow::Show(HWND owner) {
  // Not yet shown, the splash has the DPI of the screen it opens on.
  const int dpi = WindowDpi(nullptr);
  const SIZE outer = kFrame.OuterSize(dpi);
  const int width = outer.cx, height = outer.cy;
  window_ = CreateWindowExW(kFrame.ExStyle(), L"STATIC", L"Vantor", kFrame.Style(),
                            (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                            width, height, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window_) return;
  if (HMENU menu = GetSystemMenu(window_, FALSE)) DeleteMenu(menu, SC_CLOSE, MF_BYCOMMAND);
  font_ = CreateUiFont(dpi);
  SplashLine(window_, L"Vantor", 17, font_, dpi);
  SplashLine(window_, Wide("\xD0\x97\xD0\xB0\xD0\xB3\xD1\x80\xD1\x83\xD0\xB7\xD0\xBA\xD0\xB0 "
                      "\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD1\x8B...")
            .c_str(),
        41, font_, dpi);
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
  ProcessPendingMessages();
}

void SplashWindow::Close() {
  if (window_) DestroyWindow(window_);
  window_ = nullptr;
  if (font_) DeleteObject(font_);
  font_ = nullptr;
}

}  // namespace vantor::win
