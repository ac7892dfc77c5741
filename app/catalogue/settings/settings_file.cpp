#include "catalogue/settings/settings_file.h"

#include "catalogue/key_codes.h"

namespace vantor {

SettingsValues::SettingsValues() {
  for (const SettingKey& key : kSettingKeys) numbers_[Index(key.id)] = key.fallback;
}

void ReadSettings(const ProfileReader& file, LoadStep step, SettingsValues& values) {
  for (const SettingKey& key : kSettingKeys) {
    if (key.step != step) continue;
    switch (key.type) {
      case SettingType::Boolean:
        values.SetFlag(key.id, file.ReadInt(key.section, key.name, values.Number(key.id)) != 0);
        break;
      case SettingType::Integer:
        values.SetNumber(key.id, ApplyLoadRule(key, file.ReadInt(key.section, key.name, values.Number(key.id))));
        break;
      case SettingType::IntegerWrittenAsText: {
        const int value = ApplyLoadRule(key, file.ReadInt(key.section, key.name, values.Number(key.id)));
        values.SetNumber(key.id, value);
        values.SetText(key.id, std::to_string(value));
        break;
      }
      case SettingType::Text:
        values.SetText(key.id, file.ReadText(key.section, key.name, values.Text(key.id)));
        break;
    }
  }
}

void WriteSettings(ProfileStore& file, const SettingsValues& values) {
  for (const SettingKey& key : kSettingKeys) {
    if (!key.written) continue;
    switch (key.type) {
      case SettingType::Boolean:
        file.WriteText(key.section, key.name, values.Flag(key.id) ? "1" : "0");
        break;
      case SettingType::Integer:
        file.WriteText(key.section, key.name, std::to_string(values.Number(key.id)));
        break;
      case SettingType::IntegerWrittenAsText:
      case SettingType::Text:
        file.WriteText(key.section, key.name, values.Text(key.id));
        break;
    }
  }
}

namespace {

constexpr SettingId kTemplateKeys[] = {SettingId::TplKey0, SettingId::TplKey1, SettingId::TplKey2, SettingId::TplKey3};
static_assert(sizeof(kTemplateKeys) / sizeof(kTemplateKeys[0]) == kModifierSlots, "one key per modifier slot");

}  // namespace

void TemplateFromSettings(const SettingsValues& values, TProg& tmpl) {
  tmpl.Name = values.Text(SettingId::TplName);
  tmpl.Path = values.Text(SettingId::TplPath);
  tmpl.FileName = values.Text(SettingId::TplFileName);
  tmpl.SoundFN = values.Text(SettingId::TplSoundFN);
  tmpl.Sound = values.Flag(SettingId::TplSound) ? 1 : 0;
  for (const EntryFlag& flag : kEntryFlags)
    if (flag.templateKey != SettingId::Count) tmpl.*flag.field = values.Flag(flag.templateKey) ? 1 : 0;

  bool taken[16] = {};  // modifier values 1..15 already held by an earlier slot
  for (int slot = 0; slot < kModifierSlots; ++slot) {
    const int value = values.Number(kTemplateKeys[slot]);
    if (value >= 1 && value <= 15 && taken[value]) {
      SetModifier(tmpl, slot, 0);
    } else if (value > 0) {
      SetModifier(tmpl, slot, value & 0xFF);
      if (value <= 15) taken[value] = true;
    }
  }
  tmpl.KeyCode[kMainKeySlot] = static_cast<std::uint8_t>(values.Number(SettingId::TplKey4));
  tmpl.Window = static_cast<std::uint8_t>(values.Number(SettingId::TplWindow));
  tmpl.Priority = static_cast<std::uint8_t>(values.Number(SettingId::TplPriority));
}

void SettingsFromTemplate(const TProg& tmpl, int editorWindow, int editorPriority, SettingsValues& values) {
  values.SetText(SettingId::TplName, tmpl.Name);
  values.SetText(SettingId::TplPath, tmpl.Path);
  values.SetText(SettingId::TplFileName, tmpl.FileName);
  values.SetText(SettingId::TplSoundFN, tmpl.SoundFN);
  values.SetFlag(SettingId::TplSound, tmpl.Sound != 0);
  for (const EntryFlag& flag : kEntryFlags)
    if (flag.templateKey != SettingId::Count) values.SetFlag(flag.templateKey, tmpl.*flag.field != 0);
  for (int slot = 0; slot < kModifierSlots; ++slot) values.SetNumber(kTemplateKeys[slot], tmpl.Key[slot]);
  values.SetNumber(SettingId::TplKey4, tmpl.KeyCode[kMainKeySlot]);
  values.SetNumber(SettingId::TplWindow, editorWindow);
  values.SetNumber(SettingId::TplPriority, editorPriority);
}

}  // namespace vantor
