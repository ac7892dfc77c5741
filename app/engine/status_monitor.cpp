#include "engine/status_monitor.h"

#include <utility>

#include "catalogue/row_parts.h"

namespace vantor {

StatusRequest MakeStatusRequest(const TProgArray& entries, std::uint64_t generation) {
  StatusRequest request;
  request.generation = generation;
  request.fileNames.reserve(entries.size());
  for (const TProg& entry : entries) request.fileNames.push_back(entry.FileName);
  return request;
}

bool ApplyStatusResult(const StatusResult& result, std::uint64_t currentGeneration, EntryRows& rows,
                       TProgArray& entries, const ListDisplay& display) {
  // The size check guards the indexes even if a change forgot the generation.
  if (result.generation != currentGeneration || result.running.size() != entries.size() ||
      result.fileNames.size() != entries.size())
    return false;
  // One lock for the whole pass: a program that many entries name changes
  // all their rows at once, and the list's extent is then measured once.
  bool locked = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].FileName != result.fileNames[i] || (entries[i].Running != 0) == result.running[i]) continue;
    if (!locked) {
      rows.LockUpdates(true);
      locked = true;
    }
    ApplyRunning(rows, entries, display, static_cast<int>(i), result.running[i]);
  }
  if (locked) rows.LockUpdates(false);
  return true;
}

StatusWorker::StatusWorker(ProcessControl& processes, ResultReady resultReady)
    : processes_(processes), resultReady_(std::move(resultReady)) {}

StatusWorker::~StatusWorker() { Stop(); }

void StatusWorker::Start() {
  WorkerLock lock(*sync_);
  if (sync_->Started() || stopping_) return;
  sync_->Start([this] { Run(); });
}

void StatusWorker::Request(StatusRequest request) {
  {
    WorkerLock lock(*sync_);
    request_ = std::move(request);
  }
  sync_->Wake();
}

std::optional<StatusResult> StatusWorker::TakeResult() {
  WorkerLock lock(*sync_);
  std::optional<StatusResult> taken = std::move(result_);
  result_.reset();
  return taken;
}

void StatusWorker::Stop() {
  {
    WorkerLock lock(*sync_);
    stopping_ = true;
    request_.reset();
  }
  sync_->Wake();
  sync_->Join();
}

void StatusWorker::Run() {
  sync_->Lock();
  for (;;) {
    while (!stopping_ && !request_.has_value()) sync_->Wait();
    if (stopping_) break;
    StatusRequest request = std::move(*request_);
    request_.reset();

    sync_->Unlock();
    StatusResult result{request.generation, {}, processes_.RunningAll(request.fileNames)};
    result.fileNames = std::move(request.fileNames);
    sync_->Lock();

    if (stopping_) break;
    result_ = std::move(result);
    sync_->Unlock();
    resultReady_();
    sync_->Lock();
  }
  sync_->Unlock();
}

void RequestStatusPass(const TProgArray& entries, std::uint64_t generation, StatusRequests& worker) {
  if (entries.empty()) return;
  worker.Request(MakeStatusRequest(entries, generation));
}

}  // namespace vantor
