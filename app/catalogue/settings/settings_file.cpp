#include "catalogue/settings/settings_file.h"

#include "base/text_twin.h"
#include "base/utf8.h"
#include "catalogue/key_codes.h"

namespace vantor {

namespace {

std::string Escaped(const std::string& utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const bool trailingBlank = c == ' ' && i + 1 == utf8.size();
    if (c < 0x20 || c > 0x7E || c == '%' || trailingBlank) {
      text += '%';
      text += kHex[c >> 4];
      text += kHex[c & 0xF];
    } else {
      text += static_cast<char>(c);
    }
  }
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool Unescaped(std::string_view text, std::string& utf8) {
  utf8.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      utf8 += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return false;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return false;
    utf8 += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return !utf8.empty() && utf8::Valid(utf8);
}

// The twin's text when its hash matches the bytes of `plain`, the value as
// read. A twin as long as the reader's limit may have been cut, and a cut
// between two escapes would read as a whole text.
bool TwinText(const std::string& twin, const std::string& plain, const CodePage& codePage, std::string& text) {
  std::string_view escaped;
  return twin.size() < kProfileValueLimit && TwinPayload(twin, codePage.Bytes(plain), escaped) &&
         Unescaped(escaped, text);
}

// A text fits when the file, as its writer makes it, holds the text itself;
// otherwise the file holds the '?' form, and the twin's hash is of the bytes
// the reader gives back of what the writer put there. A twin the reader could
// not read whole is not written.
void WriteTextWithTwin(ProfileStore& file, const SettingKey& key, const std::string& value, const CodePage& codePage) {
  std::string bytes;
  const std::string handed = codePage.Encode(value, bytes) ? value : codePage.Decode(bytes);
  const std::string written = file.WrittenForm(handed);
  file.WriteText(key.section, key.name, handed);
  const std::string twin = TwinValue(codePage.Bytes(ProfileValueAsRead(written)), Escaped(value));
  if (written == value || twin.size() >= kProfileValueLimit)
    file.RemoveKey(key.section, TwinKeyOf(key.name));
  else
    file.WriteText(key.section, TwinKeyOf(key.name), twin);
}

std::string ReadTextWithTwin(const ProfileReader& file, const SettingKey& key, const std::string& fallback,
                             const CodePage& codePage) {
  const std::string plain = file.ReadText(key.section, key.name, fallback);
  std::string text;
  if (TwinText(file.ReadText(key.section, TwinKeyOf(key.name), ""), plain, codePage, text)) return text;
  return plain;
}

}  // namespace

std::string ReadSettingText(const ProfileReader& file, SettingId id, const CodePage& codePage) {
  return ReadTextWithTwin(file, KeyOf(id), "", codePage);
}

SettingsValues::SettingsValues() {
  for (const SettingKey& key : kSettingKeys) numbers_[Index(key.id)] = key.fallback;
}

void ReadSettings(const ProfileReader& file, LoadStep step, SettingsValues& values, const CodePage& codePage) {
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
        values.SetText(key.id, ReadTextWithTwin(file, key, values.Text(key.id), codePage));
        break;
    }
  }
}

bool SettingsValues::Switch(std::string_view messagesKey) const {
  for (const auto& [key, on] : switches_)
    if (key == messagesKey) return on;
  return false;
}

void SettingsValues::SetSwitch(std::string_view messagesKey, bool on) {
  for (auto& [key, value] : switches_)
    if (key == messagesKey) {
      value = on;
      return;
    }
  switches_.emplace_back(messagesKey, on);
}

void ReadSwitch(const ProfileReader& file, const char* messagesKey, SettingsValues& values) {
  if (messagesKey == nullptr) return;
  values.SetSwitch(messagesKey, file.ReadInt(settings_table::kMessages, messagesKey, values.Switch(messagesKey)) != 0);
}

void WriteSettings(ProfileStore& file, const SettingsValues& values, const CodePage& codePage) {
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
        file.WriteText(key.section, key.name, values.Text(key.id));
        break;
      case SettingType::Text:
        WriteTextWithTwin(file, key, values.Text(key.id), codePage);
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
