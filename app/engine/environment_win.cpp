#include "engine/environment_win.h"

#include <windows.h>

#include <vector>

namespace vantor::win {

bool ProcessEnvironment::Lookup(const std::string& name, std::string& value) const {
  SetLastError(ERROR_SUCCESS);
  const DWORD needed = GetEnvironmentVariableA(name.c_str(), nullptr, 0);
  if (needed == 0) {
    // A variable set to an empty text also answers 0, without an error.
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return false;
    value.clear();
    return true;
  }
  std::vector<char> buffer(needed);
  const DWORD length = GetEnvironmentVariableA(name.c_str(), buffer.data(), needed);
  if (length >= needed) return false;  // changed between the two calls
  value.assign(buffer.data(), length);
  return true;
}

}  // namespace vantor::win
