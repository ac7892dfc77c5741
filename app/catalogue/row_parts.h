// The parts of row texts (number, status mark, key text) are added and removed
// at the rows' ends, never rebuilt from the record: a row keeps whatever else
// it holds (a dragged row keeps its text).
#pragma once

#include "catalogue/entry_rows.h"
#include "catalogue/list_display.h"
#include "catalogue/prog.h"

namespace vantor {

// Each does nothing while the list holds only row 0. A lastRow of 0 means the
// list's last row; Numbering always runs to the last row.
void Numbering(EntryRows& rows, const ListDisplay& display, bool on, int firstRow);
void StatusMarks(EntryRows& rows, const TProgArray& entries, const ListDisplay& display, bool on,
                 int firstRow, int lastRow = 0);
void KeyMarks(EntryRows& rows, const TProgArray& entries, bool on, int firstRow, int lastRow = 0);

// Changes entry `index`'s Running and its status mark, keeping the key part last.
// Does nothing when the value is unchanged.
void ApplyRunning(EntryRows& rows, TProgArray& entries, const ListDisplay& display, int index,
                  bool running);

// The text of a row as the switches give it (number, name, status, keys).
std::string ComposeRowText(const TProg& entry, int row, const ListDisplay& display);

}  // namespace vantor
