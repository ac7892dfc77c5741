#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>

#include "base/testing/win_helpers.h"
#include "engine/command_line.h"
#include "engine/environment_win.h"
#include "engine/launcher.h"
#include "engine/platform_win.h"
#include "engine/testing/real_launch.h"

namespace vantor::win {
namespace {

using namespace std::chrono_literals;
using namespace vantor::testing;

// The portable rule gives what the platform's own expansion gives.
TEST(ProcessEnvironment, ExpandsAsThePlatformDoes) {
  SetEnvironmentVariableA("VANTOR_B", "bee");
  SetEnvironmentVariableA("VANTOR_EMPTY", "");
  const ProcessEnvironment environment;
  std::string value = "x";
  EXPECT_TRUE(environment.Lookup("vantor_b", value));
  EXPECT_EQ(value, "bee");
  EXPECT_TRUE(environment.Lookup("VANTOR_EMPTY", value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(environment.Lookup("VANTOR_MISSING", value));

  for (const char* text : {"%VANTOR_B%\\x", "%Vantor_b%%VANTOR_B%", "a%VANTOR_EMPTY%b", "%VANTOR_MISSING%\\x",
                           "%VANTOR_MISSING%VANTOR_B%", "%VANTOR_MISSING%%VANTOR_B%", "100%", "50% of %VANTOR_B%",
                           "%%VANTOR_B%%", "plain"}) {
    char expanded[512] = "";
    ASSERT_NE(ExpandEnvironmentStringsA(text, expanded, sizeof(expanded)), 0u) << text;
    EXPECT_EQ(ExpandVariables(text, &environment), expanded) << text;
  }
}

// The launcher of the dispatcher, with the entry's command built as it builds it.
struct ResolvedLaunch : RealLaunch {
  ResolvedLaunch() { SetEnvironmentVariableA("VANTOR_TEST_DIR", folder.substr(0, folder.size() - 1).c_str()); }
  // Starts the entry as the dispatcher does and returns the probe's record.
  std::string Start(const TProg& entry, const std::string& record) {
    const LaunchCommand command = BuildLaunchCommand(entry, {&environment, ExeFolder()});
    launcher.LaunchProgram(entry.Name, command.commandLine, command.folder, 1, 2);
    commandLine = command.commandLine;
    return WaitForFile(record, 10s);
  }
  ProcessEnvironment environment;
  std::string commandLine;
};

// A program in a folder with a blank, named through a variable, with quoted
// arguments and its own start-in folder.
TEST_F(ResolvedLaunch, ArgumentsAndStartInReachTheProgram) {
  const std::string blankFolder = folder + "with blank\\";
  CreateDirectoryA(blankFolder.c_str(), nullptr);
  ASSERT_TRUE(CopyFileA((ExeFolder() + "probe.exe").c_str(), (blankFolder + "probe.exe").c_str(), FALSE));
  const std::string startIn = NewTempFolder("vantor-start-in");
  TProg entry;
  entry.Name = "Probe";
  entry.Path = "%VANTOR_TEST_DIR%\\with blank\\";
  entry.FileName = "probe.exe";
  entry.Arguments = "\"%VANTOR_TEST_DIR%\\record 1.txt\" second";
  entry.StartIn = startIn;

  const std::string record = Start(entry, folder + "record 1.txt");
  ASSERT_NE(record, "") << commandLine;
  EXPECT_EQ(commandLine, "\"" + blankFolder + "probe.exe\" \"" + folder + "record 1.txt\" second");
  EXPECT_NE(record.find("folder=" + startIn.substr(0, startIn.size() - 1) + "\n"), std::string::npos) << record;
  EXPECT_NE(record.find("cmdline=" + commandLine + "\n"), std::string::npos) << record;
  EXPECT_TRUE(boxes.texts.empty());
}

// ".\" is the program folder, wherever our current folder is.
TEST_F(ResolvedLaunch, RelativePathStartsFromTheProgramFolder) {
  char previous[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, previous);
  SetCurrentDirectoryA(folder.c_str());
  TProg entry;
  entry.Name = "Probe";
  entry.Path = ".\\";
  entry.FileName = "probe.exe";
  entry.Arguments = folder + "relative.txt";
  const std::string record = Start(entry, folder + "relative.txt");
  SetCurrentDirectoryA(previous);
  ASSERT_NE(record, "") << commandLine;
  const std::string programFolder = ExeFolder();
  EXPECT_NE(record.find("folder=" + programFolder.substr(0, programFolder.size() - 1) + "\n"), std::string::npos)
      << record;
}

}  // namespace
}  // namespace vantor::win
