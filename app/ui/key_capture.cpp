// Composing a key combination: modifier keys released in the four modifier
// boxes, the main key released in KeyBox, and the resets.
#include "ui/entry_editor.h"

namespace vantor {

void EntryEditor::ModifierKeyUp(int slot, int keyCode, AsyncKeyQuery& keys) {
  if (slot < 0 || slot >= kModifierSlots) return;
  if (const std::optional<int> choice = ModifierFromKeyUp(keyCode & 0xFF, keys))
    c_.fields.SetIndex(ModifierBox(slot), *choice);
  UpdateSaveButton();
}

void EntryEditor::KeyBoxKeyUp(int keyCode) {
  SetMainKey(keyCode);
  UpdateSaveButton();
}

// Every named key is accepted, the window's own keys included; modifiers have
// no name, so a combination keeps its main key only when that is released last.
void EntryEditor::SetMainKey(int keyCode) {
  const std::string& name = KeyName(keyCode);
  capturedKey_ = name.empty() ? 0 : static_cast<std::uint8_t>(keyCode);
  c_.fields.SetText(EditorText::KeyBox, name);
  c_.fields.CaretToEnd(EditorText::KeyBox);
}

void EntryEditor::SetMainKeyToNone() {
  SetMainKey(0);
  UpdateSaveButton();
}

}  // namespace vantor
