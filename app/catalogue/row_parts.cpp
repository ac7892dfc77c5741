#include "catalogue/row_parts.h"

#include <algorithm>

namespace vantor {

namespace {

int DigitCount(int row) { return row < 10 ? 1 : row < 100 ? 2 : row < 1000 ? 3 : 4; }

int LastRow(const EntryRows& rows, int lastRow) { return lastRow == 0 ? rows.Count() - 1 : lastRow; }

void DropFront(EntryRows& rows, int row, std::size_t count) {
  const std::string text = rows.Text(row);
  rows.SetText(row, text.substr(std::min(count, text.size())));
}

void DropBack(EntryRows& rows, int row, std::size_t count) {
  const std::string text = rows.Text(row);
  rows.SetText(row, text.substr(0, text.size() - std::min(count, text.size())));
}

void Append(EntryRows& rows, int row, const std::string& part) { rows.SetText(row, rows.Text(row) + part); }

}  // namespace

void Numbering(EntryRows& rows, const ListDisplay& display, bool on, int firstRow) {
  if (rows.Count() <= 1) return;
  for (int row = std::max(firstRow, 1); row < rows.Count(); ++row) {
    if (on)
      rows.SetText(row, std::to_string(row) + display.Numb + rows.Text(row));
    else
      DropFront(rows, row, DigitCount(row) + display.Numb.size());
  }
}

void StatusMarks(EntryRows& rows, const TProgArray& entries, const ListDisplay& display, bool on,
                 int firstRow, int lastRow) {
  if (rows.Count() <= 1) return;
  const int last = LastRow(rows, lastRow);
  for (int row = std::max(firstRow, 1); row <= last; ++row) {
    const std::string& mark = display.StatusMark(entries[row - 1].Running);
    if (on)
      Append(rows, row, mark);
    else
      DropBack(rows, row, mark.size());
  }
}

void KeyMarks(EntryRows& rows, const TProgArray& entries, bool on, int firstRow, int lastRow) {
  if (rows.Count() <= 1) return;
  const int last = LastRow(rows, lastRow);
  for (int row = std::max(firstRow, 1); row <= last; ++row) {
    const TProg& entry = entries[row - 1];
    if (on)
      Append(rows, row, entry.KeyText);
    else
      DropBack(rows, row, entry.KeyTextLen);
  }
}

void ApplyRunning(EntryRows& rows, TProgArray& entries, const ListDisplay& display, int index,
                  bool running) {
  TProg& entry = entries[index];
  if (entry.Running == static_cast<std::uint8_t>(running)) return;
  if (!display.ShowStatus) {
    entry.Running = running;
    return;
  }
  const int row = index + 1;
  rows.LockUpdates(true);
  if (display.ShowKeys) KeyMarks(rows, entries, false, row, row);
  StatusMarks(rows, entries, display, false, row, row);
  entry.Running = running;
  StatusMarks(rows, entries, display, true, row, row);
  if (display.ShowKeys) KeyMarks(rows, entries, true, row, row);
  rows.UpdateExtent();
  rows.LockUpdates(false);
}

std::string ComposeRowText(const TProg& entry, int row, const ListDisplay& display) {
  std::string text;
  if (display.AutoNumb) text = std::to_string(row) + display.Numb;
  text += entry.Name;
  if (display.ShowStatus) text += display.StatusMark(entry.Running);
  if (display.ShowKeys) text += entry.KeyText;
  return text;
}

}  // namespace vantor
