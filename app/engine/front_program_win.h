// The program in front read from the platform: the foreground window's
// process, or for a packaged app's frame the app's own process.
#pragma once

#include "engine/front_program.h"

namespace vantor::win {

class ForegroundProgram : public FrontProgram {
 public:
  std::string FileName() override;
};

}  // namespace vantor::win
