#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "base/worker_sync.h"

namespace vantor {

namespace {

class StdWorkerSync : public WorkerSync {
 public:
  ~StdWorkerSync() override {
    if (thread_.joinable()) thread_.detach();
  }
  void Lock() override { mutex_.lock(); }
  void Unlock() override { mutex_.unlock(); }
  void Wait() override {
    std::unique_lock<std::mutex> held(mutex_, std::adopt_lock);
    wake_.wait(held);
    held.release();
  }
  void Wake() override { wake_.notify_one(); }
  bool Start(std::function<void()> body) override {
    // The thread owns its end signal, so a sync gone before it stays untouched.
    std::promise<void> ended;
    ended_ = ended.get_future();
    thread_ = std::thread([body = std::move(body), ended = std::move(ended)]() mutable {
      body();
      body = nullptr;
      ended.set_value();
    });
    return true;
  }
  bool Started() const override { return thread_.joinable(); }
  bool JoinWithin(std::uint32_t boundMs) override {
    if (!thread_.joinable()) return true;
    if (boundMs == kWaitForever)
      ended_.wait();
    else if (ended_.wait_for(std::chrono::milliseconds(boundMs)) != std::future_status::ready)
      return false;
    thread_.join();
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  std::future<void> ended_;
};

}  // namespace

std::unique_ptr<WorkerSync> MakeWorkerSync() { return std::make_unique<StdWorkerSync>(); }

}  // namespace vantor
