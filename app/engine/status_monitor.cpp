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
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].FileName == result.fileNames[i])
      ApplyRunning(rows, entries, display, static_cast<int>(i), result.running[i]);
  return true;
}

StatusWorker::StatusWorker(ProcessControl& processes, ResultReady resultReady)
    : processes_(processes), resultReady_(std::move(resultReady)) {}

StatusWorker::~StatusWorker() { Stop(); }

void StatusWorker::Start() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (thread_.joinable() || stopping_) return;
  thread_ = std::thread(&StatusWorker::Run, this);
}

void StatusWorker::Request(StatusRequest request) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    request_ = std::move(request);
  }
  wake_.notify_one();
}

std::optional<StatusResult> StatusWorker::TakeResult() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::optional<StatusResult> taken = std::move(result_);
  result_.reset();
  return taken;
}

void StatusWorker::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    request_.reset();
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void StatusWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || request_.has_value(); });
    if (stopping_) return;
    StatusRequest request = std::move(*request_);
    request_.reset();

    lock.unlock();
    StatusResult result{request.generation, {}, processes_.RunningAll(request.fileNames)};
    result.fileNames = std::move(request.fileNames);
    lock.lock();

    if (stopping_) return;
    result_ = std::move(result);
    lock.unlock();
    resultReady_();
    lock.lock();
  }
}

void RequestStatusPass(const TProgArray& entries, std::uint64_t generation, StatusRequests& worker) {
  if (entries.empty()) return;
  worker.Request(MakeStatusRequest(entries, generation));
}

}  // namespace vantor
