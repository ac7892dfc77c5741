#include "prefs/autorun_win.h"

#include <windows.h>

#include "base/wide_text_win.h"
#include "win/program_file.h"

namespace vantor::win {

namespace {

HKEY RootOf(RunHive hive) { return hive == RunHive::Machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

}  // namespace

bool RegistryRunValues::WriteRunValue(RunHive hive, const std::string& data) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(RootOf(hive), Wide(kRunKey).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return false;
  // REG_SZ's size counts bytes, the terminating null included.
  const WideText value = Wide(data);
  const DWORD bytes = static_cast<DWORD>((wcslen(value.c_str()) + 1) * sizeof(wchar_t));
  const LONG written =
      RegSetValueExW(key, Wide(kRunValueName).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
  RegCloseKey(key);
  return written == ERROR_SUCCESS;
}

bool RegistryRunValues::RunValueExists(RunHive hive) const {
  HKEY key = nullptr;
  if (RegOpenKeyExW(RootOf(hive), Wide(kRunKey).c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  const bool exists =
      RegQueryValueExW(key, Wide(kRunValueName).c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  RegCloseKey(key);
  return exists;
}

void WriteAutoRunValue(bool on) {
  std::string file;
  if (!ProgramFile(file)) return;
  RegistryRunValues values;
  vantor::WriteAutoRunValue(values, on, AutoRunData(file));
}

}  // namespace vantor::win
