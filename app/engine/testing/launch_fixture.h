// The launcher's test fixture: a process starter whose answers the test sets,
// and a launcher over it; shared by the launcher's test files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/launcher.h"
#include "engine/testing/fakes.h"

namespace vantor::testing {

// Creation succeeds or fails with `createError`; the shell's try with
// `openError`, its priority with `priorityError`; the desktop's shell with the
// next of `desktopErrors`, then `desktopError`, naming `shellProcess` as its
// own; the process lists are `snapshots` in turn (the last stays); a running
// process's class is set or refused with `setPriorityError`; this program runs
// elevated when `elevated`. A created process stays suspended until Resume;
// calls go to `calls`, and to `log` when given; pauses to `pauses`.
class FakeStarter : public ProcessStarter {
 public:
  StartAttempt Create(const std::string& commandLine, const std::string& folder, int showCommand,
                      std::uint32_t creationFlags) override {
    this->commandLine = commandLine;
    this->folder = folder;
    this->showCommand = showCommand;
    this->creationFlags = creationFlags;
    Note("create");
    if (createError) return {false, 0, createError};
    StartAttempt created{true, 41, 0};
    if (creationFlags & kCreateSuspended) created.suspendedThread = 0x41;
    return created;
  }
  void Resume(const StartAttempt& created) override {
    Note("resume " + std::to_string(created.processId) + (created.suspendedThread ? "" : " (not suspended)"));
  }
  StartAttempt Open(const std::string& file, const std::string& parameters, const std::string& folder,
                    int showCommand, std::uint32_t priorityClass, bool elevate, std::uintptr_t owner) override {
    Note(std::string(elevate ? "elevate " : "open ") + file + "|" + parameters + "|" + folder + "|" +
         std::to_string(showCommand) + "|" + std::to_string(priorityClass) +
         (owner ? "|owner " + std::to_string(owner) : ""));
    StartAttempt opened{openError == 0, openError ? 0u : 42u, openError};
    opened.priorityError = openError ? 0 : priorityError;
    return opened;
  }
  StartAttempt OpenAsDesktopUser(const std::string& file, const std::string& parameters, const std::string& folder,
                                 int showCommand) override {
    Note("desktop " + file + "|" + parameters + "|" + folder + "|" + std::to_string(showCommand));
    std::uint32_t error = desktopError;
    if (!desktopErrors.empty()) {
      error = desktopErrors.front();
      desktopErrors.pop_front();
    }
    StartAttempt opened{error == 0, 0, error};
    opened.shellProcess = shellProcess;
    return opened;
  }
  std::vector<ProcessInfo> Processes() override {
    if (snapshots.empty()) return {};
    return snapshots[std::min<std::size_t>(snapshotsTaken++, snapshots.size() - 1)];
  }
  std::uint32_t SetPriority(std::uint32_t processId, std::uint32_t priorityClass) override {
    Note("priority " + std::to_string(processId) + " " + std::to_string(priorityClass));
    return setPriorityError;
  }
  void Pause(std::uint32_t ms) override { pauses.push_back(ms); }
  bool RunsElevated() override { return elevated; }
  void Note(const std::string& call) {
    calls.push_back(call);
    if (log) log->push_back(call);
  }
  bool FileExists(const std::string& path) override {
    return std::find(files.begin(), files.end(), path) != files.end();
  }
  std::string ErrorText(std::uint32_t error) override { return error ? "system text " + std::to_string(error) : ""; }

  std::uint32_t createError = 0, openError = 0, priorityError = 0, desktopError = 0, setPriorityError = 0;
  std::deque<std::uint32_t> desktopErrors;
  std::uint32_t shellProcess = 0;
  std::vector<std::vector<ProcessInfo>> snapshots;
  std::size_t snapshotsTaken = 0;
  std::vector<std::uint32_t> pauses;
  bool elevated = false;
  EventLog* log = nullptr;
  std::vector<std::string> files;
  std::vector<std::string> calls;
  std::string commandLine, folder;
  int showCommand = -1;
  std::uint32_t creationFlags = 0;
};

struct LaunchFixture : ::testing::Test {
  LaunchFixture() {
    for (int i = 0; i < kMessageTextCount; ++i) texts.messages[i] = "<" + std::to_string(i) + ">";
  }
  EventLog log;
  FakeStarter starter;
  FakeBoxes boxes{log};
  LanguageTexts texts;
  LaunchNotices notices;
  FakeWorkingSet workingSet;
  ProgramLauncher launcher{starter, boxes, texts, notices, workingSet};
};

}  // namespace vantor::testing
