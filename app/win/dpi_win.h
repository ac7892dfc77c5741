// The DPI a window is shown at and the layout's 96-DPI figures scaled to it.
#pragma once

#include <windows.h>

#include "win/controls.h"
#include "win/dpi_scale.h"

namespace vantor::win {

// Sent to per-monitor-aware top-level windows (the second is Windows 10 1703
// and later, and only to per-monitor v2 windows).
constexpr UINT kDpiChangedMessage = 0x02E0;       // WM_DPICHANGED
constexpr UINT kGetDpiScaledSizeMessage = 0x02E4;  // WM_GETDPISCALEDSIZE

// The DPI of the window's monitor (GetDpiForWindow, Windows 10 1607 and
// later); before that the screen's, which is the system DPI.
int WindowDpi(HWND window);

// A length or a placement given for 96 DPI, scaled to `dpi`: the one place the
// layout is scaled (out of line, which keeps the program small).
int Scaled(int length96, int dpi);
Placement ScaledPlacement(Placement at96, int dpi);

// The windows' font: Tahoma, 12 pixels high at 96 DPI, scaled to `dpi`.
HFONT CreateUiFont(int dpi);

// A top-level window without a menu whose client area is a 96-DPI layout
// scaled to the window's DPI.
class ScaledFrame {
 public:
  constexpr ScaledFrame(PixelSize client96, DWORD style, DWORD exStyle)
      : client96_(client96), style_(style), exStyle_(exStyle) {}

  DWORD Style() const { return style_; }
  DWORD ExStyle() const { return exStyle_; }
  // The window's outer size at `dpi`. The frame around the client area is
  // AdjustWindowRectExForDpi's (Windows 10 1607 and later) where present:
  // AdjustWindowRectEx knows only the system DPI's frame, which is all an
  // older system draws.
  SIZE OuterSize(int dpi) const;
  // WM_GETDPISCALEDSIZE: the outer size at the coming DPI, so that the
  // suggested rectangle of WM_DPICHANGED keeps the client area the layout
  // scaled, where the platform's linear scaling of the whole frame would be a
  // pixel or two off. The message's answer (TRUE).
  LRESULT AnswerScaledSize(WPARAM wParam, LPARAM lParam) const;
  // WM_DPICHANGED: the window to the suggested place at its outer size for
  // `dpi`, every control placed anew with a new font, which is returned (the
  // caller deletes the old one once it is no longer selected).
  HFONT Rescale(HWND window, int dpi, const RECT& suggested) const;

 private:
  PixelSize client96_;
  DWORD style_, exStyle_;
};

}  // namespace vantor::win
