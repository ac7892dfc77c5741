#include "engine/process_list.h"

#include <unordered_map>

#include "engine/process_names.h"

namespace vantor {

bool SnapshotProcessControl::IsRunning(const std::string& fileName) {
  for (const ProcessInfo& process : system_.Snapshot())
    if (ProcessBelongsTo(process.exeName, fileName)) return system_.MayTerminate(process.id);
  return false;
}

std::vector<bool> SnapshotProcessControl::RunningAll(const std::vector<std::string>& fileNames) {
  std::vector<bool> running(fileNames.size(), false);
  if (fileNames.empty()) return running;
  const std::vector<ProcessInfo> processes = system_.Snapshot();

  // Each upper-cased key (whole name and file-name part) leads to the first
  // process listed under it, which is the one IsRunning would stop at.
  std::unordered_map<std::string, std::size_t> firstByKey;
  for (std::size_t i = 0; i < processes.size(); ++i) {
    firstByKey.emplace(UpperAscii(processes[i].exeName), i);
    firstByKey.emplace(UpperAscii(FileNamePart(processes[i].exeName)), i);
  }

  std::unordered_map<std::size_t, bool> mayTerminate;  // one open per process
  for (std::size_t n = 0; n < fileNames.size(); ++n) {
    const auto found = firstByKey.find(UpperAscii(fileNames[n]));
    if (found == firstByKey.end()) continue;
    const std::size_t index = found->second;
    auto known = mayTerminate.find(index);
    if (known == mayTerminate.end())
      known = mayTerminate.emplace(index, system_.MayTerminate(processes[index].id)).first;
    running[n] = known->second;
  }
  return running;
}

bool SnapshotProcessControl::TerminateProgram(const std::string& fileName) {
  bool attempted = false;
  bool lastSucceeded = false;
  for (const ProcessInfo& process : system_.Snapshot()) {
    if (!ProcessBelongsTo(process.exeName, fileName)) continue;
    attempted = true;
    lastSucceeded = system_.Terminate(process.id);
  }
  return attempted && lastSucceeded;
}

std::vector<std::uint32_t> SnapshotProcessControl::ProgramProcessIds(const std::string& fileName) {
  std::vector<std::uint32_t> ids;
  for (const ProcessInfo& process : system_.Snapshot())
    if (ProcessBelongsTo(process.exeName, fileName)) ids.push_back(process.id);
  return ids;
}

}  // namespace vantor
