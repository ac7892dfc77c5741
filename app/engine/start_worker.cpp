#include "engine/start_worker.h"

#include <utility>

namespace vantor {

StartWorker::StartWorker(ProcessStarter& starter, DoneReady doneReady)
    : starter_(starter), doneReady_(std::move(doneReady)) {}

StartWorker::~StartWorker() { Stop(); }

bool StartWorker::Submit(StartRequest request) {
  {
    WorkerLock lock(*sync_);
    if (stopping_) return false;
    if (!sync_->Started() && !sync_->Start([this] { Run(); })) return false;
    waiting_.push_back(std::move(request));
  }
  sync_->Wake();
  return true;
}

std::vector<StartDone> StartWorker::TakeDone() {
  WorkerLock lock(*sync_);
  std::vector<StartDone> taken = std::move(done_);
  done_.clear();
  return taken;
}

void StartWorker::Stop() {
  {
    WorkerLock lock(*sync_);
    stopping_ = true;
    waiting_.clear();
  }
  sync_->Wake();
  sync_->Join();
}

void StartWorker::Run() {
  sync_->Lock();
  for (;;) {
    while (!stopping_ && waiting_.empty()) sync_->Wait();
    if (stopping_) break;
    StartRequest request = std::move(waiting_.front());
    waiting_.pop_front();

    sync_->Unlock();
    const StartOutcome outcome = StartProgram(starter_, request);
    sync_->Lock();

    // Reported even when stopping: the program was started all the same.
    done_.push_back({std::move(request), outcome});
    sync_->Unlock();
    doneReady_();
    sync_->Lock();
  }
  sync_->Unlock();
}

}  // namespace vantor
