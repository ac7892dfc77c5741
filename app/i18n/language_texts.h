// The texts a language pack leaves behind after loading.
#pragma once

#include <array>
#include <string>

#include "i18n/added_texts.h"

namespace vantor {

constexpr int kGuiTextCount = 96;
constexpr int kMessageTextCount = 62;

struct LanguageTexts {
  std::array<std::string, kGuiTextCount> gui;          // GUI Str[0..95] as read
  std::array<std::string, kMessageTextCount> messages;  // MESSAGES Str[0..61]
  // The tray menu's key-processing item, each with its shortcut appended.
  std::string startProcessingItem;  // while processing is off
  std::string stopProcessingItem;   // while processing is on
  std::string helpText;             // the help file's lines, each ended by CR
  AddedTexts added;                 // named keys, English where the pack has none
};

// GUI texts used again after loading, by their key numbers.
namespace gui_text {
constexpr int kNewEntryRow = 3;
constexpr int kFirstModifierName = 18;  // then one per modifier key, in key-code order
constexpr int kBalloonTitle = 88;
constexpr int kBalloonEntries = 89;
constexpr int kBalloonRunning = 90;
constexpr int kBalloonNotRunning = 91;
constexpr int kProgramDialogTitle = 92;
constexpr int kProgramDialogFilter = 93;
constexpr int kSoundDialogTitle = 94;
constexpr int kSoundDialogFilter = 95;
}  // namespace gui_text

}  // namespace vantor
