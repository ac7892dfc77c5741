// The archive tests' fixture: the key texts, entry blocks and whole archive
// texts the tests write, and a catalogue loaded from a file in memory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/archive.h"
#include "catalogue/key_codes.h"
#include "catalogue/memory_rows.h"
#include "catalogue/testing/memory_archive.h"
#include "engine/process_list.h"
#include "engine/testing/fakes.h"

namespace vantor::testing {

const std::string kEmptyArchive = "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!\r\n\r\n0";

using MemoryFile = testing::MemoryArchive;

inline KeyTextStyle Style() {
  KeyTextStyle style;
  style.modifierNames = {"", "LCtrl", "RCtrl", "LWin", "RWin", "LAlt", "RAlt", "LShift", "RShift"};
  style.keys = {"<", "+", ">"};
  return style;
}

// The 21 lines of one entry block, as the writer puts them.
inline std::vector<std::string> Block(const std::string& name = "Editor",
                                      std::vector<std::string> keys = {"1", "0", "5", "0"},
                                      const std::string& mainKey = "69", const std::string& window = "1",
                                      const std::string& priority = "2", const std::string& sound = "0") {
  std::vector<std::string> lines = {"", name, "C:\\Tools\\", "edit.exe"};
  lines.insert(lines.end(), keys.begin(), keys.end());
  lines.insert(lines.end(), {mainKey, window, priority, sound, "C:\\ding.wav", "0", "1", "0", "0", "1", "0", "0", "1"});
  return lines;
}

inline std::string Archive(const std::vector<std::vector<std::string>>& blocks, const std::string& count = "",
                    const std::string& lineEnd = "\r\n") {
  std::string text = "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!" + lineEnd + lineEnd;
  text += count.empty() ? std::to_string(blocks.size()) : count;
  for (const auto& block : blocks)
    for (const auto& line : block) text += lineEnd + line;
  return text;
}

class ArchiveTest : public ::testing::Test {
 protected:
  bool Load(const std::string& bytes) {
    file.bytes = bytes;
    catalogue = Catalogue();
    rows = MemoryRows();
    return LoadCatalogue(catalogue, rows, file, processes, Style());
  }

  MemoryFile file;
  testing::FakeProcesses system;
  SnapshotProcessControl processes{system};
  Catalogue catalogue;
  MemoryRows rows;
};

}  // namespace vantor::testing
