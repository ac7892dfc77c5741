// An in-memory catalogue list: for tests of the row rules, and for working
// on a copy of many rows before they are written back at once.
#pragma once

#include <string>
#include <vector>

#include "catalogue/entry_rows.h"

namespace vantor {

class MemoryRows : public EntryRows {
 public:
  std::vector<std::string> rows{"<new entry>"};
  int selected = 0;
  int extentUpdates = 0;
  int lockSpans = 0;  // outermost locks: a real list measures every row once per span
  int lockDepth = 0;

  int Count() const override { return static_cast<int>(rows.size()); }
  std::string Text(int row) const override { return rows.at(row); }
  void SetText(int row, const std::string& text) override { rows.at(row) = text; }
  void Insert(int row, const std::string& text) override { rows.insert(rows.begin() + row, text); }
  void Erase(int row) override { rows.erase(rows.begin() + row); }
  int Selected() const override { return selected; }
  void Select(int row) override { selected = row; }
  void UpdateExtent() override { ++extentUpdates; }
  void LockUpdates(bool locked) override {
    if (locked && lockDepth == 0) ++lockSpans;
    lockDepth += locked ? 1 : -1;
  }
};

}  // namespace vantor
