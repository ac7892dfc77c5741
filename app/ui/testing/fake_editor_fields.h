// The editor's controls in memory, for the native tests. Lists behave like
// drop-down lists: an index outside their items leaves no item selected.
#pragma once

#include <map>
#include <set>
#include <string>

#include "ui/editor_fields.h"

namespace vantor::testing {

class FakeEditorFields : public EditorFields {
 public:
  std::string Text(EditorText box) const override {
    const auto found = texts.find(box);
    return found == texts.end() ? std::string() : found->second;
  }
  void SetText(EditorText box, const std::string& text) override {
    texts[box] = text;
    selected.erase(box);
  }
  void SelectAll(EditorText box) override { selected.insert(box); }
  void CaretToEnd(EditorText box) override {
    selected.erase(box);
    caretAtEnd.insert(box);
  }
  int Index(EditorList list) const override {
    const auto found = indices.find(list);
    return found == indices.end() ? 0 : found->second;
  }
  void SetIndex(EditorList list, int index) override {
    indices[list] = index >= 0 && index < ItemCount(list) ? index : -1;
  }
  bool Checked(EditorCheck box) const override { return checks.count(box) != 0; }
  void SetChecked(EditorCheck box, bool checked) override {
    if (checked)
      checks.insert(box);
    else
      checks.erase(box);
  }
  bool Enabled(EditorControl control) const override { return enabled.count(control) != 0; }
  void SetEnabled(EditorControl control, bool on) override {
    if (on)
      enabled.insert(control);
    else
      enabled.erase(control);
  }
  void Focus(EditorControl control) override { focused = control; }
  AddPosition AddOnPos() const override { return addOnPos; }

  static int ItemCount(EditorList list) {
    switch (list) {
      case EditorList::WindowBox: return 3;
      case EditorList::PriorityBox: return 6;
      default: return 9;
    }
  }

  std::map<EditorText, std::string> texts;
  std::set<EditorText> selected, caretAtEnd;
  std::map<EditorList, int> indices;
  std::set<EditorCheck> checks;
  std::set<EditorControl> enabled;
  EditorControl focused = EditorControl::EntryList;
  AddPosition addOnPos = AddPosition::End;
};

}  // namespace vantor::testing
