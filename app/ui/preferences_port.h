// What the other panels ask of the preferences panel (which sits a floor
// above, in app/prefs), and what the panel asks of the catalogue list.
#pragma once

#include "catalogue/settings/settings_keys.h"
#include "ui/editor_fields.h"
#include "win/controls.h"

namespace vantor {

// The list display switches as the catalogue list applies them.
class ListSwitches {
 public:
  // AutoNumb, ShowStatus or ShowKeys was switched: the rows follow.
  virtual void ListSwitchChanged(SettingId changedSwitch) = 0;

 protected:
  ~ListSwitches() = default;  // never deleted through the interface
};

class PreferencesPort {
 public:
  // The drag-and-drop check box (not the setting: the list reads it before
  // the settings are shown).
  virtual bool DragDropChecked() const = 0;
  // Where Add puts a new entry, and the box of the typed position.
  virtual AddPosition AddOnPos() const = 0;
  virtual win::EditBox& UserPosBox() = 0;

 protected:
  ~PreferencesPort() = default;  // never deleted through the interface
};

}  // namespace vantor
