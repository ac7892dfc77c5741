// The process list from ToolHelp snapshots, bound by name at run time.
#pragma once

#include "engine/process_list.h"

namespace vantor::win {

class ToolHelpProcesses : public ProcessSystem {
 public:
  ToolHelpProcesses();
  std::vector<ProcessInfo> Snapshot() override;
  bool Runs(std::uint32_t id) override;
  std::uint32_t Terminate(std::uint32_t id) override;

 private:
  void* createSnapshot_ = nullptr;
  void* first_ = nullptr;
  void* next_ = nullptr;
};

}  // namespace vantor::win
