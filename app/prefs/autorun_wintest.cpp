#include "prefs/autorun_win.h"

#include <windows.h>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vantor::win
