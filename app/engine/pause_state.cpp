#include "engine/pause_state.h"

namespace vantor {

bool PauseState::Set(bool paused) {
  if (paused == paused_) return false;
  paused_ = paused;
  if (onChange_) onChange_(paused_);
  return true;
}

}  // namespace vantor
