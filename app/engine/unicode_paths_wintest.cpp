#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <map>
#include <string>

#include "base/testing/unicode_folder_win.h"
#include "base/testing/win_helpers.h"
#include "base/wide_text_win.h"
#include "engine/environment_win.h"
#include "engine/hook_abi.h"
#include "engine/hook_channel_win.h"
#include "engine/platform_win.h"
#include "engine/toolhelp_win.h"

namespace vantor::win {
namespace {

using namespace std::chrono_literals;
using namespace vantor::testing;

// Two copies of the probe whose names differ only in letters outside the
// code page, in a folder whose name is outside it too.
struct UnicodeNamedPrograms : ::testing::Test {
  void SetUp() override {
    for (const char* name : {"Блокнот.exe", "Словарь.exe"}) ASSERT_TRUE(folder.Copy(ExeFolder() + "probe.exe", name));
  }
  void TearDown() override {
    for (const auto& [name, id] : started) {
      processes.Terminate(id);
      for (int i = 0; i < 50 && processes.Runs(id); ++i) Sleep(100);  // then the folder can go
    }
  }
  // Started through the given way; the probe records into an ASCII path, as its argv is narrow.
  void Start(const std::string& name, bool shell) {
    const std::string record = records + "copy" + std::to_string(started.size()) + ".txt";
    const std::string program = folder.path() + name;
    const StartAttempt attempt =
        shell ? starter.Open(program, record + " stay", folder.path(), SW_HIDE, 0, false, 0)
              : starter.Create("\"" + program + "\" " + record + " stay", folder.path(), SW_HIDE, 0);
    ASSERT_TRUE(attempt.started) << name << " error " << attempt.error;
    ASSERT_NE(attempt.processId, 0u);
    started[name] = attempt.processId;
    ASSERT_NE(WaitForFile(record, 10s), "") << name;
  }
  std::string SnapshotName(std::uint32_t id) {
    for (const ProcessInfo& process : processes.Snapshot())
      if (process.id == id) return process.exeName;
    return "<not running>";
  }

  UnicodeFolder folder;
  std::string records = NewTempFolder("vantor-unicode");
  CreateProcessStarter starter;
  ToolHelpProcesses processes;
  std::map<std::string, std::uint32_t> started;
};

TEST_F(UnicodeNamedPrograms, StartedBothWaysAndNamedApartInTheSnapshot) {
  EXPECT_TRUE(starter.FileExists(folder.path() + "Блокнот.exe"));
  EXPECT_FALSE(starter.FileExists(folder.path() + "Блокнотт.exe"));
  EXPECT_FALSE(starter.FileExists(folder.path()));  // a folder is no program file

  Start("Блокнот.exe", false);
  Start("Словарь.exe", true);
  EXPECT_EQ(SnapshotName(started["Блокнот.exe"]), "Блокнот.exe");
  EXPECT_EQ(SnapshotName(started["Словарь.exe"]), "Словарь.exe");

  EXPECT_EQ(processes.Terminate(started["Словарь.exe"]), 0u);
  for (int i = 0; i < 50 && processes.Runs(started["Словарь.exe"]); ++i) Sleep(100);
  EXPECT_FALSE(processes.Runs(started["Словарь.exe"]));
  EXPECT_TRUE(processes.Runs(started["Блокнот.exe"]));
}

TEST(UnicodeEnvironment, ValueOutsideTheCodePageComesBackAsUtf8) {
  SetEnvironmentVariableW(L"VANTOR_UNICODE_ТЕСТ", Wide("C:\\测试\\Программы").c_str());
  ProcessEnvironment environment;
  std::string value;
  ASSERT_TRUE(environment.Lookup("VANTOR_UNICODE_ТЕСТ", value));
  EXPECT_EQ(value, "C:\\测试\\Программы");
  SetEnvironmentVariableW(L"VANTOR_UNICODE_ТЕСТ", nullptr);
  EXPECT_FALSE(environment.Lookup("VANTOR_UNICODE_ТЕСТ", value));
}

TEST(UnicodeHookLibrary, LoadsFromAFolderOutsideTheCodePage) {
  UnicodeFolder folder;
  ASSERT_TRUE(folder.Copy(ExeFolder() + QX_LIBRARY_FILE, QX_LIBRARY_FILE));
  HookLibrary library;
  ASSERT_TRUE(library.Load((folder.path() + QX_LIBRARY_FILE).c_str()));
  EXPECT_TRUE(library.Handshake());
  FreeLibrary(GetModuleHandleW(Wide(folder.path() + QX_LIBRARY_FILE).c_str()));  // so that the folder can go
}

}  // namespace
}  // namespace vantor::win
