// Starting a file as the desktop's user from a program that may run elevated:
// the desktop's shell, which runs as the person who logged on, is asked to
// start it through its automation object, so that the program gets the
// shell's rights, not ours (the elevated account may not even be that person's).
#pragma once

#include <cstdint>
#include <string>

namespace vantor::win {

// Hands `file` to the desktop's shell with its parameters, folder and show
// command. Enters a single-threaded apartment for the call and leaves it
// after, so it belongs on a thread where nothing else uses COM. 0 when the
// shell took the file (it does not say whether it could start it), else the
// error: a Win32 code, or the failing call's HRESULT; ERROR_NOT_FOUND while
// the desktop's window or its view is not there yet. `shellProcess`, when
// given, receives the id of the process that owns the desktop's window.
std::uint32_t StartAsDesktopUser(const std::string& file, const std::string& parameters, const std::string& folder,
                                 int showCommand, std::uint32_t* shellProcess = nullptr);

}  // namespace vantor::win
