#include "engine/desktop_user_start.h"

#include <gtest/gtest.h>

#include "engine/testing/launch_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;

constexpr std::uint32_t kShell = 10;  // the desktop shell's process
constexpr std::uint32_t kHigh = 0x80;

class GrantLog : public ForegroundRights {
 public:
  void AllowForeground(std::uint32_t processId) override { grants.push_back(processId); }
  bool ShowsWindow(std::uint32_t) override { return false; }
  std::uint32_t NowMs() override { return 0; }
  std::vector<std::uint32_t> grants;
};

struct DesktopUserStart : LaunchFixture {
  DesktopUserStart() {
    starter.elevated = true;
    starter.shellProcess = kShell;
    notices = {true, true};
  }
  void Launch(std::uint8_t priority, const std::string& commandLine = "C:\\x\\tool.exe") {
    boxes.texts.clear();
    launcher.LaunchProgram("Tool", commandLine, "C:\\x\\", 1, priority, RunAsChoice::DesktopUser);
  }
  std::string Failure(const std::string& code) const {
    return "<33>Tool<34>\r<61>" + texts.added[AddedText::DesktopShellFailed] + " system text " + code +
           "\r\r<35>C:\\x\\tool.exe<36>";
  }
  std::string Box(const std::string& lines) const {
    return "<31>Tool<32>\r" + texts.added[AddedText::StartedAsDesktopUser] + lines + "\r\r<35>C:\\x\\tool.exe<36>";
  }
  GrantLog rights;
  ForegroundHandoff handoff{rights};
};

// The shell makes the process in its own time: it is the new one of the entry's
// file under the shell's process, whatever the letter case. A copy that ran
// before, a new one of another parent or of another file are not it. It is
// handed the foreground right and given the entry's priority class.
TEST_F(DesktopUserStart, FindsTheProcessTheShellMadeWhenItAppears) {
  ProgramLauncher withHandoff{starter, boxes, texts, notices, workingSet, &handoff};
  const std::vector<ProcessInfo> before = {{kShell, "explorer.exe", 1}, {20, "tool.exe", kShell}};
  std::vector<ProcessInfo> look = before;
  look.push_back({31, "tool.exe", 99});
  look.push_back({32, "other.exe", kShell});
  std::vector<ProcessInfo> later = look;
  later.push_back({30, "TOOL.EXE", kShell});
  starter.snapshots = {before, look, later};
  starter.files = {"C:\\x\\tool.exe"};

  withHandoff.LaunchProgram("Tool", "C:\\x\\tool.exe -v", "C:\\x\\", 1, 4, RunAsChoice::DesktopUser);
  EXPECT_EQ(starter.calls, (std::vector<std::string>{"desktop C:\\x\\tool.exe|-v|C:\\x\\|1", "priority 30 128"}));
  EXPECT_EQ(starter.pauses, std::vector<std::uint32_t>{kShellChildLookMs});
  EXPECT_EQ(rights.grants, std::vector<std::uint32_t>{30});
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<31>Tool<32>\r" + texts.added[AddedText::StartedAsDesktopUser] +
                                                  "\r\r<35>C:\\x\\tool.exe -v<36>"});
}

// Priority: refused is said with the system's reason; a process never found is
// said as before; normal needs no call. A document is opened by another
// program, so nothing is looked for.
TEST_F(DesktopUserStart, SaysWhatBecameOfThePriority) {
  const std::vector<ProcessInfo> before = {{kShell, "explorer.exe", 1}};
  starter.snapshots = {before, {{kShell, "explorer.exe", 1}, {30, "tool.exe", kShell}}};
  starter.setPriorityError = 5;
  Launch(4);
  EXPECT_EQ(starter.calls.back(), "priority 30 128");
  EXPECT_EQ(boxes.texts,
            std::vector<std::string>{Box("\r" + texts.added[AddedText::PriorityRefused] + "\r<61>system text 5")});

  starter.calls.clear();
  starter.snapshotsTaken = 0;
  Launch(2);
  EXPECT_EQ(starter.calls, std::vector<std::string>{"desktop C:\\x\\tool.exe||C:\\x\\|1"});
  EXPECT_EQ(boxes.texts, std::vector<std::string>{Box("")});

  starter.snapshots = {before};
  starter.snapshotsTaken = 0;
  Launch(4);
  EXPECT_EQ(starter.pauses, std::vector<std::uint32_t>(kShellChildLooks - 1, kShellChildLookMs));
  EXPECT_EQ(starter.snapshotsTaken, static_cast<std::size_t>(1 + kShellChildLooks));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{Box("\r" + texts.added[AddedText::PriorityNotSet])});

  starter.pauses.clear();
  starter.snapshotsTaken = 0;
  Launch(4, "C:\\x\\notes.txt");
  EXPECT_EQ(starter.snapshotsTaken, 0u);
  EXPECT_TRUE(starter.pauses.empty());
}

// While the desktop's window or view is not there yet, or the shell is busy,
// it is asked again a few times; any other answer is final at once (Wine's
// "class not registered" among them), and a no at the program's own elevation
// prompt is the person's answer, not a failure.
TEST_F(DesktopUserStart, AsksAgainOnlyWhileTheShellIsNotThereYet) {
  struct Case {
    const char* what;
    std::deque<std::uint32_t> answers;
    std::uint32_t thenAnswer;
    int tries;
    std::string box;  // "" for none
  } cases[] = {
      {"view comes", {1168, 0x8001010A, 0}, 0, 3, Box("")},
      {"shell restarted", {1722, 0x80010108, 0x80010001, 0}, 0, 4, Box("")},
      {"never comes", {}, 1168, kDesktopShellTries, Failure("1168")},
      {"not registered", {0x80040154}, 0, 1, Failure("2147746132")},
      {"busy, then missing", {0x8001010A, 2}, 0, 2, Failure("2")},
      {"no at the prompt", {kErrorCancelled}, 0, 1, ""},
      {"no at the prompt, as an HRESULT", {0x800704C7}, 0, 1, ""},
  };
  starter.snapshots = {{}, {{30, "tool.exe", kShell}}};  // found at the first look
  for (const Case& c : cases) {
    starter.calls.clear();
    starter.pauses.clear();
    starter.snapshotsTaken = 0;
    starter.desktopErrors = c.answers;
    starter.desktopError = c.thenAnswer;
    Launch(2);
    EXPECT_EQ(starter.calls.size(), static_cast<std::size_t>(c.tries)) << c.what;
    EXPECT_EQ(starter.pauses, std::vector<std::uint32_t>(c.tries - 1, kDesktopShellRetryMs)) << c.what;
    EXPECT_EQ(boxes.texts, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box}) << c.what;
  }
}

TEST(DesktopUserStartRules, OnlyAProgramsFileIsLookedFor) {
  const struct {
    const char* file;
    bool program;
  } cases[] = {
      {"C:\\x y\\Tool.EXE", true}, {"C:\\x\\tool.exe", true}, {"C:\\Docs\\read me.txt", false},
      {"C:\\x\\link.lnk", false},  {"C:\\x\\exe", false},     {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(StartsItsOwnImage(c.file), c.program) << c.file;
}

}  // namespace
}  // namespace vantor
