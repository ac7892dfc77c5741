// A desktop of top-level windows for the native tests of bringing a program
// to the front.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/front_window.h"

namespace vantor::testing {

// A desktop that keeps its z-order the way the platform would: activating a
// window raises it, minimising one passes the foreground to the next window
// that is not minimised.
class FakeDesktop : public DesktopWindows {
 public:
  void Add(WindowHandle handle, std::uint32_t process, bool minimised = false) {
    TopWindow window;
    window.handle = handle;
    window.processId = process;
    window.visible = true;
    window.minimised = minimised;
    windows.push_back(window);
  }
  std::vector<TopWindow> TopLevelWindows() override { return windows; }
  std::string ProcessImage(std::uint32_t processId) override {
    ++imageQueries;
    return images[processId];
  }
  WindowHandle Foreground() override { return foreground; }
  bool BringToFront(WindowHandle handle, bool restore) override {
    log.push_back((restore ? "restore " : "front ") + std::to_string(handle));
    TopWindow window = Take(handle);
    if (restore) window.minimised = false;
    windows.insert(windows.begin(), window);
    foreground = handle;
    return true;
  }
  void Minimise(WindowHandle handle) override {
    log.push_back("minimise " + std::to_string(handle));
    TopWindow window = Take(handle);
    window.minimised = true;
    windows.push_back(window);
    foreground = 0;
    for (const TopWindow& other : windows)
      if (!other.minimised && other.visible) {
        foreground = other.handle;
        break;
      }
  }
  void PlaceBehind(WindowHandle handle, WindowHandle after) override {
    log.push_back("behind " + std::to_string(handle) + " " + std::to_string(after));
    TopWindow window = Take(handle);
    const auto at = Find(after);
    windows.insert(at == windows.end() ? at : at + 1, window);
  }
  std::vector<TopWindow>::iterator Find(WindowHandle handle) {
    return std::find_if(windows.begin(), windows.end(), [handle](const TopWindow& w) { return w.handle == handle; });
  }
  TopWindow Take(WindowHandle handle) {
    const auto at = Find(handle);
    const TopWindow window = *at;
    windows.erase(at);
    return window;
  }

  std::vector<TopWindow> windows;  // front to back
  std::map<std::uint32_t, std::string> images;
  WindowHandle foreground = 0;
  std::vector<std::string> log;
  int imageQueries = 0;
};

}  // namespace vantor::testing
