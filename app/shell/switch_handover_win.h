// The Win32 edge of the switches: finding the running copy, handing it a
// switch by WM_COPYDATA and reading one that arrived, and the caller's
// console. The running copy is found through the hook's shared block, whose
// name, like the single-instance object's, lives in the session's own
// namespace: a caller in another user's session finds no copy.
#pragma once

#include <windows.h>

#include <string>

#include "i18n/added_texts.h"
#include "shell/command_switches.h"

namespace vantor::win {

// The running copy's main window in this session, or null.
HWND FindRunningCopy();

// Sends the request and waits at most 5 s (kNoAnswer after that, or when the
// copy hangs or cannot be reached).
SwitchAnswer HandOver(HWND window, const SwitchRequest& request);

// A WM_COPYDATA that arrived: true with the request when it is a checked switch record.
bool ReceivedSwitch(LPARAM lParam, SwitchRequest& request);

// Lets a switch from an ordinary caller reach the window of an elevated copy
// (above the medium integrity level); false, and nothing changed, below that.
bool AllowSwitchesFromBelow(HWND window);

// Writes a line to the caller: to a redirected standard handle in UTF-8, or
// to the console of the process that started us; nowhere when it has none.
void WriteToCaller(const std::string& text, bool toError);

// The added texts of the pack QX.ini names, for the caller's lines.
AddedTexts CallerTexts();

}  // namespace vantor::win
