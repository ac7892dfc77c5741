// What a background worker needs from the platform: one lock, one wake-up
// signal and one thread. The program uses the platform's own primitives, which
// keeps the C++ library's thread machinery (and its POSIX layer) out of the
// shipped image; native builds use the standard library's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace vantor {

constexpr std::uint32_t kWaitForever = 0xFFFFFFFF;

class WorkerSync {
 public:
  // Never waits: a thread still running is let go, and what its body uses
  // must outlive it (a body may hold the last owner of its own sync).
  virtual ~WorkerSync() = default;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  // Called with the lock held: gives it up until a Wake, then holds it again.
  // A wait may also end without a Wake; callers test their condition again.
  virtual void Wait() = 0;
  virtual void Wake() = 0;
  // Runs `body` on a new thread; false when none could be started.
  virtual bool Start(std::function<void()> body) = 0;
  virtual bool Started() const = 0;
  // Waits up to `boundMs` for the thread to end; true when it has ended or
  // none was started. A thread still running after the bound runs on.
  virtual bool JoinWithin(std::uint32_t boundMs) = 0;
  void Join() { JoinWithin(kWaitForever); }
};

std::unique_ptr<WorkerSync> MakeWorkerSync();

// Holds the lock for a scope.
class WorkerLock {
 public:
  explicit WorkerLock(WorkerSync& sync) : sync_(sync) { sync_.Lock(); }
  ~WorkerLock() { sync_.Unlock(); }
  WorkerLock(const WorkerLock&) = delete;
  WorkerLock& operator=(const WorkerLock&) = delete;

 private:
  WorkerSync& sync_;
};

}  // namespace vantor
