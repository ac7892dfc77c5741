// Drops a menu of the windows open now, as the taskbar lists them, and gives
// the file name of the program whose window is picked.
#pragma once

#include <windows.h>

#include <string>

namespace vantor::win {

// Shows the menu at `at` (screen coordinates) over `owner`; "" when nothing was picked.
std::string PickOpenProgram(HWND owner, POINT at);

}  // namespace vantor::win
