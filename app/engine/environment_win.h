// This program's environment variables, read from the platform at each lookup.
#pragma once

#include "engine/command_line.h"

namespace vantor::win {

class ProcessEnvironment : public Environment {
 public:
  bool Lookup(const std::string& name, std::string& value) const override;
};

}  // namespace vantor::win
