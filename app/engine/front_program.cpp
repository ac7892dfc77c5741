#include "engine/front_program.h"

#include "base/utf8.h"

namespace vantor {

bool IsFrameHost(const std::string& fileName) { return utf8::Upper(fileName) == "APPLICATIONFRAMEHOST.EXE"; }

std::string ProgramBehindFrame(const std::string& frontName, const std::vector<std::string>& coreWindowNames) {
  if (!IsFrameHost(frontName)) return frontName;
  for (const std::string& name : coreWindowNames)
    if (!name.empty() && !IsFrameHost(name)) return name;
  return frontName;
}

}  // namespace vantor
