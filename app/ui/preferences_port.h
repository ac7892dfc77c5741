// What the other panels ask of the preferences panel (which sits a floor
// above, in app/prefs), and what the panel asks of the catalogue list and of
// the main window.
#pragma once

#include <string>

#include "catalogue/settings/settings_keys.h"
#include "ui/editor_fields.h"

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
  // Where Add puts a new entry.
  virtual AddPosition AddOnPos() const = 0;
  // The box of the typed position: its text, selection, state and focus.
  virtual std::string UserPosText() const = 0;
  virtual void SetUserPosText(const std::string& text) = 0;
  virtual void SelectUserPos() = 0;
  virtual void UserPosCaretToEnd() = 0;
  virtual bool UserPosEnabled() const = 0;
  virtual void EnableUserPos(bool enabled) = 0;
  virtual void FocusUserPos() = 0;

 protected:
  ~PreferencesPort() = default;  // never deleted through the interface
};

// How the main window stands among the others, as the preferences set it.
class WindowLook {
 public:
  virtual void SetTopmost(bool on) = 0;
  // 255 is opaque; less makes the window as transparent.
  virtual void SetOpacity(int value) = 0;

 protected:
  ~WindowLook() = default;  // never deleted through the interface
};

}  // namespace vantor
