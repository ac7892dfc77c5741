#include "prefs/number_box.h"

namespace vantor {

int LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    if (value < 1000000000LL) value = value * 10 + (text[i] - '0');
  if (value > 1000000000LL) value = 1000000000LL;
  return static_cast<int>(negative ? -value : value);
}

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
