// The menu of the windows open now, from which a program's file name is
// picked into a list of programs.
#pragma once

#include <string>

namespace vantor {

// The menu item of a window and the file name of its program: "Untitled -
// Notepad (notepad.exe)", with each '&' doubled so that the menu shows it
// rather than underlining.
std::string PickerCaption(const std::string& title, const std::string& fileName);

// `list` with `fileName` added after "; " (when `list` has text), unless
// the list names it already.
std::string AppendProgramName(const std::string& list, const std::string& fileName);

}  // namespace vantor
