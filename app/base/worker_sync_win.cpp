#include <windows.h>

#include "base/worker_sync.h"

namespace vantor {

namespace {

class WinWorkerSync : public WorkerSync {
 public:
  ~WinWorkerSync() override { Join(); }
  void Lock() override { AcquireSRWLockExclusive(&lock_); }
  void Unlock() override { ReleaseSRWLockExclusive(&lock_); }
  void Wait() override { SleepConditionVariableSRW(&wake_, &lock_, INFINITE, 0); }
  void Wake() override { WakeConditionVariable(&wake_); }
  bool Start(std::function<void()> body) override {
    body_ = std::move(body);
    thread_ = CreateThread(nullptr, 0, &WinWorkerSync::Run, this, 0, nullptr);
    return thread_ != nullptr;
  }
  bool Started() const override { return thread_ != nullptr; }
  void Join() override {
    if (!thread_) return;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
  }

 private:
  static DWORD WINAPI Run(void* self) {
    static_cast<WinWorkerSync*>(self)->body_();
    return 0;
  }

  SRWLOCK lock_ = SRWLOCK_INIT;
  CONDITION_VARIABLE wake_ = CONDITION_VARIABLE_INIT;
  std::function<void()> body_;
  HANDLE thread_ = nullptr;
};

}  // namespace

std::unique_ptr<WorkerSync> MakeWorkerSync() { return std::make_unique<WinWorkerSync>(); }

}  // namespace vantor
