// A desktop of top-level windows for the native tests of bringing a program
// to the front.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/front_window.h"

namespace vantor::testing {

// A desktop that keeps its z-order the way the platform does: activating a
// window raises it, minimising one sends it to the bottom and passes the
// foreground to the next window that can take it. A cloaked window keeps
// WS_VISIBLE. A packaged app's frame belongs to the frame host's process;
// `hosts` names the app's process, whose window it shows. The shell cloaks
// the windows of the virtual desktops not shown, and activating one of them
// shows its desktop.
class FakeDesktop : public DesktopWindows {
 public:
  static constexpr std::uint32_t kFrameHost = 900;

  struct Window : TopWindow {
    std::uint32_t hosts = 0;  // frames only
    int virtualDesktop = 0;
  };

  Window& Add(WindowHandle handle, std::uint32_t process, bool minimised = false) {
    Window window;
    window.handle = handle;
    window.processId = process;
    window.visible = true;
    window.minimised = minimised;
    windows.push_back(window);
    return windows.back();
  }
  Window& AddFrame(WindowHandle handle, std::uint32_t app) {
    Window& frame = Add(handle, kFrameHost);
    frame.hosts = app;
    return frame;
  }

  std::vector<TopWindow> TopLevelWindows(const std::vector<std::uint32_t>& processIds) override {
    ++enumerations;
    std::vector<TopWindow> out;
    for (const Window& window : windows)
      if (std::find(processIds.begin(), processIds.end(), window.processId) != processIds.end())
        out.push_back(Seen(window));
    return out;
  }
  std::vector<TopWindow> AppFrames() override {
    ++frameQueries;
    std::vector<TopWindow> out;
    for (const Window& window : windows)
      if (window.processId == kFrameHost) {
        out.push_back(Seen(window));
        out.back().processId = window.hosts;
      }
    return out;
  }
  std::vector<WindowHandle> ForegroundAndOwners() override {
    std::vector<WindowHandle> chain;
    for (WindowHandle at = foreground; at != 0 && chain.size() < 8;) {
      chain.push_back(at);
      const auto found = Find(at);
      at = found == windows.end() ? 0 : found->owner;
    }
    return chain;
  }
  void BringToFront(WindowHandle handle, bool restore) override {
    log.push_back((restore ? "restore " : "front ") + std::to_string(handle));
    Window window = Take(handle);
    if (restore) window.minimised = false;
    shownDesktop = window.virtualDesktop;
    windows.insert(windows.begin(), window);
    foreground = handle;
  }
  void Minimise(WindowHandle handle) override {
    log.push_back("minimise " + std::to_string(handle));
    Window window = Take(handle);
    window.minimised = true;
    windows.push_back(window);
    foreground = 0;
    for (const Window& other : windows)
      if (!other.minimised && TaskbarShows(Seen(other))) {
        foreground = other.handle;
        break;
      }
  }

  // The window as the platform reports it on the desktop shown.
  TopWindow Seen(const Window& window) const {
    TopWindow seen = window;
    if (window.virtualDesktop != shownDesktop) seen.cloaked |= kCloakedByShell;
    return seen;
  }
  std::vector<Window>::iterator Find(WindowHandle handle) {
    return std::find_if(windows.begin(), windows.end(), [handle](const Window& w) { return w.handle == handle; });
  }
  Window Take(WindowHandle handle) {
    const auto at = Find(handle);
    const Window window = *at;
    windows.erase(at);
    return window;
  }

  std::vector<Window> windows;  // front to back
  WindowHandle foreground = 0;
  int shownDesktop = 0;
  std::vector<std::string> log;
  int enumerations = 0;
  int frameQueries = 0;
};

}  // namespace vantor::testing
