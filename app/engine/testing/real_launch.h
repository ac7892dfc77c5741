// A launcher on the real platform: processes are created for real, question
// and notice boxes are recorded, failures are reported (FailRun on), and
// each test has a temporary folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/testing/win_helpers.h"
#include "engine/launcher.h"
#include "engine/platform_win.h"
#include "engine/testing/fakes.h"

namespace vantor::testing {

struct RealLaunch : ::testing::Test {
  RealLaunch() {
    for (int i = 0; i < kMessageTextCount; ++i) texts.messages[i] = "<" + std::to_string(i) + ">";
    notices = {false, true};
  }
  EventLog log;
  win::CreateProcessStarter starter;
  FakeBoxes boxes{log};
  LanguageTexts texts;
  LaunchNotices notices;
  win::ProcessWorkingSet workingSet;
  ProgramLauncher launcher{starter, boxes, texts, notices, workingSet};
  std::string folder = NewTempFolder("vantor-launch");
};

}  // namespace vantor::testing
