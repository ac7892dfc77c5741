#include <gtest/gtest.h>
#include <windows.h>
#include <sddl.h>

#include <chrono>
#include <vector>

#include "base/testing/win_helpers.h"
#include "engine/platform_win.h"
#include "engine/process_list.h"
#include "engine/status_notice_win.h"
#include "engine/toolhelp_win.h"

namespace vantor::win {
namespace {

using namespace std::chrono_literals;
using namespace vantor::testing;

// Copies of the probe under an upper-case name, kept running until ended.
struct RunningCopies : ::testing::Test {
  void SetUp() override {
    program = folder + "VTPROBE.EXE";
    ASSERT_TRUE(CopyFileA((ExeFolder() + "probe.exe").c_str(), program.c_str(), FALSE));
    for (int i = 0; i < 2; ++i) {
      const std::string record = folder + "copy" + std::to_string(i) + ".txt";
      std::string line = program + " " + record + " stay";
      STARTUPINFOA startup{};
      startup.cb = sizeof(startup);
      PROCESS_INFORMATION created{};
      ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                 &created));
      CloseHandle(created.hThread);
      copies.push_back(created.hProcess);
      ids.push_back(created.dwProcessId);
      ASSERT_NE(WaitForFile(record, 10s), "");
    }
  }
  void TearDown() override {
    for (HANDLE copy : copies) {
      TerminateProcess(copy, 0);
      CloseHandle(copy);
    }
  }

  std::string folder = NewTempFolder("vantor-procs");
  std::string program;
  std::vector<HANDLE> copies;
  std::vector<DWORD> ids;
  ToolHelpProcesses system;
  SnapshotProcessControl control{system};
};

TEST_F(RunningCopies, NameRuleOnTheRealProcessList) {
  // The snapshot reports our copies under the name on disk, in upper case.
  int reported = 0;
  for (const ProcessInfo& process : system.Snapshot())
    for (DWORD id : ids)
      if (process.id == id) {
        EXPECT_NE(process.exeName.find("VTPROBE.EXE"), std::string::npos) << process.exeName;
        ++reported;
      }
  EXPECT_EQ(reported, 2);

  const std::vector<std::string> names = {"vtprobe.exe", "VtProbe.Exe", "vtprobe", "vtprobe.ex", "tprobe.exe",
                                          "vtprobe.exe.exe", "probe.exe"};
  const std::vector<bool> expected = {true, true, false, false, false, false, false};
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(control.IsRunning(names[i]), expected[i]) << names[i];
  EXPECT_EQ(control.RunningAll(names), expected);
}

// What finds the process the desktop's shell made: the list names each
// process's parent, and a running process's class is set by its id.
TEST_F(RunningCopies, StarterSeesParentsAndSetsARunningProcesssClass) {
  CreateProcessStarter starter;
  int children = 0;
  for (const ProcessInfo& process : starter.Processes())
    for (DWORD id : ids)
      if (process.id == id) {
        EXPECT_EQ(process.parentId, GetCurrentProcessId());
        ++children;
      }
  EXPECT_EQ(children, 2);
  EXPECT_EQ(starter.SetPriority(ids[0], BELOW_NORMAL_PRIORITY_CLASS), 0u);
  EXPECT_EQ(GetPriorityClass(copies[0]), static_cast<DWORD>(BELOW_NORMAL_PRIORITY_CLASS));
  TerminateProcess(copies[1], 0);
  WaitForSingleObject(copies[1], 5000);
  EXPECT_NE(starter.SetPriority(0xFFFFFFF0u, BELOW_NORMAL_PRIORITY_CLASS), 0u);  // no such process
}

TEST_F(RunningCopies, RunningAllEqualsIsRunningForEveryProcess) {
  std::vector<std::string> names;
  for (const ProcessInfo& process : system.Snapshot()) names.push_back(process.exeName);
  names.push_back("nothing-by-this-name.exe");
  const std::vector<bool> all = control.RunningAll(names);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(all[i], control.IsRunning(names[i])) << names[i];
}

