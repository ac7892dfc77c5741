#include "engine/start_worker.h"

#include <deque>
#include <utility>

#include "base/worker_sync.h"

namespace vantor {

// One thread and the steps waiting for it, carried out in order. The thread
// holds its lane, so a lane left behind at exit stays whole until its step
// returns.
class StartLane : public std::enable_shared_from_this<StartLane> {
 public:
  struct Job {
    StartRequest request;
    StartOutcome created;  // for the shell: what the creation came back with
  };
  using Step = std::function<StartDone(const Job&)>;

  StartLane(Step step, StartWorker::DoneReady doneReady)
      : step_(std::move(step)), doneReady_(std::move(doneReady)) {}

  bool Submit(Job job) {
    {
      WorkerLock lock(*sync_);
      if (stopping_) return false;
      if (!sync_->Started() && !sync_->Start([self = shared_from_this()] { self->Run(); })) return false;
      waiting_.push_back(std::move(job));
    }
    sync_->Wake();
    return true;
  }

  void TakeDone(std::vector<StartDone>& into) {
    WorkerLock lock(*sync_);
    for (StartDone& done : done_) into.push_back(std::move(done));
    done_.clear();
  }

  void BeginStop() {
    {
      WorkerLock lock(*sync_);
      stopping_ = true;
      waiting_.clear();
    }
    sync_->Wake();
  }

  bool JoinWithin(std::uint32_t boundMs) { return sync_->JoinWithin(boundMs); }

  // The one told of steps done is going.
  void Forget() {
    WorkerLock lock(*sync_);
    doneReady_ = nullptr;
  }

 private:
  void Run() {
    sync_->Lock();
    for (;;) {
      while (!stopping_ && waiting_.empty()) sync_->Wait();
      if (stopping_) break;
      Job job = std::move(waiting_.front());
      waiting_.pop_front();

      sync_->Unlock();
      StartDone done = step_(job);
      sync_->Lock();

      // Reported even when stopping: the program was started all the same.
      done_.push_back(std::move(done));
      if (doneReady_) doneReady_();  // under the lock, so that Forget is final
    }
    sync_->Unlock();
  }

  Step step_;
  StartWorker::DoneReady doneReady_;
  std::unique_ptr<WorkerSync> sync_ = MakeWorkerSync();
  std::deque<Job> waiting_;
  std::vector<StartDone> done_;
  bool stopping_ = false;
};

StartWorker::StartWorker(ProcessStarter& starter, ForegroundRights* rights, DoneReady doneReady)
    : creations_(new StartLane(
          [&starter, rights](const StartLane::Job& job) {
            return StartDone{job.request, CreateStep(starter, job.request, rights), false};
          },
          doneReady)),
      shell_(new StartLane(
          [&starter](const StartLane::Job& job) {
            return StartDone{job.request, ShellStep(starter, job.request, job.created), true};
          },
          std::move(doneReady))) {}

StartWorker::~StartWorker() {
  if (!stopped_) Stop(kStopBoundMs);
}

bool StartWorker::Submit(StartRequest request) { return creations_->Submit({std::move(request), {}}); }

bool StartWorker::SubmitToShell(StartRequest request, StartOutcome created) {
  return shell_->Submit({std::move(request), created});
}

std::vector<StartDone> StartWorker::TakeDone() {
  std::vector<StartDone> taken;
  creations_->TakeDone(taken);
  shell_->TakeDone(taken);
  return taken;
}

bool StartWorker::Stop(std::uint32_t boundMs) {
  stopped_ = true;
  creations_->BeginStop();
  shell_->BeginStop();
  const bool creationsEnded = creations_->JoinWithin(boundMs);
  const bool shellEnded = shell_->JoinWithin(boundMs);
  if (creationsEnded && shellEnded) return true;
  creations_->Forget();
  shell_->Forget();
  return false;
}

}  // namespace vantor
