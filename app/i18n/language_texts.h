// The texts a language pack leaves behind after loading.
#pragma once

#include <array>
#include <string>

namespace vantor {

constexpr int kGuiTextCount = 96;
constexpr int kMessageTextCount = 59;

struct LanguageTexts {
  std::array<std::string, kGuiTextCount> gui;          // GUI Str[0..95]
  std::array<std::string, kMessageTextCount> messages;  // MESSAGES Str[0..58]
};

}  // namespace vantor
