#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "base/testing/win_helpers.h"
#include "engine/desktop_shell_start_win.h"
#include "engine/launcher.h"
#include "engine/platform_win.h"
#include "engine/testing/fakes.h"
#include "engine/testing/real_launch.h"

namespace vantor::win {
namespace {

using namespace std::chrono_literals;
using namespace vantor::testing;

// Wine 8 starts every process at normal priority whatever class the creation
// flags ask for (the parent and the child both read 32), so the class is
// checked where it is chosen (launcher_test.cpp); here the window state.
TEST_F(RealLaunch, StartsWithTheEntrysWindowState) {
  struct Case {
    std::uint8_t window, priority;
    const char* expected;
  } cases[] = {
      {0, 0, "flags=1 show=2 "},  // minimised
      {2, 4, "flags=1 show=3 "},  // maximised
      {1, 5, "flags=1 show=1 "},  // normal; realtime asked for, whatever is granted counts
  };
  int serial = 0;
  for (const Case& c : cases) {
    const std::string record = folder + "start" + std::to_string(++serial) + ".txt";
    launcher.LaunchProgram("Probe", ExeFolder() + "probe.exe " + record, folder, c.window, c.priority);
    const std::string text = WaitForFile(record, 10s);
    EXPECT_EQ(text.rfind(c.expected, 0), 0u) << text;
    EXPECT_NE(text.find("folder=" + folder.substr(0, folder.size() - 1)), std::string::npos) << text;
  }
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(RealLaunch, MissingFileReachesTheFailureBox) {
  const std::string commandLine = folder + "no such program.exe";
  launcher.LaunchProgram("Ghost", commandLine, folder, 1, 2);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.kinds[0], BoxKind::Error);
  // The system's reason follows the name: the file was not found.
  EXPECT_EQ(boxes.texts[0].rfind("<33>Ghost<34>\r<61>", 0), 0u) << boxes.texts[0];
  EXPECT_GT(boxes.texts[0].size(), std::string("<33>Ghost<34>\r<61>\r\r<35>" + commandLine + "<36>").size());
  EXPECT_NE(boxes.texts[0].find("\r\r<35>" + commandLine + "<36>"), std::string::npos);
}

TEST_F(RealLaunch, PathWithoutFolderStarts) {
  // The program is found beside the test program; no current folder is given.
  const std::string record = folder + "nofolder.txt";
  launcher.LaunchProgram("Probe", "probe.exe " + record, "", 1, 2);
  EXPECT_NE(WaitForFile(record, 10s), "");
  EXPECT_TRUE(boxes.texts.empty());
}

// A document is not a program: CreateProcess refuses it, and the shell opens
// it with the program its type is associated with (here the probe, which
// records its start beside the document). Wine runs everything as an
// administrator, so the association goes straight into the classes root.
TEST_F(RealLaunch, DocumentOpensWithItsAssociatedProgram) {
  const auto setValue = [](const std::string& key, const std::string& value) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0,
                              KEY_SET_VALUE, nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(handle);
  };
  setValue(".vantordoc", "Vantor.TestDocument");
  setValue("Vantor.TestDocument\\shell\\open\\command", "\"" + ExeFolder() + "probe.exe\" \"%1.log\"");
  const std::string document = folder + "notes.vantordoc";
  CloseHandle(CreateFileA(document.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));

  notices = {true, true};
  launcher.LaunchProgram("Notes", document, folder, 1, 2);
  EXPECT_NE(WaitForFile(document + ".log", 10s), "");
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "<31>Notes<32>\r<60>\r\r<35>" + document + "<36>");
  RegDeleteTreeA(HKEY_CLASSES_ROOT, "Vantor.TestDocument");
  RegDeleteTreeA(HKEY_CLASSES_ROOT, ".vantordoc");
}

// "admin" goes through the shell's runas verb with the entry's arguments,
// folder and window state. Wine has no elevation prompt: it starts the
// program as it is, and the notice says it went through the prompt.
TEST_F(RealLaunch, AdministratorEntryStartsThroughTheShell) {
  notices = {true, true};
  const std::string record = folder + "admin.txt";
  launcher.LaunchProgram("Probe", "\"" + ExeFolder() + "probe.exe\" " + record, folder, 2, 2,
                         RunAsChoice::Administrator);
  const std::string text = WaitForFile(record, 10s);
  EXPECT_EQ(text.rfind("flags=1 show=3 ", 0), 0u) << text;
  EXPECT_NE(text.find("folder=" + folder.substr(0, folder.size() - 1)), std::string::npos) << text;
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0].rfind("<31>Probe<32>\r<59>\r\r", 0), 0u) << boxes.texts[0];
}

// The desktop's shell either takes the file, and the program starts, or says
// why not; it never claims a start that does not come.
TEST_F(RealLaunch, DesktopShellStartsOrSaysWhyNot) {
  const std::string record = folder + "desktop.txt";
  const std::uint32_t error = StartAsDesktopUser(ExeFolder() + "probe.exe", record, folder, 1);
  std::printf("desktop shell start under this system: error %u\n", static_cast<unsigned>(error));
  if (error == 0)
    EXPECT_NE(WaitForFile(record, 10s), "");
  else
    EXPECT_EQ(WaitForFile(record, 1s), "");
}

// The owner the elevation prompt comes up over: brought to the front, as the
// prompt needs, and hidden again once no prompt waits.
TEST(PromptOwner, ComesForwardAndGoes) {
  PromptOwnerWindow owner;
  const HWND window = reinterpret_cast<HWND>(owner.BringForward());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(GetForegroundWindow(), window);
  EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);  // no taskbar button
  EXPECT_EQ(reinterpret_cast<HWND>(owner.BringForward()), window);  // one for the program's life
  owner.LetGo();
  EXPECT_FALSE(IsWindowVisible(window));
}

// The priority list's index reaches the program's own class, and back.
TEST(OwnPriority, SetsTheProgramsClassByListIndex) {
  ProcessOwnPriority own;
  const struct {
    std::uint8_t index;
    DWORD priorityClass;
  } cases[] = {{1, BELOW_NORMAL_PRIORITY_CLASS}, {3, ABOVE_NORMAL_PRIORITY_CLASS}, {2, NORMAL_PRIORITY_CLASS}};
  for (const auto& c : cases) {
    own.SetOwnPriority(c.index);
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), c.priorityClass) << int{c.index};
  }
}

}  // namespace
}  // namespace vantor::win
