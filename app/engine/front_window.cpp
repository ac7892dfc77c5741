#include "engine/front_window.h"

#include <algorithm>

namespace vantor {

namespace {

bool Contains(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void AddShown(const std::vector<TopWindow>& windows, const std::vector<std::uint32_t>& processIds,
              bool (*shown)(const TopWindow&), std::vector<ProgramWindow>& own) {
  for (const TopWindow& window : windows)
    if (shown(window) && Contains(processIds, window.processId)) own.push_back({window.handle, window.minimised});
}

bool SameWindows(const std::vector<WindowHandle>& order, const std::vector<ProgramWindow>& windows) {
  if (order.size() != windows.size()) return false;
  for (const ProgramWindow& window : windows)
    if (std::find(order.begin(), order.end(), window.handle) == order.end()) return false;
  return true;
}

// The first of the foreground window and its owners that is one of the
// program's windows; windows.size() when none is.
std::size_t FrontIndex(const std::vector<ProgramWindow>& windows, const std::vector<WindowHandle>& foreground) {
  for (WindowHandle handle : foreground)
    for (std::size_t i = 0; i < windows.size(); ++i)
      if (windows[i].handle == handle) return i;
  return windows.size();
}

bool Minimised(const std::vector<ProgramWindow>& windows, WindowHandle handle) {
  for (const ProgramWindow& window : windows)
    if (window.handle == handle) return window.minimised;
  return false;
}

}  // namespace

bool TaskbarShows(const TopWindow& window) { return window.cloaked == 0 && TaskbarShowsUncloaked(window); }

bool TaskbarShowsUncloaked(const TopWindow& window) {
  return window.visible && !window.noActivate && !window.toolWindow && (window.owner == 0 || window.appWindow) &&
         !window.shell;
}

bool OnOtherDesktop(const TopWindow& window) {
  return (window.cloaked & kCloakedByShell) != 0 && (window.cloaked & kCloakedByApp) == 0 &&
         TaskbarShowsUncloaked(window);
}

std::vector<ProgramWindow> ProgramWindows(DesktopWindows& desktop, const std::vector<std::uint32_t>& processIds) {
  std::vector<ProgramWindow> own;
  if (processIds.empty()) return own;
  const std::vector<TopWindow> windows = desktop.TopLevelWindows(processIds);
  AddShown(windows, processIds, TaskbarShows, own);
  if (!own.empty()) return own;
  const std::vector<TopWindow> frames = desktop.AppFrames();
  AddShown(frames, processIds, TaskbarShows, own);
  // Windows on other virtual desktops are still the program's: bringing one
  // switches desktops, where starting the program again would make a copy.
  if (own.empty()) AddShown(frames, processIds, OnOtherDesktop, own);
  if (own.empty()) AddShown(windows, processIds, OnOtherDesktop, own);
  return own;
}

FrontAction ChooseFrontAction(const std::vector<ProgramWindow>& windows, const std::vector<WindowHandle>& foreground,
                              FrontRound& round) {
  FrontAction action;
  const std::size_t front = FrontIndex(windows, foreground);
  if (windows.empty() || front == windows.size() || windows.size() == 1) {
    round = FrontRound{};
    if (windows.empty()) return action;
    // None of them in front: the frontmost comes. The only one in front is
    // minimised, or shown again when it is active but minimised.
    const ProgramWindow& window = front == windows.size() ? windows[0] : windows[front];
    action.window = window.handle;
    action.restore = window.minimised;
    action.step = front == windows.size() || window.minimised ? FrontStep::Activate : FrontStep::Minimise;
    return action;
  }

  const bool goesOn =
      !round.order.empty() && round.order[round.at] == windows[front].handle && SameWindows(round.order, windows);
  if (goesOn) {
    round.at = (round.at + 1) % round.order.size();
  } else {  // a new round, from the one in front in z-order
    round.order.clear();
    for (std::size_t i = 0; i < windows.size(); ++i)
      round.order.push_back(windows[(front + i) % windows.size()].handle);
    round.at = 1;
  }
  action.step = FrontStep::Activate;
  action.window = round.order[round.at];
  action.restore = Minimised(windows, action.window);
  return action;
}

bool BringProgramToFront(const std::vector<std::uint32_t>& processIds, DesktopWindows& desktop, FrontRound& round) {
  const std::vector<ProgramWindow> windows = ProgramWindows(desktop, processIds);
  if (windows.empty()) {
    round = FrontRound{};
    return false;
  }
  const FrontAction action = ChooseFrontAction(windows, desktop.ForegroundAndOwners(), round);
  switch (action.step) {
    case FrontStep::Nothing:
      break;
    case FrontStep::Minimise:
      desktop.Minimise(action.window);
      break;
    case FrontStep::Activate:
      desktop.BringToFront(action.window, action.restore);
      break;
  }
  return true;
}

}  // namespace vantor
