// The DPI a window is shown at and the layout's 96-DPI figures scaled to it.
#pragma once

#include <windows.h>

#include "win/controls.h"
#include "win/dpi_scale.h"

namespace vantor::win {

// The DPI of the window's monitor (GetDpiForWindow, Windows 10 1607 and
// later); before that the screen's, which is the system DPI.
int WindowDpi(HWND window);

// A length or a placement given for 96 DPI, scaled to `dpi`: the one place the
// layout is scaled (out of line, which keeps the program small).
int Scaled(int length96, int dpi);
Placement ScaledPlacement(Placement at96, int dpi);

// The windows' font: Tahoma, 12 pixels high at 96 DPI, scaled to `dpi`.
HFONT CreateUiFont(int dpi);

}  // namespace vantor::win
