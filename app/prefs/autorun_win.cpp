#include "prefs/autorun_win.h"

#include <windows.h>

#include "win/program_file.h"

namespace vantor::win {

namespace {

bool WriteValue(HKEY root, const std::string& data) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(root, kRunKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  const LONG written = RegSetValueExA(key, kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                      static_cast<DWORD>(data.size() + 1));
  RegCloseKey(key);
  return written == ERROR_SUCCESS;
}

bool ValueExists(HKEY root) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, kRunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  const bool exists = RegQueryValueExA(key, kRunValueName, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  RegCloseKey(key);
  return exists;
}

}  // namespace

std::string AutoRunData(const std::string& programFile) { return "\"" + programFile + "\""; }

void WriteAutoRunValue(bool on) {
  if (on) {
    const std::string data = AutoRunData(ProgramFile());
    if (!WriteValue(HKEY_LOCAL_MACHINE, data)) WriteValue(HKEY_CURRENT_USER, data);
    return;
  }
  WriteValue(HKEY_LOCAL_MACHINE, "");
  if (ValueExists(HKEY_CURRENT_USER)) WriteValue(HKEY_CURRENT_USER, "");
}

}  // namespace vantor::win
