// The texts a language pack leaves behind after loading.
#pragma once

#include <array>
#include <string>

#include "i18n/added_texts.h"
#include "i18n/text_keys.h"

namespace vantor {

constexpr int kGuiTextCount = gui_text::kCount;
constexpr int kMessageTextCount = msg::kCount;

struct LanguageTexts {
  std::array<std::string, kGuiTextCount> gui;           // GUI Str[n] as read
  std::array<std::string, kMessageTextCount> messages;  // MESSAGES Str[n]
  // The tray menu's key-processing item, each with its shortcut appended.
  std::string startProcessingItem;  // while processing is off
  std::string stopProcessingItem;   // while processing is on
  std::string helpText;             // the help file's lines, each ended by CR
  AddedTexts added;                 // named keys, English where the pack has none
};

}  // namespace vantor
