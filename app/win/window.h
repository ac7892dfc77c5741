// The base of our top-level windows: binds the object to its window at
// WM_NCCREATE and hands every message to one virtual handler.
#pragma once

#include <windows.h>

namespace vantor::win {

class Window {
 public:
  Window() = default;
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND Handle() const { return hwnd_; }

 protected:
  // Registers the class on first use and creates the window (Unicode, its
  // procedure too); the names in UTF-8. False on failure.
  bool Create(const char* className, const char* title, DWORD style, DWORD exStyle, int x, int y, int width,
              int height, HWND owner);
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Destroys the window without its handler: a derived destructor calls it
  // first, so that the window goes before the controls the derived class owns.
  void Destroy();
  // Called once the window is gone; the object stays.
  virtual void OnDestroyed() {}

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd_ = nullptr;
};

// Runs the pending messages of this thread (the splash window paints this way).
void ProcessPendingMessages();

}  // namespace vantor::win
