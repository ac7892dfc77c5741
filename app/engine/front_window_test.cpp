#include "engine/front_window.h"

#include <gtest/gtest.h>

#include "engine/process_list.h"
#include "engine/testing/fake_desktop.h"
#include "engine/testing/fakes.h"

namespace vantor {
namespace {

using vantor::testing::FakeDesktop;

constexpr std::uint32_t kApp = 10, kSecondApp = 11, kOther = 20;

std::vector<WindowHandle> Handles(const std::vector<ProgramWindow>& windows) {
  std::vector<WindowHandle> handles;
  for (const ProgramWindow& window : windows) handles.push_back(window.handle);
  return handles;
}

struct Front : ::testing::Test {
  // Presses the combination and says which window is in front afterwards.
  WindowHandle Press() {
    EXPECT_TRUE(BringProgramToFront({kApp, kSecondApp}, desktop, round));
    return desktop.foreground;
  }
  FakeDesktop desktop;
  FrontRound round;
};

// A window counts when the taskbar would show a button for it.
TEST_F(Front, WindowsTheTaskbarShows) {
  struct Case {
    const char* what;
    void (*set)(TopWindow&);
    bool counts;
  } cases[] = {
      {"plain main window", [](TopWindow&) {}, true},
      {"minimised", [](TopWindow& w) { w.minimised = true; }, true},
      {"hidden, e.g. in the tray", [](TopWindow& w) { w.visible = false; }, false},
      {"minimised and hidden: to the tray icon",
       [](TopWindow& w) {
         w.minimised = true;
         w.visible = false;
       },
       false},
      {"on another virtual desktop", [](TopWindow& w) { w.cloaked = kCloakedByShell; }, false},
      {"cloaked by its program", [](TopWindow& w) { w.cloaked = kCloakedByApp; }, false},
      {"cannot be activated", [](TopWindow& w) { w.noActivate = true; }, false},
      {"tool window", [](TopWindow& w) { w.toolWindow = true; }, false},
      {"owned dialog", [](TopWindow& w) { w.owner = 1; }, false},
      {"owned with a taskbar button",
       [](TopWindow& w) {
         w.owner = 1;
         w.appWindow = true;
       },
       true},
      {"the desktop's own window", [](TopWindow& w) { w.shell = true; }, false},
  };
  for (const Case& c : cases) {
    desktop.windows.clear();
    desktop.Add(1, kApp);
    c.set(desktop.Add(2, kApp));
    EXPECT_EQ(Handles(ProgramWindows(desktop, {kApp})).size(), c.counts ? 2u : 1u) << c.what;
  }
}

TEST_F(Front, OnlyTheProgramsProcessesFrontToBack) {
  desktop.Add(1, kOther);
  desktop.Add(2, kApp, true);
  desktop.Add(3, kSecondApp);  // another copy
  desktop.Add(4, kApp);
  const std::vector<ProgramWindow> own = ProgramWindows(desktop, {kApp, kSecondApp});
  EXPECT_EQ(Handles(own), (std::vector<WindowHandle>{2, 3, 4}));
  EXPECT_TRUE(own[0].minimised);
  EXPECT_EQ(desktop.frameQueries, 0);  // the program's own windows do
  EXPECT_TRUE(ProgramWindows(desktop, {}).empty());
}

// A packaged app's visible window is a frame of the frame host; the app's
// own top-level window is cloaked.
TEST_F(Front, PackagedAppIsFoundThroughItsFrame) {
  desktop.Add(1, kOther);
  desktop.AddFrame(2, kOther);
  desktop.Add(3, kApp).cloaked = kCloakedByApp;
  desktop.AddFrame(4, kApp);
  desktop.AddFrame(5, 0).cloaked = kCloakedByShell;  // a frame left after its app closed
  desktop.AddFrame(6, kApp).minimised = true;
  EXPECT_EQ(Handles(ProgramWindows(desktop, {kApp})), (std::vector<WindowHandle>{4, 6}));
  desktop.foreground = 1;
  EXPECT_EQ(Press(), 4u);
  EXPECT_EQ(Press(), 6u);
  EXPECT_EQ(desktop.log, (std::vector<std::string>{"front 4", "restore 6"}));
}

// The program's only window, cloaked for each documented reason: the shell
// cloaks the windows of other virtual desktops, which still belong to the
// program; a window its program cloaked (a suspended packaged app) does not
// count.
TEST_F(Front, CloakReasons) {
  const struct {
    std::uint32_t cloaked;
    bool visible;
    bool brought;
  } cases[] = {
      {0, true, true},
      {kCloakedByShell, true, true},
      {kCloakedByShell | kCloakedInherited, true, true},
      {kCloakedByApp, true, false},
      {kCloakedByApp | kCloakedByShell, true, false},
      {kCloakedByApp | kCloakedInherited, true, false},
      {kCloakedInherited, true, false},  // whose reason is not told
      {kCloakedByShell, false, false},   // hidden on its desktop too
  };
  for (const auto& c : cases) {
    FakeDesktop desktop;
    desktop.Add(1, kOther);
    TopWindow& window = desktop.Add(2, kApp, true);
    window.cloaked = c.cloaked;
    window.visible = c.visible;
    desktop.foreground = 1;
    FrontRound round;
    EXPECT_EQ(BringProgramToFront({kApp}, desktop, round), c.brought) << c.cloaked << c.visible;
    EXPECT_EQ(desktop.log, c.brought ? std::vector<std::string>{"restore 2"} : std::vector<std::string>{})
        << c.cloaked << c.visible;
  }
}

// With no window on this desktop the frontmost elsewhere comes, and the shell
// shows its desktop; from there the presses go on as usual.
TEST_F(Front, WindowsOnAnotherDesktopAreBrought) {
  desktop.Add(1, kOther);
  desktop.Add(2, kApp).virtualDesktop = 1;
  desktop.Add(3, kOther).virtualDesktop = 1;
  desktop.Add(4, kSecondApp, true).virtualDesktop = 1;
  desktop.Add(5, kApp).virtualDesktop = 2;
  desktop.foreground = 1;
  EXPECT_EQ(Press(), 2u);
  EXPECT_EQ(desktop.shownDesktop, 1);
  EXPECT_EQ(Press(), 4u);
  EXPECT_EQ(Press(), 2u);
  EXPECT_EQ(desktop.log, (std::vector<std::string>{"front 2", "restore 4", "front 2"}));
  EXPECT_EQ(desktop.shownDesktop, 1);
}

// Windows on this desktop are the round; one elsewhere is not visited.
TEST_F(Front, WindowsHereComeBeforeThoseElsewhere) {
  desktop.Add(1, kApp);
  desktop.Add(2, kApp).virtualDesktop = 1;
  desktop.Add(3, kApp, true);
  desktop.foreground = 1;
  EXPECT_EQ(Press(), 3u);
  EXPECT_EQ(Press(), 1u);
  EXPECT_EQ(desktop.shownDesktop, 0);
}

// A packaged app elsewhere is brought by its frame, not by the app's own
// window that stands beside it.
TEST_F(Front, PackagedAppOnAnotherDesktopComesByItsFrame) {
  desktop.Add(1, kOther);
  desktop.Add(2, kApp).virtualDesktop = 1;
  desktop.AddFrame(3, kApp).virtualDesktop = 1;
  desktop.foreground = 1;
  EXPECT_EQ(Press(), 3u);
  EXPECT_EQ(desktop.shownDesktop, 1);
}

TEST_F(Front, FirstPressBringsTheFrontmostWindow) {
  desktop.Add(1, kOther);
  desktop.Add(2, kApp, true);
  desktop.Add(3, kApp);
  desktop.foreground = 1;
  EXPECT_EQ(Press(), 2u);
  EXPECT_EQ(desktop.log, std::vector<std::string>{"restore 2"});
}

TEST_F(Front, FurtherPressesCycleThroughEveryWindow) {
  desktop.Add(1, kApp);
  desktop.Add(9, kOther);
  desktop.Add(2, kApp, true);
  desktop.Add(3, kSecondApp);
  desktop.foreground = 1;
  std::vector<WindowHandle> visited;
  for (int press = 0; press < 6; ++press) visited.push_back(Press());
  EXPECT_EQ(visited, (std::vector<WindowHandle>{2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(desktop.log[0], "restore 2");  // minimised: restored on its turn
  EXPECT_EQ(desktop.log[1], "front 3");
}

// A window activated by other means, or a window that came or went, starts a
// new round from the z-order.
TEST_F(Front, RoundStartsAgainWhenTheDesktopChanged) {
  desktop.Add(1, kApp);
  desktop.Add(2, kApp);
  desktop.Add(3, kApp);
  desktop.foreground = 1;
  EXPECT_EQ(Press(), 2u);          // z-order now 2 1 3
  desktop.BringToFront(3, false);  // the user clicks 3: 3 2 1
  EXPECT_EQ(Press(), 2u);
  desktop.Add(4, kApp);  // a new window: 2 3 1 4
  EXPECT_EQ(Press(), 3u);
  EXPECT_EQ(Press(), 1u);
  EXPECT_EQ(Press(), 4u);
}

// When the platform refuses the foreground, the next press tries the same
// window.
TEST_F(Front, RefusedActivationIsTriedAgain) {
  struct Refusing : FakeDesktop {
    void BringToFront(WindowHandle handle, bool) override { log.push_back("refused " + std::to_string(handle)); }
  } refusing;
  refusing.Add(1, kApp);
  refusing.Add(2, kApp);
  refusing.Add(3, kApp);
  refusing.foreground = 1;
  EXPECT_TRUE(BringProgramToFront({kApp}, refusing, round));
  EXPECT_TRUE(BringProgramToFront({kApp}, refusing, round));
  EXPECT_EQ(refusing.log, (std::vector<std::string>{"refused 2", "refused 2"}));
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

  // The foreground window may itself be minimised: it is shown, not minimised
  // again.
  desktop.Minimise(1);
  desktop.foreground = 1;
  desktop.log.clear();
  EXPECT_EQ(Press(), 1u);
  EXPECT_EQ(desktop.log, std::vector<std::string>{"restore 1"});
}

// The program's modal dialog in front stands for the window that owns it.
TEST_F(Front, DialogInFrontCountsAsItsOwner) {
  desktop.Add(1, kApp);
  desktop.Add(7, kApp).owner = 1;
  desktop.Add(8, kApp).owner = 7;  // a dialog of the dialog
  desktop.Add(9, kOther);
  desktop.foreground = 8;
  Press();
  EXPECT_EQ(desktop.log, std::vector<std::string>{"minimise 1"});

  desktop.Add(2, kApp);
  desktop.BringToFront(1, true);
  desktop.foreground = 7;
  desktop.log.clear();
  EXPECT_EQ(Press(), 2u);
}

TEST_F(Front, ProgramWithoutWindowsIsLeftAlone) {
  desktop.Add(1, kOther);
  desktop.Add(2, kApp).visible = false;  // closed to its tray icon
  desktop.foreground = 1;
  EXPECT_FALSE(BringProgramToFront({kApp}, desktop, round));
  EXPECT_FALSE(BringProgramToFront({}, desktop, round));
  EXPECT_EQ(desktop.foreground, 1u);
  EXPECT_TRUE(desktop.log.empty());
}

// The running check hands over the ids of the last name's program from its
// own snapshot, by its name rule, every copy whether or not it may be ended.
TEST(RunningAllAndLastIds, EveryCopyFromTheCheckSnapshot) {
  vantor::testing::FakeProcesses system;
  system.Add("C:\\Apps\\App.exe");
  system.Add("other.exe");
  system.Add("APP.EXE", vantor::testing::Access::None);
  system.Add("C:\\Apps\\xapp.exe");
  SnapshotProcessControl control(system);
  std::vector<std::uint32_t> ids{7};
  EXPECT_EQ(control.RunningAllAndLastIds({"other.exe", "app.exe"}, ids), (std::vector<bool>{true, true}));
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{100, 102}));
  EXPECT_EQ(system.snapshots, 1);
  EXPECT_EQ(control.RunningAllAndLastIds({"app.exe", "none.exe"}, ids), (std::vector<bool>{true, false}));
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(system.snapshots, 2);
}

}  // namespace
}  // namespace vantor
