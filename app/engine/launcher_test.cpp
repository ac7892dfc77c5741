#include "engine/launcher.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/launch_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;

TEST(Launcher, WindowAndPriorityTables) {
  const int shows[] = {2, 1, 3, 0, 0};
  for (int window = 0; window < 5; ++window) EXPECT_EQ(ShowCommandFor(window), shows[window]) << window;
  const std::uint32_t classes[] = {0x40, 0x4000, 0x20, 0x8000, 0x80, 0x100, 0x20};
  for (int priority = 0; priority < 7; ++priority)
    EXPECT_EQ(PriorityClassFor(priority), classes[priority]) << priority;
}

TEST_F(LaunchFixture, HandsOverTheCommandLineAsItStands) {
  launcher.LaunchProgram("Tool", "C:\\Program Files\\tool.exe", "C:\\Program Files\\", 0, 5);
  EXPECT_EQ(starter.commandLine, "C:\\Program Files\\tool.exe");
  EXPECT_EQ(starter.folder, "C:\\Program Files\\");
  EXPECT_EQ(starter.showCommand, 2);
  EXPECT_EQ(starter.creationFlags, 0x100u | kCreateDefaultErrorMode | kCreateSuspended);
  EXPECT_EQ(workingSet.trims, 1);
}

TEST_F(LaunchFixture, NoticesFollowTheirSwitches) {
  struct Case {
    bool succRun, failRun, starts;
    std::vector<std::string> expectedBoxes;
  } cases[] = {
      {false, false, true, {}},
      {false, false, false, {}},
      {true, false, true, {"<31>Tool<32>\r\r<35>C:\\x\\tool.exe<36>"}},
      {true, false, false, {}},
      {false, true, false, {"<33>Tool<34>\r<61>system text 2\r\r<35>C:\\x\\tool.exe<36>"}},
      {false, true, true, {}},
  };
  for (const Case& c : cases) {
    boxes.texts.clear();
    boxes.kinds.clear();
    notices = {c.succRun, c.failRun};
    starter.createError = c.starts ? 0 : 2;
    launcher.LaunchProgram("Tool", "C:\\x\\tool.exe", "C:\\x\\", 1, 2);
    EXPECT_EQ(boxes.texts, c.expectedBoxes) << c.succRun << c.failRun << c.starts;
    if (!boxes.kinds.empty()) {
      EXPECT_EQ(boxes.kinds[0], c.starts ? BoxKind::Notice : BoxKind::Error);
    }
  }
}

// Whom the program runs as picks the platform's way; "user" needs the desktop's
// shell only while this program runs elevated. Arguments, folder and window
// state go each way; the priority class goes where a process is handed back.
TEST_F(LaunchFixture, RunAsChoosesTheWayOfTheStart) {
  struct Case {
    RunAsChoice runAs;
    bool elevated;
    std::vector<std::string> calls;
    std::string noticeLine;  // the notice's line on how it started
  } cases[] = {
      {RunAsChoice::AsAsked, false, {"create", "resume 41"}, ""},
      {RunAsChoice::AsAsked, true, {"create", "resume 41"}, ""},
      {RunAsChoice::Administrator, false, {"elevate C:\\x y\\tool.exe|-v|C:\\w\\|3|32"}, "\r<59>"},
      {RunAsChoice::Administrator, true, {"elevate C:\\x y\\tool.exe|-v|C:\\w\\|3|32"}, "\r<59>"},
      {RunAsChoice::DesktopUser, false, {"create", "resume 41"}, ""},
      {RunAsChoice::DesktopUser,
       true,
       {"desktop C:\\x y\\tool.exe|-v|C:\\w\\|3"},
       "\r" + texts.added[AddedText::StartedAsDesktopUser]},
  };
  notices = {true, true};
  for (const Case& c : cases) {
    starter.calls.clear();
    boxes.texts.clear();
    starter.elevated = c.elevated;
    launcher.LaunchProgram("Tool", "\"C:\\x y\\tool.exe\" -v", "C:\\w\\", 2, 2, c.runAs);
    const std::string label = std::to_string(static_cast<int>(c.runAs)) + (c.elevated ? " elevated" : "");
    EXPECT_EQ(starter.calls, c.calls) << label;
    EXPECT_EQ(boxes.texts,
              std::vector<std::string>{"<31>Tool<32>" + c.noticeLine + "\r\r<35>\"C:\\x y\\tool.exe\" -v<36>"})
        << label;
  }
}

// No at the elevation prompt is the person's answer, not a failure: no box,
// whichever way asked for the prompt. Other refusals are reported.
TEST_F(LaunchFixture, ANoAtThePromptIsNotReported) {
  notices = {true, true};
  starter.openError = kErrorCancelled;
  launcher.LaunchProgram("Admin", "C:\\x\\admin.exe", "C:\\x\\", 1, 2, RunAsChoice::Administrator);
  starter.createError = kErrorElevationRequired;  // the manifest asks
  launcher.LaunchProgram("Admin", "C:\\x\\admin.exe", "C:\\x\\", 1, 2);
  EXPECT_EQ(starter.calls, (std::vector<std::string>{"elevate C:\\x\\admin.exe||C:\\x\\|1|32", "create",
                                                     "elevate C:\\x\\admin.exe||C:\\x\\|1|32"}));
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(workingSet.trims, 2);

  starter.openError = 5;
  launcher.LaunchProgram("Admin", "C:\\x\\admin.exe", "C:\\x\\", 1, 2, RunAsChoice::Administrator);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<33>Admin<34>\r<61>system text 5\r\r<35>C:\\x\\admin.exe<36>"});
}

