#include "engine/front_window.h"

#include <gtest/gtest.h>

#include "engine/testing/fake_desktop.h"

namespace vantor {
namespace {

using vantor::testing::FakeDesktop;

constexpr std::uint32_t kApp = 10, kSecondApp = 11, kOther = 20;

struct Front : ::testing::Test {
  Front() {
    desktop.images = {{kApp, "C:\\Apps\\App.exe"}, {kSecondApp, "APP.EXE"}, {kOther, "C:\\other.exe"}};
  }
  // Presses the combination and says which window is in front afterwards.
  WindowHandle Press() {
    BringProgramToFront("app.exe", desktop);
    return desktop.foreground;
  }
  FakeDesktop desktop;
};

// Only the program's own main windows count, found by the running check's name rule.
TEST_F(Front, WhichWindowsAreTheProgramsOwn) {
  desktop.Add(1, kOther);
  desktop.Add(2, kApp);
  desktop.windows.back().owned = true;
  desktop.Add(3, kApp);
  desktop.windows.back().toolWindow = true;
  desktop.Add(4, kApp);
  desktop.windows.back().visible = false;  // hidden, e.g. while in the tray
  desktop.Add(5, kApp, true);
  desktop.windows.back().visible = false;  // minimised counts even when not marked visible
  desktop.Add(6, kSecondApp);              // another copy, reported by file name in capitals
  desktop.Add(7, 99);                      // a process whose executable cannot be read
  desktop.Add(8, kApp);

  const std::vector<ProgramWindow> own = ProgramWindows(desktop, "app.exe");
  std::vector<WindowHandle> handles;
  for (const ProgramWindow& w : own) handles.push_back(w.handle);
  EXPECT_EQ(handles, (std::vector<WindowHandle>{5, 6, 8}));
  EXPECT_TRUE(own[0].minimised);
  EXPECT_EQ(desktop.imageQueries, 4);  // once per process: kOther, kApp, kSecondApp, 99
  EXPECT_TRUE(ProgramWindows(desktop, "pp.exe").empty());
}

TEST_F(Front, FirstPressBringsTheFrontmostWindow) {
  desktop.Add(1, kOther);
  desktop.Add(2, kApp);
  desktop.Add(3, kApp);
  desktop.foreground = 1;
  EXPECT_EQ(Press(), 2u);
  EXPECT_EQ(desktop.log, std::vector<std::string>{"front 2"});

  desktop = FakeDesktop();
  desktop.images = {{kApp, "app.exe"}, {kOther, "other.exe"}};
  desktop.Add(1, kOther);
  desktop.Add(2, kApp, true);
  desktop.foreground = 1;
  EXPECT_EQ(Press(), 2u);
  EXPECT_EQ(desktop.log, std::vector<std::string>{"restore 2"});
}

TEST_F(Front, FurtherPressesCycleThroughEveryWindow) {
  desktop.Add(1, kApp);
  desktop.Add(9, kOther);
  desktop.Add(2, kApp, true);
  desktop.Add(3, kApp);
  desktop.foreground = 1;
  std::vector<WindowHandle> visited;
  for (int press = 0; press < 6; ++press) visited.push_back(Press());
  EXPECT_EQ(visited, (std::vector<WindowHandle>{2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(desktop.log[0], "restore 2");  // minimised: restored on its turn
  EXPECT_EQ(desktop.log[1], "behind 1 3");
}

TEST_F(Front, OnlyWindowToggles) {
  desktop.Add(5, kOther);
  desktop.Add(1, kApp);
  desktop.foreground = 5;
  EXPECT_EQ(Press(), 1u);
  EXPECT_EQ(Press(), 5u);  // minimised: the window behind it is in front
  EXPECT_TRUE(desktop.windows.back().minimised);
  EXPECT_EQ(Press(), 1u);  // restored
  EXPECT_EQ(desktop.log, (std::vector<std::string>{"front 1", "minimise 1", "restore 1"}));

  // The foreground window may itself be minimised: it is shown, not minimised again.
  desktop.Minimise(1);
  desktop.foreground = 1;
  desktop.log.clear();
  EXPECT_EQ(Press(), 1u);
  EXPECT_EQ(desktop.log, std::vector<std::string>{"restore 1"});
}

TEST_F(Front, ProgramWithoutWindowsIsLeftAlone) {
  desktop.Add(1, kOther);
  desktop.Add(2, kApp);
  desktop.windows.back().visible = false;
  desktop.foreground = 1;
  EXPECT_EQ(Press(), 1u);
  EXPECT_TRUE(desktop.log.empty());
}

// When the platform refuses the foreground, the window order is left as it was.
TEST(FrontAction, RefusedActivationMovesNothing) {
  struct Refusing : FakeDesktop {
    bool BringToFront(WindowHandle handle, bool) override {
      log.push_back("refused " + std::to_string(handle));
      return false;
    }
  } desktop;
  desktop.images = {{kApp, "app.exe"}};
  desktop.Add(1, kApp);
  desktop.Add(2, kApp);
  desktop.Add(3, kApp);
  desktop.foreground = 1;
  BringProgramToFront("app.exe", desktop);
  EXPECT_EQ(desktop.log, std::vector<std::string>{"refused 2"});
}

}  // namespace
}  // namespace vantor
