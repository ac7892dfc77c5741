// Whether a full-screen program is in front, as the shell reports it to
// programs that would otherwise interrupt the user.
#pragma once

namespace vantor {

// The shell's user notification states, in the platform's numbering.
enum class NotificationState {
  NotPresent = 1,
  Busy = 2,                  // a full-screen program runs
  RunningD3DFullScreen = 3,  // a full-screen Direct3D program runs
  PresentationMode = 4,
  AcceptsNotifications = 5,
  QuietTime = 6,
  App = 7,
};

class NotificationStateQuery {
 public:
  virtual ~NotificationStateQuery() = default;
  // False when the state could not be read.
  virtual bool Query(NotificationState& state) = 0;
};

constexpr bool FullScreenState(NotificationState state) {
  return state == NotificationState::Busy || state == NotificationState::RunningD3DFullScreen ||
         state == NotificationState::PresentationMode;
}

// An unreadable state counts as none in front.
inline bool FullScreenInFront(NotificationStateQuery& query) {
  NotificationState state{};
  return query.Query(state) && FullScreenState(state);
}

}  // namespace vantor
