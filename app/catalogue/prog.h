// One catalogue entry and the rules of its derived key fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
  // Lines of that section this version does not know, as "Key=Value", kept
  // with their entry so that a newer version's values survive a save.
  std::vector<std::string> UnknownExtensions;
};

using TProgArray = std::vector<TProg>;

// What a key text is made of: the names of the modifier choices 0..8 (from the
// language pack) and the Keys[0..2] symbols (before, between, after).
struct KeyTextStyle {
  std::array<std::string, 9> modifierNames;
  std::array<std::string, 3> keys;
};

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
