#include "prefs/autorun_win.h"

#include <windows.h>

#include <gtest/gtest.h>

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

std::string ThisProgram() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

TEST(AutoRun, TheValueHoldsTheQuotedProgramPathAndIsEmptiedNotDeleted) {
  EXPECT_EQ(AutoRunData("C:\\Program Files\\Vantor\\QX.exe"), "\"C:\\Program Files\\Vantor\\QX.exe\"");

  WriteAutoRunValue(true);
  // Wine lets anyone write the machine's key; a standard user on Windows
  // falls back to the user's key, which holds the same text.
  const std::string machine = RunValue(HKEY_LOCAL_MACHINE);
  const std::string written = machine != "<none>" && !machine.empty() ? machine : RunValue(HKEY_CURRENT_USER);
  EXPECT_EQ(written, "\"" + ThisProgram() + "\"");

  WriteAutoRunValue(false);
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "");
}

}  // namespace
}  // namespace vantor::win
