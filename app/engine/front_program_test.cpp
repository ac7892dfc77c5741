#include "engine/front_program.h"

#include <gtest/gtest.h>

#include "engine/testing/dispatch_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;

struct FakeFront : FrontProgram {
  std::string FileName() override {
    ++reads;
    return name;
  }
  std::string name;
  int reads = 0;
};

TEST(FrontProgram, PackagedAppsFrameStandsForTheAppBehindIt) {
  const struct {
    std::string front;
    std::vector<std::string> coreWindows;
    std::string program;
  } cases[] = {
      {"notepad.exe", {"Calculator.exe"}, "notepad.exe"},
      {"ApplicationFrameHost.exe", {"CalculatorApp.exe"}, "CalculatorApp.exe"},
      {"APPLICATIONFRAMEHOST.EXE", {"", "ApplicationFrameHost.exe", "Photos.exe"}, "Photos.exe"},
      {"ApplicationFrameHost.exe", {}, "ApplicationFrameHost.exe"},  // a frame whose app could not be asked
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramBehindFrame(c.front, c.coreWindows), c.program) << c.front;
}

TEST(FrontProgram, MatchingGoesOnToTheNextEntryWhoseProgramsHold) {
  TProgArray entries{Entry("term.exe", {vk::kLeftControl, 0, 0, 0, kQ}),
                     Entry("editor.exe", {vk::kLeftControl, 0, 0, 0, kQ}),
                     Entry("other.exe", {vk::kLeftControl, 0, 0, 0, kW})};
  entries[0].OnlyIn = "cmd.exe; WindowsTerminal.exe";
  entries[1].NotIn = "putty.exe";
  FakeKeys keys{vk::kLeftControl, kQ};
  const KeySnapshot held = TakeKeySnapshot(keys);
  const struct {
    const char* front;
    int firing;
  } cases[] = {{"CMD.EXE", 0}, {"windowsterminal.exe", 0}, {"notepad.exe", 1}, {"", 1}, {"putty.exe", kNoEntry}};
  for (const auto& c : cases) {
    FakeFront front;
    front.name = c.front;
    FrontNameOnce once(&front);
    EXPECT_EQ(FindFiringEntry(entries, held, once), c.firing) << c.front;
    EXPECT_EQ(front.reads, 1) << c.front;
  }
  // Entries without programs never ask which one is in front.
  entries[0].OnlyIn = entries[1].NotIn = "";
  FakeFront front;
  FrontNameOnce once(&front);
  EXPECT_EQ(FindFiringEntry(entries, held, once), 0);
  EXPECT_EQ(front.reads, 0);
}

struct FrontDispatch : Dispatch {
  FrontDispatch() { services.frontProgram = &front; }
  FakeFront front;
};

TEST_F(FrontDispatch, ProgramsOfThePauseListStopEveryCombination) {
  view.pauseWhenFront = " game.exe ; Remote Desktop.exe";
  app.OnlyIn = "game.exe; notepad.exe";
  const struct {
    const char* front;
    std::size_t launches;
  } cases[] = {{"GAME.exe", 0}, {"Remote Desktop.exe", 0}, {"notepad.exe", 1}, {"", 0}};
  for (const auto& c : cases) {
    launcher.calls.clear();
    front.name = c.front;
    front.reads = 0;
    Press();
    EXPECT_EQ(launcher.calls.size(), c.launches) << c.front;
    EXPECT_EQ(front.reads, 1) << c.front;  // once for the entry and the list together
  }
  // A plain entry acts everywhere but in the paused programs.
  app.OnlyIn = "";
  front.name = "";
  launcher.calls.clear();
  Press();
  EXPECT_EQ(launcher.calls.size(), 1u);
}

TEST_F(FrontDispatch, FrontIsReadOnlyWhenACombinationIsHeld) {
  view.pauseWhenFront = "game.exe";
  front.name = "game.exe";
  keys.Hold({vk::kLeftControl, 'Z'});
  Press();
  EXPECT_EQ(front.reads, 0);
  view.pauseWhenFront = "";
  keys.Hold({vk::kLeftControl, kQ});
  Press();
  EXPECT_EQ(front.reads, 0);  // no list and no scoped entry: nothing to ask
  EXPECT_EQ(launcher.calls.size(), 1u);
}

}  // namespace
}  // namespace vantor
