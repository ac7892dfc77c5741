#include "prefs/autorun_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "base/wide_text_win.h"
#include "win/program_file.h"

namespace vantor::win {
namespace {

// The value under a root's Run key, or "<none>".
std::string RunValue(HKEY root) {
  char data[1024] = {};
  DWORD size = sizeof(data);
  if (RegGetValueA(root, kRunKey, kRunValueName, RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
    return "<none>";
  return data;
}

// Wine lets anyone write the machine's key, as an administrator may on Windows.
TEST(AutoRun, TheMachineValueHoldsTheQuotedProgramAndTheUserValueIsEmptied) {
  RegistryRunValues values;
  ASSERT_TRUE(values.WriteRunValue(RunHive::User, "\"D:\\Old\\QX.exe\""));
  std::string program;
  ASSERT_TRUE(ProgramFile(program));

  WriteAutoRunValue(true);
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "\"" + program + "\"");
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER), "");

  WriteAutoRunValue(false);
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "");
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER), "");
  EXPECT_TRUE(values.RunValueExists(RunHive::Machine));
}

// A path outside the code page is stored as UTF-16 whose size counts its
// bytes and one terminating null, as REG_SZ is read by others.
TEST(AutoRun, UnicodePathIsStoredAsItsWideTextWithOneNull) {
  const std::string data = "\"C:\\测试\\Программы\\QX.exe\"";
  RegistryRunValues values;
  ASSERT_TRUE(values.WriteRunValue(RunHive::User, data));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Wide(kRunKey).c_str(), 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
  std::vector<wchar_t> stored(256, L'\0');
  DWORD type = 0;
  DWORD size = static_cast<DWORD>(stored.size() * sizeof(wchar_t));
  const LONG read = RegQueryValueExW(key, Wide(kRunValueName).c_str(), nullptr, &type,
                                     reinterpret_cast<BYTE*>(stored.data()), &size);
  RegCloseKey(key);
  ASSERT_EQ(read, ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  const std::size_t units = wcslen(Wide(data).c_str());
  EXPECT_EQ(size, (units + 1) * sizeof(wchar_t));
  EXPECT_EQ(Utf8(stored.data()), data);
  EXPECT_TRUE(values.WriteRunValue(RunHive::User, ""));
}

}  // namespace
}  // namespace vantor::win
