// The open-file dialog the program and sound choosers share. The platform
// side keeps the last chosen file name between calls and marks the program
// as not modal-free while the dialog is open.
#pragma once

#include <string>

namespace vantor {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // `filter` is a filter name and a pattern joined by '|' ("Programs|*.exe").
  // The chosen file and its folder must exist. False when the user cancels.
  virtual bool ChooseFile(const std::string& title, const std::string& filter, const std::string& folder,
                          std::string& chosen) = 0;
};

}  // namespace vantor
