// Reading and writing the settings file through the key table. The values
// live here between the file and the controls that show them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/code_page.h"
#include "base/profile_store.h"
#include "catalogue/prog.h"
#include "catalogue/settings/settings_keys.h"

namespace vantor {

constexpr const char* kSettingsFileName = "QX.ini";

class SettingsValues {
 public:
  // Every key at its value of the program's state at creation.
  SettingsValues();

  bool Flag(SettingId id) const { return numbers_[Index(id)] != 0; }
  int Number(SettingId id) const { return numbers_[Index(id)]; }
  const std::string& Text(SettingId id) const { return texts_[Index(id)]; }

  void SetFlag(SettingId id, bool on) { numbers_[Index(id)] = on ? 1 : 0; }
  void SetNumber(SettingId id, int value) { numbers_[Index(id)] = value; }
  // For UserPos this is the position box's text, which is what a save writes.
  void SetText(SettingId id, const std::string& value) { texts_[Index(id)] = value; }

  // The [MESSAGES] switches kept by name rather than by SettingId: those the
  // rows of other tables name (a list command's question). Off until set.
  bool Switch(std::string_view messagesKey) const;
  void SetSwitch(std::string_view messagesKey, bool on);

 private:
  static std::size_t Index(SettingId id) { return static_cast<std::size_t>(id); }
  std::array<int, kSettingCount> numbers_{};
  std::array<std::string, kSettingCount> texts_{};
  std::vector<std::pair<std::string, bool>> switches_;
};

// The file's values reach the program in UTF-8, written in `codePage`. A text
// key's value that does not fit (the file's writer would not put the text
// itself there) is written with '?' for each character that does not, and gets
// a twin key "<Key>U8=<hash>:<text>" in its section: the hash is the 32-bit
// FNV-1a of the bytes the reader gives back of the value as written (blanks
// and enclosing quotes dropped), the text its UTF-8 with every byte outside
// printable ASCII, and '%', as %XX (and a blank at the end, which the reader
// would drop). A twin as long as the reader's value limit is neither written
// nor read: it may have been cut. Older versions ignore the twin.

// Reads the keys of one load step, in table order. The value each key holds
// now is its default; the key's rule is applied to what is read. A text key
// takes its twin's text when the twin's hash matches its value's bytes.
void ReadSettings(const ProfileReader& file, LoadStep step, SettingsValues& values,
                  const CodePage& codePage = SystemCodePage());

// One text key's value with its twin, as ReadSettings reads it; empty when the key is missing.
std::string ReadSettingText(const ProfileReader& file, SettingId id, const CodePage& codePage = SystemCodePage());

// Reads the [MESSAGES] switch `messagesKey` by name; nullptr reads nothing.
// Like the table's MESSAGES keys it is read, never written.
void ReadSwitch(const ProfileReader& file, const char* messagesKey, SettingsValues& values);

// Writes every key the program writes, in table order; nothing else changes
// but the twins: each is written where its text does not fit and removed where
// it fits.
void WriteSettings(ProfileStore& file, const SettingsValues& values, const CodePage& codePage = SystemCodePage());

// Fills the new-entry template from the PARAM_ADD values. A modifier value
// that an earlier slot already holds gives 0; a value of 0 or below leaves the
// slot as it was.
void TemplateFromSettings(const SettingsValues& values, TProg& tmpl);

// Puts the template into the PARAM_ADD values for a save; Window and Priority
// come from the editor's lists, not from the template.
void SettingsFromTemplate(const TProg& tmpl, int editorWindow, int editorPriority, SettingsValues& values);

}  // namespace vantor
