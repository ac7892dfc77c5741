#include "engine/process_list.h"

#include <unordered_map>

#include "engine/process_names.h"

namespace vantor {

bool SnapshotProcessControl::IsRunning(const std::string& fileName) {
  for (const ProcessInfo& process : system_.Snapshot())
    if (ProcessBelongsTo(process.exeName, fileName)) return system_.Runs(process.id);
  return false;
}

std::vector<bool> SnapshotProcessControl::RunningAll(const std::vector<std::string>& fileNames) {
  if (fileNames.empty()) return {};
  return RunningIn(system_.Snapshot(), fileNames);
}

std::vector<bool> SnapshotProcessControl::RunningAllAndLastIds(const std::vector<std::string>& fileNames,
                                                               std::vector<std::uint32_t>& lastIds) {
  lastIds.clear();
  if (fileNames.empty()) return {};
  const std::vector<ProcessInfo> processes = system_.Snapshot();
  for (const ProcessInfo& process : processes)
    if (ProcessBelongsTo(process.exeName, fileNames.back())) lastIds.push_back(process.id);
  return RunningIn(processes, fileNames);
}

std::vector<bool> SnapshotProcessControl::RunningIn(const std::vector<ProcessInfo>& processes,
                                                    const std::vector<std::string>& fileNames) {
  std::vector<bool> running(fileNames.size(), false);

  // Each upper-cased key (whole name and file-name part) leads to the first
  // process listed under it, which is the one IsRunning would stop at.
  std::unordered_map<std::string, std::size_t> firstByKey;
  for (std::size_t i = 0; i < processes.size(); ++i) {
    firstByKey.emplace(UpperName(processes[i].exeName), i);
    firstByKey.emplace(UpperName(FileNamePart(processes[i].exeName)), i);
  }

  std::unordered_map<std::size_t, bool> runs;  // one open per process
  for (std::size_t n = 0; n < fileNames.size(); ++n) {
    const auto found = firstByKey.find(UpperName(fileNames[n]));
    if (found == firstByKey.end()) continue;
    const std::size_t index = found->second;
    auto known = runs.find(index);
    if (known == runs.end()) known = runs.emplace(index, system_.Runs(processes[index].id)).first;
    running[n] = known->second;
  }
  return running;
}

ProgramEnd SnapshotProcessControl::TerminateProgram(const std::string& fileName) {
  ProgramEnd end;
  for (const ProcessInfo& process : system_.Snapshot()) {
    if (!ProcessBelongsTo(process.exeName, fileName)) continue;
    end.found = true;
    if (const std::uint32_t error = system_.Terminate(process.id)) {
      end.refused = true;
      end.error = error;
    }
  }
  return end;
}


}  // namespace vantor
