// Whether the combinations are paused. Apart from key processing: stopping
// and starting processing leaves the pause as it is, and the hook stays in
// place, so that the pause combination reaches the program while paused.
#pragma once

#include <functional>

namespace vantor {

class PauseState {
 public:
  // Called after every change, with the new state, so that what shows the
  // state follows it whoever changed it.
  void OnChange(std::function<void(bool paused)> onChange) { onChange_ = std::move(onChange); }

  bool Paused() const { return paused_; }
  // False when it was so already (nothing is told).
  bool Set(bool paused);
  void Toggle() { Set(!paused_); }

 private:
  bool paused_ = false;
  std::function<void(bool)> onChange_;
};

}  // namespace vantor
