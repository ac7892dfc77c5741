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

// A dropped file that is a shortcut (a .lnk file that reads): true with what
// it starts. Any other file is taken as it is.
bool ReadDroppedShortcut(const std::string& file, ShortcutTarget& target);

}  // namespace vantor::win
