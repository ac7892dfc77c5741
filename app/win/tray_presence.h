// Whether the program's tray icon is in the notification area, and bringing it
// back there. An add fails while the taskbar does not exist yet (a start at
// log-on) or has just been re-created; the icon is added again whenever the
// taskbar announces itself, and a failed add is retried a few times over the
// first minute, so that a program without a visible window stays reachable.
#pragma once

namespace vantor {

class TrayIconPort {
 public:
  virtual ~TrayIconPort() = default;
  virtual bool AddIcon() = 0;
  virtual void DeleteIcon() = 0;
  virtual void StartRetryTimer(unsigned milliseconds) = 0;
  virtual void StopRetryTimer() = 0;
};

class TrayPresence {
 public:
  static constexpr int kRetries = 6;
  static constexpr unsigned kRetryMilliseconds = 10000;

  explicit TrayPresence(TrayIconPort& port) : port_(port) {}

  void Show();
  void Hide();
  // The taskbar was (re-)created and holds none of our icons.
  void OnTaskbarCreated();
  void OnRetryTimer();

  bool Shown() const { return shown_; }

 private:
  void Add();
  void StopRetrying();

  TrayIconPort& port_;
  bool wanted_ = false;
  bool shown_ = false;
  bool retrying_ = false;
  int retriesLeft_ = 0;
};

}  // namespace vantor
