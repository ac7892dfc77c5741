#include "i18n/added_texts.h"

namespace vantor {

AddedTexts::AddedTexts() {
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i] = kAddedTextKeys[i].english;
}

std::string PackTextOr(const ProfileReader& pack, const AddedTextKey& key) {
  std::string value = pack.ReadText(key.section, key.key, "");
  return value.empty() ? key.english : value;
}

void AddedTexts::Load(const ProfileReader& pack) {
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i] = PackTextOr(pack, kAddedTextKeys[i]);
}

}  // namespace vantor
