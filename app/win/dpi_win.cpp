#include "win/dpi_win.h"

namespace vantor::win {

namespace {

template <typename Call>
Call User32Call(const char* name) {
  return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// The frame's thickness around the client area at `dpi`.
PixelSize FrameAround(DWORD style, DWORD exStyle, int dpi) {
  using AdjustForDpiCall = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = User32Call<AdjustForDpiCall>("AdjustWindowRectExForDpi");
  RECT frame{0, 0, 0, 0};
  if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi)))
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

int WindowDpi(HWND window) {
  using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
  static const auto call = User32Call<GetDpiForWindowCall>("GetDpiForWindow");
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

Placement ScaledPlacement(Placement at96, int dpi) { return ScaleToDpi(at96, dpi); }

HFONT CreateUiFont(int dpi) {
  constexpr int kCharacterHeight96 = -12;
  return CreateFontW(Scaled(kCharacterHeight96, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
}

SIZE ScaledFrame::OuterSize(int dpi) const {
  const PixelSize outer = vantor::OuterSize(client96_, dpi, FrameAround(style_, exStyle_, dpi));
  return {outer.width, outer.height};
}

LRESULT ScaledFrame::AnswerScaledSize(WPARAM wParam, LPARAM lParam) const {
  *reinterpret_cast<SIZE*>(lParam) = OuterSize(static_cast<int>(wParam));
  return TRUE;
}

HFONT ScaledFrame::Rescale(HWND window, int dpi, const RECT& suggested) const {
  const HFONT font = CreateUiFont(dpi);
  const SIZE outer = OuterSize(dpi);
  SetWindowPos(window, nullptr, suggested.left, suggested.top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  Control::PlaceAllAnew(window, dpi, font);
  return font;
}

}  // namespace vantor::win
