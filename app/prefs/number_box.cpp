#include "prefs/number_box.h"

namespace vantor {

std::optional<int> CheckNumberBox(NumberBoxField& box, NumberKey key, NumberRange range) {
  int number = LeadingNumber(box.Text());
  if (key == NumberKey::Up) ++number;
  if (key == NumberKey::Down) --number;

  if (number < range.min || number > range.max) {
    number = number < range.min ? range.min : range.max;
    box.SetText(std::to_string(number));
    box.CaretToEnd();
  }
  if (key == NumberKey::Up || key == NumberKey::Down) box.SetText(std::to_string(number));
  if (key == NumberKey::Up || key == NumberKey::Down || key == NumberKey::Enter) {
    box.SelectAll();
    return number;
  }
  return std::nullopt;
}

}  // namespace vantor
