#include "engine/launcher.h"

#include <gtest/gtest.h>

#include "engine/testing/fakes.h"

namespace vantor {
namespace {

using namespace vantor::testing;

class FakeStarter : public ProcessStarter {
 public:
  bool Start(const std::string& commandLine, const std::string& folder, int showCommand,
             std::uint32_t creationFlags) override {
    this->commandLine = commandLine;
    this->folder = folder;
    this->showCommand = showCommand;
    this->creationFlags = creationFlags;
    return succeeds;
  }
  bool succeeds = true;
  std::string commandLine, folder;
  int showCommand = -1;
  std::uint32_t creationFlags = 0;
};

TEST(Launcher, WindowAndPriorityTables) {
  const int shows[] = {2, 1, 3, 0, 0};
  for (int window = 0; window < 5; ++window) EXPECT_EQ(ShowCommandFor(window), shows[window]) << window;
  const std::uint32_t classes[] = {0x40, 0x4000, 0x20, 0x8000, 0x80, 0x100, 0x20};
  for (int priority = 0; priority < 7; ++priority)
    EXPECT_EQ(PriorityClassFor(priority), classes[priority]) << priority;
}

struct LaunchFixture : ::testing::Test {
  LaunchFixture() {
    for (int i = 0; i < kMessageTextCount; ++i) texts.messages[i] = "<" + std::to_string(i) + ">";
  }
  EventLog log;
  FakeStarter starter;
  FakeBoxes boxes{log};
  LanguageTexts texts;
  LaunchNotices notices;
  FakeWorkingSet workingSet;
  ProgramLauncher launcher{starter, boxes, texts, notices, workingSet};
};

TEST_F(LaunchFixture, HandsOverTheCommandLineAsItStands) {
  launcher.LaunchProgram("Tool", "C:\\Program Files\\tool.exe", "C:\\Program Files\\", 0, 5);
  EXPECT_EQ(starter.commandLine, "C:\\Program Files\\tool.exe");
  EXPECT_EQ(starter.folder, "C:\\Program Files\\");
  EXPECT_EQ(starter.showCommand, 2);
  EXPECT_EQ(starter.creationFlags, 0x100u | kCreateDefaultErrorMode);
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
      {false, true, false, {"<33>Tool<34>\r\r<35>C:\\x\\tool.exe<36>"}},
      {false, true, true, {}},
  };
  for (const Case& c : cases) {
    boxes.texts.clear();
    boxes.kinds.clear();
    notices = {c.succRun, c.failRun};
    starter.succeeds = c.starts;
    launcher.LaunchProgram("Tool", "C:\\x\\tool.exe", "C:\\x\\", 1, 2);
    EXPECT_EQ(boxes.texts, c.expectedBoxes) << c.succRun << c.failRun << c.starts;
    if (!boxes.kinds.empty()) {
      EXPECT_EQ(boxes.kinds[0], c.starts ? BoxKind::Notice : BoxKind::Error);
    }
  }
}

}  // namespace
}  // namespace vantor
