// Dragging entries to another place in the catalogue list (copying them with
// Ctrl) while the DragDrop box is ticked: the drag's states, the drop with
// its question, and the move itself on the catalogue and the rows.
#pragma once

#include <cstdint>
#include <optional>

#include "catalogue/catalogue.h"
#include "catalogue/entry_rows.h"
#include "catalogue/list_display.h"
#include "catalogue/settings/settings_view.h"
#include "engine/launcher.h"
#include "i18n/language_texts.h"
#include "i18n/message_boxes.h"

namespace vantor {

// The cursor to show over the list while an entry is dragged.
enum class DragCursor { Unchanged, DropAllowed, DropRefused };

struct DragDrop {
  int source;
  int target;
};

// Rows at the mouse are the list's item-from-point answer taken as one 32-bit
// value: a point outside the list gives 65536 or more, which is never a row.
class EntryDrag {
 public:
  // Left button pressed: true when the press is on an entry row, and the
  // cursor is to be kept within the list until the release.
  bool ButtonDown(std::uint32_t rowAtMouse) const { return rowAtMouse >= 1 && rowAtMouse < 65536; }
  // Mouse moved with the left button held. The first move arms the drag with
  // the row the press selected; later ones track the target.
  DragCursor MouseMove(int selectedRow, std::uint32_t rowAtMouse, int rowCount);
  // Left button released: the drop to carry out, if the target is valid. The
  // drag is idle again either way (confinement released, the hand cursor back).
  std::optional<DragDrop> ButtonUp(int rowCount);

  bool Idle() const { return source_ == -1 && target_ == -1; }

 private:
  bool ValidTarget(int rowCount) const;

  int source_ = -1;
  std::int64_t target_ = -1;
};

struct DropContext {
  Catalogue& catalogue;
  EntryRows& rows;
  const ListDisplay& display;
  const SettingsView& settings;  // the MESSAGES DragDrop switch
  MessageBoxes& boxes;
  const LanguageTexts& texts;
  WorkingSet& workingSet;
};

// Carries out a drop: asks first when the MESSAGES DragDrop switch is set,
// then moves the entry, or copies it when `copy` (Ctrl held). A copy into a
// full catalogue does nothing, since a 1001st entry would make the archive
// unreadable. True when the catalogue changed; row `target` is then selected.
bool DropEntry(DropContext& context, const DragDrop& drop, bool copy);

// Moves (or copies) the entry of row `source` to row `target` with its row
// text as it stands, status mark and key text included, and renumbers from
// the smaller of the two rows. Selects row `target` and sets ListChanged.
void MoveEntry(Catalogue& catalogue, EntryRows& rows, const ListDisplay& display, int source, int target,
               bool copy);

}  // namespace vantor
