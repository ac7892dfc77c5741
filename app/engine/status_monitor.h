// The status monitor keeps the running marks of the catalogue list current.
// The UI thread hands the status thread a copy of the entries' file names with
// the catalogue's generation number; the status thread checks them all against
// one process snapshot and says when the result is ready; the UI thread applies
// it only while the catalogue is still the one that was checked. The status
// thread never touches the catalogue or the list, so no lock guards them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/worker_sync.h"
#include "catalogue/entry_rows.h"
#include "catalogue/list_display.h"
#include "catalogue/prog.h"
#include "base/process_control.h"

namespace vantor {

struct StatusRequest {
  std::uint64_t generation = 0;
  std::vector<std::string> fileNames;
};

struct StatusResult {
  std::uint64_t generation = 0;
  std::vector<std::string> fileNames;  // as checked
  std::vector<bool> running;
};

StatusRequest MakeStatusRequest(const TProgArray& entries, std::uint64_t generation);

// Rewrites Running and the status mark of each entry whose state changed, when
// the catalogue's generation is the one checked; an entry whose program was
// changed in place since is left for the next pass. Returns whether it applied.
bool ApplyStatusResult(const StatusResult& result, std::uint64_t currentGeneration, EntryRows& rows,
                       TProgArray& entries, const ListDisplay& display);

// Where the status timer's requests go: the status thread, or a test's record.
class StatusRequests {
 public:
  virtual ~StatusRequests() = default;
  // A request not yet taken up is replaced: only the newest state matters.
  virtual void Request(StatusRequest request) = 0;
};

class StatusWorker : public StatusRequests {
 public:
  // Called on the status thread when a result waits; must not block (the
  // Win32 side posts a message to the main window).
  using ResultReady = std::function<void()>;

  StatusWorker(ProcessControl& processes, ResultReady resultReady);
  ~StatusWorker();
  StatusWorker(const StatusWorker&) = delete;
  StatusWorker& operator=(const StatusWorker&) = delete;

  void Start();
  void Request(StatusRequest request) override;
  // The newest result, once; nothing when none waits.
  std::optional<StatusResult> TakeResult();
  // Wakes the thread and waits for it to leave; it never waits on the UI
  // thread, so this returns once a pass under way has taken its snapshot.
  void Stop();

 private:
  void Run();

  ProcessControl& processes_;
  ResultReady resultReady_;
  std::unique_ptr<WorkerSync> sync_ = MakeWorkerSync();
  std::optional<StatusRequest> request_;
  std::optional<StatusResult> result_;
  bool stopping_ = false;
};

// The status timer's tick: asks for a pass when the catalogue has entries.
void RequestStatusPass(const TProgArray& entries, std::uint64_t generation, StatusRequests& worker);

}  // namespace vantor