// The desktop's shell hands back no process: a priority other than normal
// cannot be set, and that is said; a shell that cannot be reached is a failure.
TEST_F(LaunchFixture, DesktopShellStartSaysWhatItCannotDo) {
  starter.elevated = true;
  notices = {true, false};
  launcher.LaunchProgram("Tool", "C:\\x\\tool.exe", "C:\\x\\", 1, 4, RunAsChoice::DesktopUser);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.kinds[0], BoxKind::Error);
  EXPECT_EQ(boxes.texts[0], "<31>Tool<32>\r" + texts.added[AddedText::StartedAsDesktopUser] + "\r" +
                                texts.added[AddedText::PriorityNotSet] + "\r\r<35>C:\\x\\tool.exe<36>");

  notices = {false, true};
  starter.desktopError = 1168;
  launcher.LaunchProgram("Tool", "C:\\x\\tool.exe", "C:\\x\\", 1, 2, RunAsChoice::DesktopUser);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[1], "<33>Tool<34>\r<61>" + texts.added[AddedText::DesktopShellFailed] +
                                " system text 1168\r\r<35>C:\\x\\tool.exe<36>");
}

TEST(Launcher, SplitsACommandLineAsThePlatformReadsIt) {
  const std::vector<std::string> files = {"C:\\Program Files\\App\\app.exe", "C:\\Tools\\run", "C:\\My"};
  const auto exists = [&files](const std::string& path) {
    return std::find(files.begin(), files.end(), path) != files.end();
  };
  struct Case {
    const char* line;
    const char* program;
    const char* arguments;
  } cases[] = {
      {"\"C:\\Program Files\\App\\app.exe\"  -a b", "C:\\Program Files\\App\\app.exe", "-a b"},
      {"\"C:\\Unclosed quote", "C:\\Unclosed quote", ""},
      {"C:\\Program Files\\App\\app -a", "C:\\Program Files\\App\\app", "-a"},  // ".exe" found
      {"C:\\Tools\\run x y", "C:\\Tools\\run", "x y"},
      {"C:\\My Documents\\read me.txt", "C:\\My", "Documents\\read me.txt"},  // first existing file wins
      {"C:\\Docs\\read me.txt", "C:\\Docs\\read me.txt", ""},  // nothing exists: the whole line
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const ProgramAndArguments split = SplitCommandLine(c.line, exists);
    EXPECT_EQ(split.program, c.program) << c.line;
    EXPECT_EQ(split.arguments, c.arguments) << c.line;
  }
}

// What CreateProcess cannot start goes to the shell: a program whose manifest
// asks for administrator rights with the elevation prompt, a document or a
// shortcut with its associated program. The notice says which way it went;
// a failure gives the system's reason.
TEST_F(LaunchFixture, FallsBackToTheShellAndSaysHow) {
  struct Case {
    const char* what;
    std::uint32_t createError, openError;
    std::vector<std::string> calls;
    std::string box;
    BoxKind kind;
  } cases[] = {
      {"program", 0, 0, {"create", "resume 41"}, "<31>Tool<32>\r\r<35>C:\\x\\tool.exe -v<36>", BoxKind::Notice},
      {"needs elevation",
       kErrorElevationRequired,
       0,
       {"create", "elevate C:\\x\\tool.exe|-v|C:\\x\\|3|128"},
       "<31>Tool<32>\r<59>\r\r<35>C:\\x\\tool.exe -v<36>",
       BoxKind::Notice},
      {"document",
       kErrorBadExeFormat,
       0,
       {"create", "open C:\\x\\tool.exe|-v|C:\\x\\|3|128"},
       "<31>Tool<32>\r<60>\r\r<35>C:\\x\\tool.exe -v<36>",
       BoxKind::Notice},
      {"elevated start refused",
       kErrorElevationRequired,
       5,
       {"create", "elevate C:\\x\\tool.exe|-v|C:\\x\\|3|128"},
       "<33>Tool<34>\r<61>system text 5\r\r<35>C:\\x\\tool.exe -v<36>",
       BoxKind::Error},
      {"missing file", 2, 0, {"create"}, "<33>Tool<34>\r<61>system text 2\r\r<35>C:\\x\\tool.exe -v<36>",
       BoxKind::Error},
  };
  notices = {true, true};
  starter.files = {"C:\\x\\tool.exe"};
  for (const Case& c : cases) {
    starter.calls.clear();
    boxes.texts.clear();
    boxes.kinds.clear();
    starter.createError = c.createError;
    starter.openError = c.openError;
    launcher.LaunchProgram("Tool", "C:\\x\\tool.exe -v", "C:\\x\\", 2, 4);
    EXPECT_EQ(starter.calls, c.calls) << c.what;
    ASSERT_EQ(boxes.texts.size(), 1u) << c.what;
    EXPECT_EQ(boxes.texts[0], c.box) << c.what;
    EXPECT_EQ(boxes.kinds[0], c.kind) << c.what;
  }
}

}  // namespace
}  // namespace vantor
