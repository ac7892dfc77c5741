// The program in front read from the platform: the foreground window's
// process, or for a packaged app's frame the app's own process.
#pragma once

#include <windows.h>

#include "engine/front_program.h"

namespace vantor::win {

// The file name of the program a top-level window stands for; "" when its
// process may not be queried.
std::string ProgramOfWindow(HWND window);

class ForegroundProgram : public FrontProgram {
 public:
  std::string FileName() override;
};

}  // namespace vantor::win
