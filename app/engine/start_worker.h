// Starting programs off the window thread. Creating a process takes tens of
// milliseconds, and the elevation prompt as long as the user looks at it;
// meanwhile the window thread must keep turning, since the system calls the
// keyboard hook on it for programs that cannot load the hook library (32-bit
// and packaged ones), and their typing waits for it.
//
// Two lanes, each a thread of its own: creations, which never wait for a
// person, and the shell's starts (the elevation prompt, documents), which may.
// A prompt left open holds back no creation behind it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/foreground_handoff.h"
#include "engine/launcher.h"

namespace vantor {

class StartLane;

// How long exit waits for a start under way (a person at the prompt may take
// any time; a creation takes far less).
constexpr std::uint32_t kStopBoundMs = 2000;

class StartWorker : public StartQueue {
 public:
  // Called on a lane's thread when a step is done; must not block (the
  // Win32 side posts a message to the main window).
  using DoneReady = std::function<void()>;

  // `rights`, when given, allows each created process the foreground before it runs.
  StartWorker(ProcessStarter& starter, ForegroundRights* rights, DoneReady doneReady);
  ~StartWorker();
  StartWorker(const StartWorker&) = delete;
  StartWorker& operator=(const StartWorker&) = delete;

  // Queues a creation behind those submitted before; the lane's thread begins
  // with the first. False when no thread could be started: the caller starts in place.
  bool Submit(StartRequest request) override;
  bool SubmitToShell(StartRequest request, StartOutcome created) override;
  // The steps done since the last call: the creations in the order
  // submitted, then the shell's answers in theirs.
  std::vector<StartDone> TakeDone() override;
  // Steps not yet begun are dropped, and nothing more is taken. Waits up to
  // `boundMs` on each lane for a step under way; true when both have
  // returned. A step still waiting for a person finishes on its own and
  // reports to nobody.
  bool Stop(std::uint32_t boundMs);

 private:
  std::shared_ptr<StartLane> creations_;
  std::shared_ptr<StartLane> shell_;
  bool stopped_ = false;
};

}  // namespace vantor