TEST_F(RunningCopies, TerminateEndsBothCopies) {
  const ProgramEnd end = control.TerminateProgram("vtprobe.exe");
  EXPECT_TRUE(end.found);
  EXPECT_FALSE(end.refused);
  EXPECT_EQ(WaitForMultipleObjects(2, copies.data(), TRUE, 5000), WAIT_OBJECT_0);
  for (HANDLE copy : copies) {
    DWORD code = 1;
    GetExitCodeProcess(copy, &code);
    EXPECT_EQ(code, 0u);
  }
  EXPECT_FALSE(control.IsRunning("vtprobe.exe"));
  EXPECT_FALSE(control.TerminateProgram("vtprobe.exe").found);
}

// As a process started through the elevation prompt is to us: its security
// grants the limited query and no right to end it. It runs all the same, and
// ending it is refused with the system's reason.
TEST(GuardedCopy, RunsButIsNotOursToEnd) {
  const std::string folder = NewTempFolder("vantor-guarded");
  const std::string program = folder + "VTGUARD.EXE";
  ASSERT_TRUE(CopyFileA((ExeFolder() + "probe.exe").c_str(), program.c_str(), FALSE));
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  // Everyone: query limited information and synchronize only.
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:(A;;0x101000;;;WD)", SDDL_REVISION_1,
                                                                   &descriptor, nullptr));
  SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor, FALSE};
  const std::string record = folder + "guarded.txt";
  std::string line = program + " " + record + " stay";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION created{};
  ASSERT_TRUE(CreateProcessA(nullptr, line.data(), &attributes, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &created));
  LocalFree(descriptor);
  CloseHandle(created.hThread);
  ASSERT_NE(WaitForFile(record, 10s), "");

  ToolHelpProcesses system;
  SnapshotProcessControl control{system};
  EXPECT_TRUE(control.IsRunning("vtguard.exe"));
  const ProgramEnd end = control.TerminateProgram("vtguard.exe");
  EXPECT_TRUE(end.found);
  EXPECT_TRUE(end.refused);
  EXPECT_EQ(end.error, static_cast<std::uint32_t>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(WaitForSingleObject(created.hProcess, 200), static_cast<DWORD>(WAIT_TIMEOUT));  // still running

  TerminateProcess(created.hProcess, 0);  // our own handle has every right
  WaitForSingleObject(created.hProcess, 5000);
  CloseHandle(created.hProcess);
  EXPECT_FALSE(control.IsRunning("vtguard.exe"));
}

TEST_F(RunningCopies, StatusPassPostsItsResultToTheWindow) {
  const UINT notice = WM_APP + 7;
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  TProgArray entries(3);
  entries[0].FileName = "C:\\Elsewhere\\VTPROBE.EXE";
  entries[1].FileName = "vtprobe.exe";
  entries[2].FileName = "not-running.exe";

  StatusWorker worker(control, PostStatusNotice(window, notice));
  worker.Start();
  RequestStatusPass(entries, 42, worker);
  MSG message{};
  bool posted = false;
  for (int waited = 0; waited < 500 && !posted; ++waited) {
    while (PeekMessageA(&message, window, 0, 0, PM_REMOVE)) posted = posted || message.message == notice;
    if (!posted) Sleep(10);
  }
  worker.Stop();
  DestroyWindow(window);
  ASSERT_TRUE(posted);

  const std::optional<StatusResult> result = worker.TakeResult();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->generation, 42u);
  const std::vector<bool> perEntry = {control.IsRunning(entries[0].FileName), control.IsRunning("vtprobe.exe"),
                                      control.IsRunning("not-running.exe")};
  EXPECT_EQ(result->running, perEntry);
  EXPECT_EQ(result->running, (std::vector<bool>{false, true, false}));  // a path is not a file name
}

}  // namespace
}  // namespace vantor::win
