// Shell shortcuts (.lnk files): what they point at.
#pragma once

#include <string>

namespace vantor::win {

struct ShortcutTarget {
  std::string path;       // the file it starts
  std::string arguments;  // its command-line arguments
  std::string folder;     // its start-in folder
};

// Reads a shortcut file without resolving a moved target (no search, no UI).
// False when the file is not a shortcut or points at no file.
bool ReadShortcut(const std::string& shortcutFile, ShortcutTarget& target);

// A dropped file as an entry should hold it: a shortcut gives its target,
// any other file stays as it is.
std::string DroppedFileTarget(const std::string& file);

}  // namespace vantor::win
