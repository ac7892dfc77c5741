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
      {"elevation refused",
       kErrorElevationRequired,
       1223,
       {"create", "elevate C:\\x\\tool.exe|-v|C:\\x\\|3|128"},
       "<33>Tool<34>\r<61>system text 1223\r\r<35>C:\\x\\tool.exe -v<36>",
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
