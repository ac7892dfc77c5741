// How the catalogue list and the entry editor reach each other and how the
// commands reach them: each interface names what one asks of another, never
// the other's controls.
#pragma once

#include <array>
#include <string>

#include "catalogue/entry_rows.h"
#include "ui/list_events.h"

namespace vantor {

// What the entry editor asks of the catalogue list: its rows and selection,
// its focus, and whether it takes input.
class CatalogueListPort {
 public:
  virtual EntryRows& Rows() = 0;
  virtual void FocusList() = 0;
  virtual bool ListEnabled() const = 0;
  virtual void EnableList(bool enabled) = 0;

 protected:
  ~CatalogueListPort() = default;  // never deleted through the interface
};

// What the catalogue list asks of the entry editor beside it.
class ListEditorPort {
 public:
  // The selection moved (by a click, a right click or the program): the entry
  // and the key warning follow.
  virtual void SelectionChanged() = 0;
  // Delete is on (its button is enabled).
  virtual bool CanDelete() const = 0;
  // The program path exactly as typed, stored or not.
  virtual std::string TypedPath() const = 0;
  // TestRun, Rename or Delete from the list's menu or keys.
  virtual void RunListAction(ListMenuAction action) = 0;
  // A drag moved or copied the entry the editor shows to `row`.
  virtual void EntryDropped(int row) = 0;
  // The catalogue was loaded or cleared under the editor.
  virtual void CatalogueReplaced() = 0;

 protected:
  ~ListEditorPort() = default;  // never deleted through the interface
};

// The enabled states of AddButton, SaveButton and DeleteButton.
using EditorButtons = std::array<bool, 3>;

// What the commands ask of the editing of the catalogue: the buttons' states
// and the lock that key processing holds.
class EditingLock {
 public:
  virtual EditorButtons EditorButtonStates() const = 0;
  // Enables or disables the catalogue list and the editor; when enabling, the
  // three buttons take `buttons` and the sound controls follow SoundCheck.
  virtual void SetEditingEnabled(bool enabled, const EditorButtons& buttons) = 0;

 protected:
  ~EditingLock() = default;  // never deleted through the interface
};

}  // namespace vantor
