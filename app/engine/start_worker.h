// Starting programs off the window thread. Creating a process takes tens of
// milliseconds, and the elevation prompt as long as the user looks at it;
// meanwhile the window thread must keep turning, since the system calls the
// keyboard hook on it for programs that cannot load the hook library (32-bit
// and packaged ones), and their typing waits for it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "base/worker_sync.h"
#include "engine/launcher.h"

namespace vantor {

class StartWorker : public StartQueue {
 public:
  // Called on the worker when a start is done; must not block (the Win32
  // side posts a message to the main window).
  using DoneReady = std::function<void()>;

  StartWorker(ProcessStarter& starter, DoneReady doneReady);
  ~StartWorker();
  StartWorker(const StartWorker&) = delete;
  StartWorker& operator=(const StartWorker&) = delete;

  // Queues a start behind those submitted before; the thread begins with the
  // first. False when no thread could be started: the caller starts in place.
  bool Submit(StartRequest request) override;
  // The starts done since the last call, in the order they were submitted.
  std::vector<StartDone> TakeDone() override;
  // Waits for a start under way to return; starts not yet begun are dropped.
  void Stop();

 private:
  void Run();

  ProcessStarter& starter_;
  DoneReady doneReady_;
  std::unique_ptr<WorkerSync> sync_ = MakeWorkerSync();
  std::deque<StartRequest> waiting_;
  std::vector<StartDone> done_;
  bool stopping_ = false;
};

}  // namespace vantor
