#include "win/dpi_win.h"

namespace vantor::win {

int WindowDpi(HWND window) {
  using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
  static const auto call = reinterpret_cast<GetDpiForWindowCall>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  if (call && window) {
    const UINT dpi = call(window);
    if (dpi) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kBaseDpi;
}

int Scaled(int length96, int dpi) { return ScaleToDpi(length96, dpi); }

Placement ScaledPlacement(Placement at96, int dpi) {
  return {Scaled(at96.x, dpi), Scaled(at96.y, dpi), Scaled(at96.width, dpi), Scaled(at96.height, dpi)};
}

HFONT CreateUiFont(int dpi) {
  constexpr int kCharacterHeight96 = -12;
  return CreateFontA(Scaled(kCharacterHeight96, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Tahoma");
}

}  // namespace vantor::win
