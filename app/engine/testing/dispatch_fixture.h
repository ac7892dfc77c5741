// The dispatcher's test fixture: two entries, the fakes the dispatcher reaches
// and one keystroke at a time; shared by the dispatcher's test files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/dispatcher.h"
#include "engine/process_list.h"
#include "engine/testing/fakes.h"

namespace vantor::testing {

constexpr int kQ = 'Q', kW = 'W';
constexpr std::intptr_t kPress = 0x00100001;                // repeat count 1, scan code 0x10
constexpr std::intptr_t kRepeat = kPress | (1 << 30);
constexpr std::intptr_t kRelease = kPress | (3u << 30);

inline TProg Entry(const std::string& fileName, std::initializer_list<int> codes) {
  TProg entry;
  entry.Name = "Name of " + fileName;
  entry.Path = "C:\\Apps\\";
  entry.FileName = fileName;
  int slot = 0;
  for (int code : codes) entry.KeyCode[slot++] = static_cast<std::uint8_t>(code);
  entry.KeyCount = static_cast<std::uint8_t>(codes.size());
  entry.Window = 2;
  entry.Priority = 4;
  return entry;
}

struct Dispatch : ::testing::Test {
  Dispatch() {
    for (int i = 0; i < kMessageTextCount; ++i) texts.messages[i] = "<" + std::to_string(i) + ">";
  }
  // One keystroke: its key-event message, then the key's release.
  void Press(std::intptr_t lParam = kPress) {
    HandleKeyEvent(entries, KeyEvent{0, lParam, 0}, view, services);
    HandleKeyEvent(entries, KeyEvent{0, kRelease, 0}, view, services);
  }

  EventLog log;
  FakeKeys keys{vk::kLeftControl, vk::kControl, kQ};
  FakeProcesses system;
  SnapshotProcessControl processes{system};
  FakeLauncher launcher{log};
  FakeBoxes boxes{log};
  FakeSound sound{log};
  FakeWorkingSet workingSet;
  LanguageTexts texts;
  DispatchServices services{keys, processes, launcher, boxes, sound, workingSet, texts};
  DispatchView view;
  TProgArray entries{Entry("other.exe", {vk::kLeftControl, 0, 0, 0, kW}),
                     Entry("app.exe", {vk::kLeftControl, 0, 0, 0, kQ})};
  TProg& app = entries[1];
};

}  // namespace vantor::testing
