#include "engine/front_window.h"

#include <utility>

#include "engine/process_names.h"

namespace vantor {

namespace {

bool Eligible(const TopWindow& window) {
  return (window.visible || window.minimised) && !window.owned && !window.toolWindow;
}

}  // namespace

std::vector<ProgramWindow> ProgramWindows(DesktopWindows& desktop, const std::string& fileName) {
  std::vector<std::pair<std::uint32_t, bool>> judged;  // process id, belongs to the program
  std::vector<ProgramWindow> own;
  for (const TopWindow& window : desktop.TopLevelWindows()) {
    if (!Eligible(window)) continue;
    bool belongs = false;
    bool known = false;
    for (const auto& [id, verdict] : judged)
      if (id == window.processId) {
        belongs = verdict;
        known = true;
        break;
      }
    if (!known) {
      const std::string image = desktop.ProcessImage(window.processId);
      belongs = !image.empty() && ProcessBelongsTo(image, fileName);
      judged.emplace_back(window.processId, belongs);
    }
    if (belongs) own.push_back({window.handle, window.minimised});
  }
  return own;
}

FrontAction ChooseFrontAction(const std::vector<ProgramWindow>& windows, WindowHandle foreground) {
  FrontAction action;
  if (windows.empty()) return action;
  std::size_t front = windows.size();
  for (std::size_t i = 0; i < windows.size(); ++i)
    if (windows[i].handle == foreground) front = i;

  action.step = FrontStep::Activate;
  if (front == windows.size()) {  // none of them in front: the frontmost comes
    action.window = windows[0].handle;
    action.restore = windows[0].minimised;
    return action;
  }
  if (windows.size() == 1) {
    action.window = windows[0].handle;
    if (windows[0].minimised)
      action.restore = true;  // active but minimised: shown again
    else
      action.step = FrontStep::Minimise;
    return action;
  }
  const ProgramWindow& next = windows[(front + 1) % windows.size()];
  action.window = next.handle;
  action.restore = next.minimised;
  if (front + 1 < windows.size()) {
    action.sendBack = windows[front].handle;
    action.behind = windows.back().handle;
  }
  return action;
}

void BringProgramToFront(const std::string& fileName, DesktopWindows& desktop) {
  const FrontAction action = ChooseFrontAction(ProgramWindows(desktop, fileName), desktop.Foreground());
  switch (action.step) {
    case FrontStep::Nothing: return;
    case FrontStep::Minimise: desktop.Minimise(action.window); return;
    case FrontStep::Activate:
      if (desktop.BringToFront(action.window, action.restore) && action.sendBack != 0)
        desktop.PlaceBehind(action.sendBack, action.behind);
      return;
  }
}

}  // namespace vantor
