#include "i18n/added_texts.h"

namespace vantor {

AddedTexts::AddedTexts() {
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i] = kAddedTextKeys[i].english;
}

void AddedTexts::Load(const ProfileReader& pack) {
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    const AddedTextKey& key = kAddedTextKeys[i];
    const std::string value = pack.ReadText(key.section, key.key, "");
    texts_[i] = value.empty() ? key.english : value;
  }
}

}  // namespace vantor
