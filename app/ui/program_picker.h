// The menu of the windows open now, from which a program's file name is
// picked into a list of programs.
#pragma once

#include <string>

namespace vantor {

struct OpenWindow {
  std::string title;
  std::string fileName;  // of the program that owns it
};

// The menu item of a window: "Untitled - Notepad (notepad.exe)", with the
// title's '&' doubled so that the menu shows it rather than underlining.
std::string PickerCaption(const OpenWindow& window);

// `list` with `fileName` added after "; " (when `list` has text), unless
// the list names it already.
std::string AppendProgramName(const std::string& list, const std::string& fileName);

}  // namespace vantor
