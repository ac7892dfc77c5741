#include <windows.h>

#include "base/worker_sync.h"

namespace vantor {

namespace {

class WinWorkerSync : public WorkerSync {
 public:
  ~WinWorkerSync() override {
    if (thread_) CloseHandle(thread_);
  }
  void Lock() override { AcquireSRWLockExclusive(&lock_); }
  void Unlock() override { ReleaseSRWLockExclusive(&lock_); }
  void Wait() override { SleepConditionVariableSRW(&wake_, &lock_, INFINITE, 0); }
  void Wake() override { WakeConditionVariable(&wake_); }
  bool Start(std::function<void()> body) override {
    // The thread owns its body, so a sync gone before it stays untouched.
    auto* owned = new std::function<void()>(std::move(body));
    thread_ = CreateThread(nullptr, 0, &WinWorkerSync::Run, owned, 0, nullptr);
    if (!thread_) delete owned;
    return thread_ != nullptr;
  }
  bool Started() const override { return thread_ != nullptr; }
  bool JoinWithin(std::uint32_t boundMs) override {
    if (!thread_) return true;
    if (WaitForSingleObject(thread_, boundMs) != WAIT_OBJECT_0) return false;
    CloseHandle(thread_);
    thread_ = nullptr;
    return true;
  }

 private:
  static DWORD WINAPI Run(void* owned) {
    auto* body = static_cast<std::function<void()>*>(owned);
    (*body)();
    delete body;
    return 0;
  }

  SRWLOCK lock_ = SRWLOCK_INIT;
  CONDITION_VARIABLE wake_ = CONDITION_VARIABLE_INIT;
  HANDLE thread_ = nullptr;
};

}  // namespace

std::unique_ptr<WorkerSync> MakeWorkerSync() { return std::make_unique<WinWorkerSync>(); }

}  // namespace vantor
