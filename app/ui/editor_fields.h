// The entry editor's controls as the editor's rules see them: texts, list
// indices, checks, enabled states, focus and selection. The main window
// implements this with its real controls; tests use a fake.
#pragma once

#include <cstdint>
#include <string>

namespace vantor {

enum class EditorText : std::uint8_t { NameBox, PathBox, KeyBox, SoundBox, UserPosBox };

enum class EditorList : std::uint8_t {
  ModifierBox1,
  ModifierBox2,
  ModifierBox3,
  ModifierBox4,
  WindowBox,
  PriorityBox
};

// SoundCheck and the eight entry option boxes, top to bottom.
enum class EditorCheck : std::uint8_t {
  SoundCheck,
  NotRun,
  NotCopy,
  Restart,
  Close,
  ConfRun,
  ConfRes,
  ConfCls,
  NotKeys
};
constexpr EditorCheck kOptionChecks[] = {EditorCheck::NotRun,  EditorCheck::NotCopy, EditorCheck::Restart,
                                         EditorCheck::Close,   EditorCheck::ConfRun, EditorCheck::ConfRes,
                                         EditorCheck::ConfCls, EditorCheck::NotKeys};

// Controls that are enabled or focused by the editor.
enum class EditorControl : std::uint8_t {
  NameBox,
  PathBox,
  KeyBox,
  SoundBox,
  UserPosBox,
  ModifierBox1,
  ModifierBox2,
  ModifierBox3,
  ModifierBox4,
  EntryList,
  AddButton,
  SaveButton,
  DeleteButton,
  BrowseSoundButton,
  PlaySoundButton,
};

// The AddOnPos radio buttons: where Add puts a new entry.
enum class AddPosition : std::uint8_t { Top, Middle, End, AtPosition };

class EditorFields {
 public:
  virtual ~EditorFields() = default;
  virtual std::string Text(EditorText box) const = 0;
  virtual void SetText(EditorText box, const std::string& text) = 0;
  virtual void SelectAll(EditorText box) = 0;
  virtual void CaretToEnd(EditorText box) = 0;
  // -1 when the list has no selected item.
  virtual int Index(EditorList list) const = 0;
  virtual void SetIndex(EditorList list, int index) = 0;
  virtual bool Checked(EditorCheck box) const = 0;
  virtual void SetChecked(EditorCheck box, bool checked) = 0;
  virtual bool Enabled(EditorControl control) const = 0;
  virtual void SetEnabled(EditorControl control, bool enabled) = 0;
  virtual void Focus(EditorControl control) = 0;
  virtual AddPosition AddOnPos() const = 0;
};

constexpr EditorList ModifierBox(int slot) { return static_cast<EditorList>(slot); }
constexpr EditorControl ModifierControl(int slot) {
  return static_cast<EditorControl>(static_cast<int>(EditorControl::ModifierBox1) + slot);
}
constexpr EditorControl ControlOf(EditorText box) { return static_cast<EditorControl>(box); }

}  // namespace vantor
