#include "prefs/autorun_win.h"

#include <windows.h>

#include "win/program_file.h"

namespace vantor::win {

namespace {

HKEY RootOf(RunHive hive) { return hive == RunHive::Machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

}  // namespace

bool RegistryRunValues::WriteRunValue(RunHive hive, const std::string& data) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(RootOf(hive), kRunKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  const LONG written = RegSetValueExA(key, kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                      static_cast<DWORD>(data.size() + 1));
  RegCloseKey(key);
  return written == ERROR_SUCCESS;
}

bool RegistryRunValues::RunValueExists(RunHive hive) const {
  HKEY key = nullptr;
  if (RegOpenKeyExA(RootOf(hive), kRunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  const bool exists = RegQueryValueExA(key, kRunValueName, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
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
