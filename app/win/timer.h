// A window timer: WM_TIMER with its id reaches the owner while it is on.
#pragma once

#include <windows.h>

namespace vantor::win {

class Timer {
 public:
  Timer(UINT_PTR id, UINT interval) : id_(id), interval_(interval) {}
  void SetOwner(HWND owner) { owner_ = owner; }
  UINT_PTR Id() const { return id_; }
  bool Enabled() const { return enabled_; }
  UINT Interval() const { return interval_; }

  void Enable(bool on) {
    enabled_ = on;
    if (on)
      SetTimer(owner_, id_, interval_, nullptr);
    else
      KillTimer(owner_, id_);
  }
  // A running timer restarts with the new interval.
  void SetInterval(UINT milliseconds) {
    interval_ = milliseconds;
    if (enabled_) SetTimer(owner_, id_, interval_, nullptr);
  }

 private:
  HWND owner_ = nullptr;
  UINT_PTR id_;
  UINT interval_;
  bool enabled_ = false;
};

}  // namespace vantor::win
