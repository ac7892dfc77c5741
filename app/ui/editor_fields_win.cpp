#include "ui/editor_fields_win.h"

namespace vantor {

win::EditBox& WindowEditorFields::Box(EditorText box) const {
  switch (box) {
    case EditorText::NameBox: return c_.nameBox;
    case EditorText::PathBox: return c_.pathBox;
    case EditorText::KeyBox: return c_.keyBox;
    case EditorText::SoundBox: return c_.soundBox;
    case EditorText::UserPosBox:
      break;  // the preferences panel's
  }
  return c_.nameBox;
}

win::DropDownList& WindowEditorFields::List(EditorList list) const {
  switch (list) {
    case EditorList::WindowBox: return c_.windowBox;
    case EditorList::PriorityBox: return c_.entryPriorityBox;
    default: return c_.modifierBoxes[static_cast<std::size_t>(list)];
  }
}

win::CheckBox& WindowEditorFields::Check(EditorCheck box) const {
  if (box == EditorCheck::SoundCheck) return c_.soundCheck;
  return c_.entryOptions[static_cast<std::size_t>(box) - 1];
}

win::Control& WindowEditorFields::ControlFor(EditorControl control) const {
  switch (control) {
    case EditorControl::NameBox: return c_.nameBox;
    case EditorControl::PathBox: return c_.pathBox;
    case EditorControl::KeyBox: return c_.keyBox;
    case EditorControl::SoundBox: return c_.soundBox;
    case EditorControl::UserPosBox:
      break;  // the preferences panel's
    case EditorControl::ModifierBox1:
    case EditorControl::ModifierBox2:
    case EditorControl::ModifierBox3:
    case EditorControl::ModifierBox4:
      return c_.modifierBoxes[static_cast<std::size_t>(control) - static_cast<std::size_t>(EditorControl::ModifierBox1)];
    case EditorControl::AddButton: return c_.addButton;
    case EditorControl::SaveButton: return c_.saveButton;
    case EditorControl::DeleteButton: return c_.deleteButton;
    case EditorControl::BrowseSoundButton: return c_.browseSoundButton;
    case EditorControl::PlaySoundButton: return c_.playSoundButton;
    case EditorControl::EntryList: break;  // the list panel's
  }
  return c_.nameBox;
}

// The typed position's box is the preferences panel's: asked, never touched.
std::string WindowEditorFields::Text(EditorText box) const {
  return box == EditorText::UserPosBox ? prefs_.UserPosText() : Box(box).Text();
}
void WindowEditorFields::SetText(EditorText box, const std::string& text) {
  if (box == EditorText::UserPosBox)
    prefs_.SetUserPosText(text);
  else
    Box(box).SetText(text);
}
void WindowEditorFields::SelectAll(EditorText box) {
  if (box == EditorText::UserPosBox)
    prefs_.SelectUserPos();
  else
    Box(box).SelectAll();
}
void WindowEditorFields::CaretToEnd(EditorText box) {
  if (box == EditorText::UserPosBox)
    prefs_.UserPosCaretToEnd();
  else
    Box(box).CaretToEnd();
}
int WindowEditorFields::Index(EditorList list) const { return List(list).Selected(); }
void WindowEditorFields::SetIndex(EditorList list, int index) { List(list).Select(index); }
bool WindowEditorFields::Checked(EditorCheck box) const { return Check(box).Checked(); }
void WindowEditorFields::SetChecked(EditorCheck box, bool checked) { Check(box).SetChecked(checked); }
// The catalogue list is the list panel's, the typed position's box the
// preferences panel's: asked, never touched.
bool WindowEditorFields::Enabled(EditorControl control) const {
  switch (control) {
    case EditorControl::EntryList:
      return list_.ListEnabled();
    case EditorControl::UserPosBox:
      return prefs_.UserPosEnabled();
    default:
      return ControlFor(control).Enabled();
  }
}
void WindowEditorFields::SetEnabled(EditorControl control, bool enabled) {
  switch (control) {
    case EditorControl::EntryList:
      list_.EnableList(enabled);
      break;
    case EditorControl::UserPosBox:
      prefs_.EnableUserPos(enabled);
      break;
    default:
      ControlFor(control).Enable(enabled);
      break;
  }
}
void WindowEditorFields::Focus(EditorControl control) {
  switch (control) {
    case EditorControl::EntryList:
      list_.FocusList();
      break;
    case EditorControl::UserPosBox:
      prefs_.FocusUserPos();
      break;
    default:
      ControlFor(control).Focus();
      break;
  }
}

AddPosition WindowEditorFields::AddOnPos() const { return prefs_.AddOnPos(); }

}  // namespace vantor
