// The open-file dialog: one object shared by every chooser, so that it
// remembers the last file chosen.
#pragma once

#include <windows.h>

#include <string>

namespace vantor::win {

class OpenFileDialog {
 public:
  explicit OpenFileDialog(HWND owner = nullptr) : owner_(owner) {}
  void SetOwner(HWND owner) { owner_ = owner; }

  // `filter` is a name and a pattern joined by '|' ("Programs|*.exe"). The
  // chosen file and its folder must exist. False when the user cancels.
  bool Choose(const std::string& title, const std::string& filter, const std::string& folder,
              std::string& chosen);

 private:
  HWND owner_;
  std::string lastFile_;
};

}  // namespace vantor::win
