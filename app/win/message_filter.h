// The message filter of an elevated program: messages from processes of a
// lower integrity level reach a window only when it lets them through.
#pragma once

#include <windows.h>

namespace vantor::win {

// Lets `message` reach `window` from below. True when allowed, or when the
// platform has no such filter (before Windows Vista).
bool AllowMessageFromBelow(HWND window, UINT message);

// What a drop from the shell of an ordinary user sends: WM_DROPFILES,
// WM_COPYDATA and WM_COPYGLOBALDATA (0x49), which carries the dropped names.
bool AllowFileDropsFromBelow(HWND window);

}  // namespace vantor::win
