// The rows of the catalogue list: row 0 is the new-entry row, row r shows
// entry r-1. The Win32 list box implements it; tests use an in-memory list.
#pragma once

#include <string>
#include <vector>

namespace vantor {

class EntryRows {
 public:
  virtual ~EntryRows() = default;
  virtual int Count() const = 0;
  virtual std::string Text(int row) const = 0;
  virtual void SetText(int row, const std::string& text) = 0;
  virtual void Insert(int row, const std::string& text) = 0;  // row == Count() appends
  virtual void Erase(int row) = 0;
  virtual int Selected() const = 0;
  virtual void Select(int row) = 0;
  // Horizontal scroll extent: widest row in the list's font plus 5 pixels.
  // It measures every row; asked while updates are locked, the list box
  // fits it once, when the outermost lock ends.
  virtual void UpdateExtent() = 0;
  // Freezes redrawing while a row is rewritten in several steps; nests.
  virtual void LockUpdates(bool locked) = 0;

  // Puts `texts` in place of the rows from `firstRow` on. Rows are taken off
  // the end and added at the end: a list box moves every later item on each
  // insert or delete in its middle, so rewriting many rows one by one costs
  // the square of their number.
  void ReplaceFrom(int firstRow, const std::vector<std::string>& texts) {
    while (Count() > firstRow) Erase(Count() - 1);
    for (const std::string& text : texts) Insert(Count(), text);
  }
  // The texts of the rows from `firstRow` on.
  std::vector<std::string> TextsFrom(int firstRow) const {
    std::vector<std::string> texts;
    for (int row = firstRow; row < Count(); ++row) texts.push_back(Text(row));
    return texts;
  }
};

}  // namespace vantor
