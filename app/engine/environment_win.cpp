#include "engine/environment_win.h"

#include <windows.h>

#include <vector>

#include "base/wide_text_win.h"

namespace vantor::win {

bool ProcessEnvironment::Lookup(const std::string& name, std::string& value) const {
  const WideText wideName = Wide(name);
  SetLastError(ERROR_SUCCESS);
  const DWORD needed = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (needed == 0) {
    // A variable set to an empty text also answers 0, without an error.
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return false;
    value.clear();
    return true;
  }
  std::vector<wchar_t> buffer(needed);
  const DWORD length = GetEnvironmentVariableW(wideName.c_str(), buffer.data(), needed);
  if (length >= needed) return false;  // changed between the two calls
  value = Utf8(buffer.data(), static_cast<int>(length));
  return true;
}

}  // namespace vantor::win
