// The catalogue list's rows in the real list box.
#pragma once

#include "catalogue/entry_rows.h"
#include "win/controls.h"

namespace vantor {

class ListBoxRows : public EntryRows {
 public:
  explicit ListBoxRows(win::ListBox& list) : list_(list) {}
  int Count() const override { return list_.Count(); }
  std::string Text(int row) const override { return list_.ItemText(row); }
  void SetText(int row, const std::string& text) override { list_.SetItemText(row, text); }
  void Insert(int row, const std::string& text) override { list_.Insert(row == Count() ? -1 : row, text); }
  void Erase(int row) override { list_.Erase(row); }
  int Selected() const override { return list_.Selected(); }
  void Select(int row) override { list_.Select(row); }
  void UpdateExtent() override;
  void LockUpdates(bool locked) override;

 private:
  win::ListBox& list_;
  int lockDepth_ = 0;
  bool extentPending_ = false;
};

}  // namespace vantor
