#include "ui/entry_drag.h"

#include <algorithm>

#include "catalogue/memory_rows.h"
#include "catalogue/row_parts.h"
#include "i18n/composed_messages.h"

namespace vantor {

bool EntryDrag::ValidTarget(int rowCount) const {
  return source_ >= 1 && target_ > 0 && target_ < rowCount && target_ != source_;
}

DragCursor EntryDrag::MouseMove(int selectedRow, std::uint32_t rowAtMouse, int rowCount) {
  if (source_ == -1) {
    source_ = selectedRow;
    return DragCursor::Unchanged;
  }
  if (source_ < 1) return DragCursor::Unchanged;  // armed on the new-entry row: never tracks
  target_ = rowAtMouse;
  return ValidTarget(rowCount) ? DragCursor::DropAllowed : DragCursor::DropRefused;
}

std::optional<DragDrop> EntryDrag::ButtonUp(int rowCount) {
  std::optional<DragDrop> drop;
  if (ValidTarget(rowCount)) drop = DragDrop{source_, static_cast<int>(target_)};
  source_ = -1;
  target_ = -1;
  return drop;
}

bool DropEntry(DropContext& c, const DragDrop& drop, bool copy) {
  if (drop.source < 1 || drop.source > c.catalogue.Count() || drop.target < 1 ||
      drop.target > c.catalogue.Count())
    return false;
  if (copy && c.catalogue.Full()) return false;
  if (c.settings.Flag(SettingId::MsgDragDrop)) {
    const std::string& name = c.catalogue.entries[drop.source - 1].Name;
    const int answer = c.boxes.GuardedMessageBox(DragMoveQuestion(c.texts, name, drop.source, drop.target),
                                                 BoxKind::Question);
    c.workingSet.Trim();
    if (answer != kAnswerYes) return false;
  }
  MoveEntry(c.catalogue, c.rows, c.display, drop.source, drop.target, copy);
  return true;
}

void MoveEntry(Catalogue& catalogue, EntryRows& rows, const ListDisplay& display, int source, int target,
               bool copy) {
  const int firstChanged = std::min(source, target);
  // The rows are worked on in a copy and written back from the first changed
  // one in a single pass.
  MemoryRows copyRows;
  copyRows.rows.clear();
  for (int row = 0; row < rows.Count(); ++row) copyRows.rows.push_back(rows.Text(row));
  if (display.AutoNumb) Numbering(copyRows, display, false, firstChanged);
  const std::string text = copyRows.Text(source);
  if (!copy) copyRows.Erase(source);
  copyRows.Insert(target, text);
  if (display.AutoNumb) Numbering(copyRows, display, true, firstChanged);
  rows.LockUpdates(true);
  rows.ReplaceFrom(firstChanged, copyRows.TextsFrom(firstChanged));
  rows.Select(target);
  rows.LockUpdates(false);
  catalogue.MoveEntry(source, target, copy);
}

}  // namespace vantor
