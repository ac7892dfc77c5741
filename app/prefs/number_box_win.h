// The number boxes' window side: an edit box as the field a NumberBox
// rules, and the keys it is told about.
#pragma once

#include <string>

#include "prefs/number_box.h"
#include "win/controls.h"

namespace vantor {

class EditBoxField : public NumberBoxField {
 public:
  explicit EditBoxField(win::EditBox& box) : box_(box) {}
  std::string Text() const override { return box_.Text(); }
  void SetText(const std::string& text) override { box_.SetText(text); }
  void CaretToEnd() override { box_.CaretToEnd(); }
  void SelectAll() override { box_.SelectAll(); }

 private:
  win::EditBox& box_;
};

inline NumberKey NumberKeyOf(int key) {
  switch (key) {
    case 0: return NumberKey::None;
    case VK_UP: return NumberKey::Up;
    case VK_DOWN: return NumberKey::Down;
    case VK_RETURN: return NumberKey::Enter;
    default: return NumberKey::Other;
  }
}

}  // namespace vantor
