// One catalogue entry and the rules of its derived key fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/settings/settings_keys.h"
#include "i18n/added_texts.h"

namespace vantor {

constexpr int kMaxEntries = 1000;
constexpr int kModifierSlots = 4;
constexpr int kKeySlots = 5;  // four modifiers and the main key
constexpr int kMainKeySlot = 4;

struct TProg {
  std::uint8_t Running = 0;
  std::uint8_t Sound = 0;
  std::uint8_t NotRun = 0;
  std::uint8_t NotCopy = 0;
  std::uint8_t Restart = 0;
  std::uint8_t Close = 0;
  std::uint8_t ConfRun = 0;
  std::uint8_t ConfRes = 0;
  std::uint8_t ConfCls = 0;
  std::uint8_t NotKeys = 0;
  std::uint8_t Window = 0;
  std::uint8_t Priority = 0;
  // The true length of KeyText: modifier names come from a language pack and
  // may make a key text longer than one byte can count.
  std::size_t KeyTextLen = 0;
  std::uint8_t KeyCount = 0;
  std::array<std::uint8_t, kModifierSlots> Key{};
  std::array<std::uint8_t, kKeySlots> KeyCode{};
  std::array<std::uint8_t, kKeySlots> KeyOrder{};
  std::string KeyText;
  std::string Name;
  std::string Path;
  std::string FileName;
  std::string SoundFN;
  // Kept after the entry blocks of the archive, where older versions do not
  // read: the text passed after the program, the folder it starts in (empty:
  // Path), and whether a running copy's window is brought to the front
  // (acted on only together with NotCopy).
  std::string Arguments;
  std::string StartIn;
  std::uint8_t Front = 0;
  // Whom the program runs as: "" as the program itself asks, "admin" through
  // the elevation prompt, "user" as the desktop's user. Any other value (a
  // newer version's) is kept as read and acts as "".
  std::string RunAs;
  // The programs in front in which the entry fires: one of OnlyIn (when it
  // names any) and none of NotIn; file names separated by ';'.
  std::string OnlyIn;
  std::string NotIn;
  // Lines of that section this version does not know, as "Key=Value", kept
  // with their entry so that a newer version's values survive a save.
  std::vector<std::string> UnknownExtensions;
};

using TProgArray = std::vector<TProg>;

// The entry's yes/no options, one row each, walked by the editor, the
// catalogue's store, the new-entry template and the archive. The entry
// block's flags lead, in the order of their lines in the block and of the
// editor's option check boxes; the launch flags follow, kept by key in the
// archive's extension section ("3.Front=1") and shown as check boxes of the
// launch options dialog, in table order. A new launch option is a TProg
// field and a row here (and its caption, and what it does).
struct EntryFlag {
  std::uint8_t TProg::*field;
  const char* extensionKey;  // nullptr: a line of the entry block
  SettingId templateKey;     // the new-entry template's key; SettingId::Count: none
  AddedText caption;         // the dialog's check box; AddedText::Count: the editor's
  bool onlyWithNotCopy;      // acts (and can be changed) only while NotCopy is ticked
};
inline constexpr EntryFlag kEntryFlags[] = {
    {&TProg::NotRun, nullptr, SettingId::TplNotRun, AddedText::Count, false},
    {&TProg::NotCopy, nullptr, SettingId::TplNotCopy, AddedText::Count, false},
    {&TProg::Restart, nullptr, SettingId::TplRestart, AddedText::Count, false},
    {&TProg::Close, nullptr, SettingId::TplClose, AddedText::Count, false},
    {&TProg::ConfRun, nullptr, SettingId::TplConfRun, AddedText::Count, false},
    {&TProg::ConfRes, nullptr, SettingId::TplConfRes, AddedText::Count, false},
    {&TProg::ConfCls, nullptr, SettingId::TplConfCls, AddedText::Count, false},
    {&TProg::NotKeys, nullptr, SettingId::TplNotKeys, AddedText::Count, false},
    {&TProg::Front, "Front", SettingId::Count, AddedText::FrontCheck, true},
};
constexpr std::size_t kEntryFlagCount = sizeof(kEntryFlags) / sizeof(kEntryFlags[0]);
// The entry block's flags: the archive's entry blocks hold exactly these.
constexpr std::size_t kBlockFlagCount = 8;
// The launch flags: kEntryFlags[kBlockFlagCount + i] is launch flag i.
constexpr std::size_t kLaunchFlagCount = kEntryFlagCount - kBlockFlagCount;
constexpr const EntryFlag& LaunchFlag(std::size_t i) { return kEntryFlags[kBlockFlagCount + i]; }

constexpr bool EntryFlagsInPlace() {
  for (std::size_t i = 0; i < kEntryFlagCount; ++i) {
    const EntryFlag& row = kEntryFlags[i];
    const bool inBlock = i < kBlockFlagCount;
    if ((row.extensionKey == nullptr) != inBlock) return false;
    if ((row.caption == AddedText::Count) != inBlock) return false;
  }
  return true;
}
static_assert(EntryFlagsInPlace(),
              "the entry block's flags lead kEntryFlags, each launch flag has a key and a caption");

// The row of kEntryFlags that stands for `field`, or kEntryFlagCount.
constexpr std::size_t EntryFlagIndex(std::uint8_t TProg::*field) {
  for (std::size_t i = 0; i < kEntryFlagCount; ++i)
    if (kEntryFlags[i].field == field) return i;
  return kEntryFlagCount;
}

// The ways RunAs names, in the order of the launch options' drop-down list.
enum class RunAsChoice : std::uint8_t { AsAsked, Administrator, DesktopUser };
inline constexpr const char* kRunAsValues[] = {"", "admin", "user"};
constexpr std::size_t kRunAsChoiceCount = sizeof(kRunAsValues) / sizeof(kRunAsValues[0]);
// The choice a stored value stands for; an unknown one acts as AsAsked.
RunAsChoice RunAsOf(const std::string& value);

// What a key text is made of: the names of the modifier choices 0..8 (from the
// language pack) and the Keys[0..2] symbols (before, between, after).
struct KeyTextStyle {
  std::array<std::string, 9> modifierNames;
  std::array<std::string, 3> keys;
};

// Recomputes KeyCount and KeyOrder from the key slots.
void BuildKeyOrder(TProg& entry);

// Recomputes KeyCount, KeyOrder, KeyText and KeyTextLen from the key slots.
void BuildKeyText(TProg& entry, const KeyTextStyle& style);

// Sets modifier slot `slot` to `choice` and its code to match.
void SetModifier(TProg& entry, int slot, int choice);

// Where the file name of a path starts: just after its last ':', '\' or '/',
// or 0 when it has none.
std::size_t FileNameStart(const std::string& programPath);

// Splits a program path at its last ':', '\' or '/': Path keeps the delimiter.
void SplitProgramPath(const std::string& programPath, std::string& path, std::string& fileName);

}  // namespace vantor
