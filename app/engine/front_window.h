// Bringing a running program's window to the front, for an entry with Front:
// the first press activates its window, further presses cycle through its
// windows, and a program with one window in front is minimised, so that one
// combination toggles it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantor {

using WindowHandle = std::uintptr_t;

// Why the compositor draws a window nowhere (DWMWA_CLOAKED), as documented.
constexpr std::uint32_t kCloakedByApp = 1;      // DWM_CLOAKED_APP: e.g. a suspended packaged app
constexpr std::uint32_t kCloakedByShell = 2;    // DWM_CLOAKED_SHELL: e.g. on another virtual desktop
constexpr std::uint32_t kCloakedInherited = 4;  // DWM_CLOAKED_INHERITED: its owner's cloak

struct TopWindow {
  WindowHandle handle = 0;
  // The process whose window it is; for a packaged app's frame, the app's
  // process that the frame shows, 0 when it cannot be told.
  std::uint32_t processId = 0;
  WindowHandle owner = 0;  // dialogs and palettes have one
  bool visible = false;    // WS_VISIBLE, which a minimised window keeps
  bool minimised = false;
  std::uint32_t cloaked = 0;  // the kCloaked reasons, 0 when it is drawn
  bool noActivate = false;    // WS_EX_NOACTIVATE
  bool toolWindow = false;    // WS_EX_TOOLWINDOW
  bool appWindow = false;     // WS_EX_APPWINDOW: on the taskbar even when owned
  bool shell = false;         // the desktop's own window
};

// The desktop's top-level windows and what may be done with them.
class DesktopWindows {
 public:
  virtual ~DesktopWindows() = default;
  // The top-level windows of these processes, front to back.
  virtual std::vector<TopWindow> TopLevelWindows(const std::vector<std::uint32_t>& processIds) = 0;
  // The frames that another process draws around packaged apps' windows,
  // front to back, each with the process of the app it shows.
  virtual std::vector<TopWindow> AppFrames() = 0;
  // The foreground window, then its owner, the owner's owner and so on: a
  // program's modal dialog in front leads to its main window.
  virtual std::vector<WindowHandle> ForegroundAndOwners() = 0;
  // Restores the window first when `restore` is set. A refusal shows at the
  // next press, whose foreground is then not the window the round brought.
  virtual void BringToFront(WindowHandle window, bool restore) = 0;
  virtual void Minimise(WindowHandle window) = 0;
};

// A window the taskbar shows a button for: visible, not cloaked, one that
// can be activated, not a tool window, unowned unless it asks for a button,
// and not the desktop.
bool TaskbarShows(const TopWindow& window);
// What TaskbarShows says of the window were it not cloaked.
bool TaskbarShowsUncloaked(const TopWindow& window);
// A window the taskbar of another virtual desktop shows: the shell cloaks it
// here, and activating it takes the user to its desktop. One its program
// cloaked as well stays out: there is nothing to bring.
bool OnOtherDesktop(const TopWindow& window);

struct ProgramWindow {
  WindowHandle handle = 0;
  bool minimised = false;
};

// The program's windows that the taskbar shows, front to back: those of its
// processes, or when they have none (a packaged app), the frames showing them;
// when this desktop shows none, those on other virtual desktops, frames first
// (a minimised packaged app's own window stands alone beside its frame).
std::vector<ProgramWindow> ProgramWindows(DesktopWindows& desktop, const std::vector<std::uint32_t>& processIds);

// The order in which presses visit a program's windows, kept from one press
// to the next: activating a window raises it, so the z-order alone would lead
// back to the window before it.
struct FrontRound {
  std::vector<WindowHandle> order;
  std::size_t at = 0;  // the window the last press brought
};

enum class FrontStep { Nothing, Activate, Minimise };

struct FrontAction {
  FrontStep step = FrontStep::Nothing;
  WindowHandle window = 0;
  bool restore = false;
};

// What one press does to the program's windows (front to back) given the
// foreground window and its owners. A round goes on while its last window is
// in front and the program's windows are the same.
FrontAction ChooseFrontAction(const std::vector<ProgramWindow>& windows, const std::vector<WindowHandle>& foreground,
                              FrontRound& round);

// The whole step: finds the program's windows, chooses and acts. False when
// the program shows no window to bring.
bool BringProgramToFront(const std::vector<std::uint32_t>& processIds, DesktopWindows& desktop, FrontRound& round);

}  // namespace vantor
