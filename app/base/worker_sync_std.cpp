#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/worker_sync.h"

namespace vantor {

namespace {

class StdWorkerSync : public WorkerSync {
 public:
  void Lock() override { mutex_.lock(); }
  void Unlock() override { mutex_.unlock(); }
  void Wait() override {
    std::unique_lock<std::mutex> held(mutex_, std::adopt_lock);
    wake_.wait(held);
    held.release();
  }
  void Wake() override { wake_.notify_one(); }
  bool Start(std::function<void()> body) override {
    thread_ = std::thread(std::move(body));
    return true;
  }
  bool Started() const override { return thread_.joinable(); }
  void Join() override {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<WorkerSync> MakeWorkerSync() { return std::make_unique<StdWorkerSync>(); }

}  // namespace vantor
