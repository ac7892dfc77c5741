// The check on the two number boxes (transparency 0..255, add position
// 1..1000): keeps the text in range on every key release and commits the
// number on Enter or an arrow key.
#pragma once

#include <optional>
#include <string>

#include "base/leading_number.h"

namespace vantor {

class NumberBoxField {
 public:
  virtual ~NumberBoxField() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void CaretToEnd() = 0;
  virtual void SelectAll() = 0;
};

enum class NumberKey { None, Up, Down, Enter, Other };

struct NumberRange {
  int min;
  int max;
};

constexpr NumberRange kTransparencyRange{0, 255};
constexpr NumberRange kUserPosRange{1, 1000};

// Corrects the box's text. Returns the number when it is committed (Enter or
// an arrow key), for the caller to act on (the transparency box sets the
// window's opacity); any other key only leaves the corrected text.
std::optional<int> CheckNumberBox(NumberBoxField& box, NumberKey key, NumberRange range);

}  // namespace vantor
