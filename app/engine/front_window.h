// Bringing a running program's window to the front, for an entry with Front:
// the first press activates its window, further presses cycle through its
// windows, and a program with one window in front is minimised, so that one
// combination toggles it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

using WindowHandle = std::uintptr_t;

struct TopWindow {
  WindowHandle handle = 0;
  std::uint32_t processId = 0;
  bool visible = false;
  bool minimised = false;
  bool owned = false;       // has an owner window (dialogs, palettes)
  bool toolWindow = false;  // kept out of the taskbar and Alt+Tab
};

// The desktop's top-level windows and what may be done with them.
class DesktopWindows {
 public:
  virtual ~DesktopWindows() = default;
  // Every top-level window, front to back.
  virtual std::vector<TopWindow> TopLevelWindows() = 0;
  // The executable a process runs, as the system names it; empty when it
  // cannot be read.
  virtual std::string ProcessImage(std::uint32_t processId) = 0;
  virtual WindowHandle Foreground() = 0;
  // Restores the window first when `restore` is set; true when it became the
  // foreground window.
  virtual bool BringToFront(WindowHandle window, bool restore) = 0;
  virtual void Minimise(WindowHandle window) = 0;
  // Moves `window` just behind `after` in the z-order without activating it.
  virtual void PlaceBehind(WindowHandle window, WindowHandle after) = 0;
};

struct ProgramWindow {
  WindowHandle handle = 0;
  bool minimised = false;
};

// The program's windows, front to back: visible or minimised, unowned, not
// tool windows, of any process whose executable belongs to `fileName` (the
// rule of the running check). Each process's executable is asked once.
std::vector<ProgramWindow> ProgramWindows(DesktopWindows& desktop, const std::string& fileName);

enum class FrontStep { Nothing, Activate, Minimise };

struct FrontAction {
  FrontStep step = FrontStep::Nothing;
  WindowHandle window = 0;
  bool restore = false;
  // After a cycling step the window that was in front goes behind the
  // program's last window, so that the next press reaches the one after.
  WindowHandle sendBack = 0;
  WindowHandle behind = 0;
};

// What one press does to the program's windows (front to back) given the
// foreground window.
FrontAction ChooseFrontAction(const std::vector<ProgramWindow>& windows, WindowHandle foreground);

// The whole step: finds the program's windows, chooses and acts. Nothing
// happens for a program without such windows.
void BringProgramToFront(const std::string& fileName, DesktopWindows& desktop);

}  // namespace vantor
