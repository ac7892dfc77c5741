#include "i18n/added_texts.h"

namespace vantor {

namespace {

constexpr AddedTextKey kKeys[] = {
    {"MESSAGES", "KeysKeptByWindows", "Taken by Windows"},
    {"MESSAGES", "KeysTakenElsewhere", "Taken by another program"},
    {"MESSAGES", "KeysTypeWithAltGr", "AltGr types a character"},
    {"MESSAGES", "KeysOfEntryBefore", "Same keys as entry "},
    {"MESSAGES", "KeysOfEntryBetween", ": "},
    {"GUI", "LaunchOptionsButton", "Start..."},
    {"GUI", "LaunchOptionsTitle", "Launch options"},
    {"GUI", "ArgumentsLabel", "Arguments:"},
    {"GUI", "StartInLabel", "Start in (empty: the program's folder):"},
    {"GUI", "FrontCheck", "Bring its window to the front if it runs"},
    {"GUI", "OkButton", "OK"},
    {"GUI", "CancelButton", "Cancel"},
    {"MESSAGES", "EndRefusedBefore", "Could not end "},
    {"MESSAGES", "EndRefusedAfter", ": Windows refused. It may run with administrator rights."},
    {"MESSAGES", "PriorityRefused", "Windows refused its priority: it runs at the priority Windows gave it."},
};
static_assert(sizeof(kKeys) / sizeof(kKeys[0]) == static_cast<std::size_t>(AddedText::Count),
              "one key for each added text");

}  // namespace

const AddedTextKey& KeyOf(AddedText text) { return kKeys[static_cast<std::size_t>(text)]; }

AddedTexts::AddedTexts() {
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i] = kKeys[i].english;
}

void AddedTexts::Load(const ProfileReader& pack) {
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    const std::string value = pack.ReadText(kKeys[i].section, kKeys[i].key, "");
    texts_[i] = value.empty() ? kKeys[i].english : value;
  }
}

}  // namespace vantor
