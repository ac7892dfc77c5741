#include "engine/key_conflicts.h"

#include <algorithm>

#include "catalogue/key_codes.h"

namespace vantor {

namespace {

// Virtual-key codes of the shortcut table.
constexpr std::uint8_t kNone = 0, kTab = 9, kEnter = 13, kPause = 19, kEsc = 27, kSpace = 32, kHome = 36,
                       kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kPrintScreen = 44, kDelete = 46, kNumPlus = 107,
                       kNumMinus = 109, kF4 = 115, kF23 = 134, kNumLock = 144, kSemicolon = 186, kPlus = 187,
                       kComma = 188, kMinus = 189, kPeriod = 190, kSlash = 191;
constexpr std::uint8_t kWin = kModWin, kCtrl = kModCtrl, kAlt = kModAlt, kShift = kModShift;

enum Sides : bool { kEitherSide = false, kLeftSideOnly = true };

struct Shortcut {
  std::uint8_t modifiers;
  std::uint8_t first, last;  // a range of main keys; kNone: the modifiers alone
  Sides sides = kEitherSide;
};

// The shortcuts of Microsoft's list of keyboard shortcuts in Windows 10 and
// 11 that act whatever program is in front.
constexpr Shortcut kWindowsShortcuts[] = {
    {kWin, kNone, kNone},  // Start
    {kWin, 'A', 'Z'},  // every letter has a meaning in Windows 10 or 11
    {kWin, '0', '9'},  {kWin | kShift, '0', '9'}, {kWin | kCtrl, '0', '9'}, {kWin | kAlt, '0', '9'},
    {kWin | kCtrl | kShift, '0', '9'},  // taskbar programs
    {kWin, kLeft, kDown}, {kWin | kShift, kLeft, kDown}, {kWin | kCtrl, kLeft, kLeft}, {kWin | kCtrl, kRight, kRight},
    {kWin | kAlt, kUp, kUp}, {kWin | kAlt, kDown, kDown},  // top and bottom half (Windows 11)
    {kWin, kTab, kTab},  {kWin, kSpace, kSpace}, {kWin | kShift, kSpace, kSpace}, {kWin | kCtrl, kSpace, kSpace},
    {kWin, kHome, kHome}, {kWin, kPause, kPause}, {kWin, kPrintScreen, kPrintScreen},
    {kWin | kAlt, kPrintScreen, kPrintScreen},
    {kWin, kComma, kComma}, {kWin, kPeriod, kPeriod}, {kWin, kSemicolon, kSemicolon}, {kWin, kSlash, kSlash},
    {kWin, kPlus, kPlus}, {kWin, kMinus, kMinus}, {kWin, kNumPlus, kNumPlus}, {kWin, kNumMinus, kNumMinus},
    {kWin, kEsc, kEsc},  {kWin | kCtrl, kEnter, kEnter},
    {kWin | kShift, 'C', 'C'}, {kWin | kShift, 'M', 'M'}, {kWin | kShift, 'R', 'S'}, {kWin | kShift, 'V', 'V'},
    {kWin | kShift, kF23, kF23},  // the Copilot key sends these
    {kWin | kCtrl, 'C', 'D'}, {kWin | kCtrl, 'F', 'F'}, {kWin | kCtrl, 'M', 'O'}, {kWin | kCtrl, 'Q', 'Q'},
    {kWin | kCtrl, 'S', 'S'}, {kWin | kCtrl, 'V', 'V'},
    {kWin | kCtrl, kF4, kF4}, {kWin | kCtrl | kShift, 'B', 'B'},
    {kWin | kAlt, 'B', 'B'}, {kWin | kAlt, 'D', 'D'}, {kWin | kAlt, 'G', 'H'}, {kWin | kAlt, 'K', 'K'},
    {kWin | kAlt, 'R', 'R'},
    {kCtrl | kAlt, kDelete, kDelete},  // the secure attention sequence
    {kCtrl | kShift, kEsc, kEsc},      // Task Manager
    {kCtrl, kEsc, kEsc},               // Start
    {kAlt, kTab, kTab},  {kAlt | kShift, kTab, kTab}, {kCtrl | kAlt, kTab, kTab},
    {kAlt, kEsc, kEsc},  {kAlt | kShift, kEsc, kEsc},
    {kAlt, kF4, kF4},    {kAlt, kSpace, kSpace},  // close and the window menu, in every window
    {kAlt | kShift, kNone, kNone},  // the input language
    {kNone, kPrintScreen, kPrintScreen}, {kAlt, kPrintScreen, kPrintScreen},
    // High contrast and mouse keys answer the left Alt and Shift only.
    {kAlt | kShift, kPrintScreen, kPrintScreen, kLeftSideOnly}, {kAlt | kShift, kNumLock, kNumLock, kLeftSideOnly},
};

std::uint8_t SidelessOf(std::uint8_t choice) {
  switch (choice) {
    case kLeftCtrl: case kRightCtrl: return kModCtrl;
    case kLeftWin: case kRightWin: return kModWin;
    case kLeftAlt: case kRightAlt: return kModAlt;
    case kLeftShift: case kRightShift: return kModShift;
    default: return 0;
  }
}

bool IsModifierCode(std::uint8_t code) {
  return code == vk::kShift || code == vk::kControl || code == vk::kMenu || code == vk::kLeftWin ||
         code == vk::kRightWin || (code >= vk::kLeftShift && code <= vk::kRightMenu);
}

// Left Ctrl and Right Alt, which is what AltGr reports, with at most Shift
// besides: typing AltGr and the key would hold exactly these.
bool IsAltGrCombination(const Combination& combination) {
  bool leftCtrl = false, rightAlt = false;
  for (std::uint8_t choice : combination.modifiers) {
    if (choice == kLeftCtrl) leftCtrl = true;
    else if (choice == kRightAlt) rightAlt = true;
    else if (choice != kNoModifier && choice != kLeftShift && choice != kRightShift) return false;
  }
  return leftCtrl && rightAlt && combination.mainKey != 0;
}

// The keys a combination holds, as the dispatcher compares them: each code
// once however many slots name it, in a fixed order, zeros after them.
std::array<std::uint8_t, kKeySlots> HeldCodes(const Combination& combination) {
  std::array<std::uint8_t, kKeySlots> codes{};
  for (int slot = 0; slot < kModifierSlots; ++slot) codes[slot] = ModifierKeyCode(combination.modifiers[slot]);
  codes[kMainKeySlot] = combination.mainKey;
  std::sort(codes.begin(), codes.end());
  const auto held = std::remove(codes.begin(), std::unique(codes.begin(), codes.end()), std::uint8_t{0});
  std::fill(held, codes.end(), std::uint8_t{0});
  return codes;
}

std::array<std::uint8_t, kKeySlots> EntryCodes(const TProg& entry) {
  Combination keys;
  keys.modifiers = entry.Key;
  keys.mainKey = entry.KeyCode[kMainKeySlot];
  return HeldCodes(keys);
}

int EntryWithTheSameKeys(const Combination& combination, const TProgArray& entries, int editedIndex) {
  const auto codes = HeldCodes(combination);
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (static_cast<int>(i) != editedIndex && EntryCodes(entries[i]) == codes &&
        ScopesCanBothHold(combination.scope, ProgramScope::Of(entries[i])))
      return static_cast<int>(i);
  return -1;
}

}  // namespace

Combination Combination::Of(const TProg& entry) {
  Combination combination;
  combination.modifiers = entry.Key;
  combination.mainKey = entry.KeyCode[kMainKeySlot];
  combination.scope = ProgramScope::Of(entry);
  return combination;
}

bool Combination::Empty() const {
  return mainKey == 0 && std::all_of(modifiers.begin(), modifiers.end(), [](std::uint8_t m) { return m == 0; });
}

std::uint8_t SidelessModifiers(const Combination& combination) {
  std::uint8_t modifiers = 0;
  for (std::uint8_t choice : combination.modifiers) modifiers |= SidelessOf(choice);
  return modifiers;
}

bool IsWindowsShortcut(const Combination& combination) {
  const std::uint8_t modifiers = SidelessModifiers(combination);
  const bool leftOnly = std::all_of(combination.modifiers.begin(), combination.modifiers.end(), [](std::uint8_t m) {
    return m == kNoModifier || m == kLeftCtrl || m == kLeftWin || m == kLeftAlt || m == kLeftShift;
  });
  for (const Shortcut& shortcut : kWindowsShortcuts)
    if (shortcut.modifiers == modifiers && combination.mainKey >= shortcut.first &&
        combination.mainKey <= shortcut.last && (shortcut.sides == kEitherSide || leftOnly))
      return true;
  return false;
}

std::vector<KeyConflict> FindKeyConflicts(const Combination& combination, const TProgArray& entries, int editedIndex,
                                          KeyboardProbe& probe, const Combination& pauseCombination) {
  std::vector<KeyConflict> conflicts;
  if (combination.Empty()) return conflicts;
  if (!pauseCombination.Empty() && HeldCodes(pauseCombination) == HeldCodes(combination))
    conflicts.push_back({ConflictKind::PauseCombination});
  const std::uint8_t modifiers = SidelessModifiers(combination);
  const bool windows = IsWindowsShortcut(combination);
  if (windows) conflicts.push_back({ConflictKind::WindowsShortcut});
  // The shell registers many of its own shortcuts: asked again they would
  // only repeat the warning above. A hotkey needs a main key that is no modifier.
  if (!windows && combination.mainKey != 0 && !IsModifierCode(combination.mainKey) &&
      probe.TakenByAnotherProgram(modifiers, combination.mainKey))
    conflicts.push_back({ConflictKind::TakenByAnotherProgram});
  if (IsAltGrCombination(combination) && probe.AltGrTypesCharacter(combination.mainKey, (modifiers & kModShift) != 0))
    conflicts.push_back({ConflictKind::AltGrCharacter});
  const int same = EntryWithTheSameKeys(combination, entries, editedIndex);
  if (same >= 0) conflicts.push_back({ConflictKind::CatalogueEntry, same});
  return conflicts;
}

std::string ConflictWarning(const std::vector<KeyConflict>& conflicts, const TProgArray& entries,
                            const LanguageTexts& texts) {
  if (conflicts.empty()) return "";
  const KeyConflict& first = conflicts.front();
  switch (first.kind) {
    case ConflictKind::PauseCombination: return texts.added[AddedText::KeysOfPause];
    case ConflictKind::WindowsShortcut: return texts.added[AddedText::KeysKeptByWindows];
    case ConflictKind::TakenByAnotherProgram: return texts.added[AddedText::KeysTakenElsewhere];
    case ConflictKind::AltGrCharacter: return texts.added[AddedText::KeysTypeWithAltGr];
    case ConflictKind::CatalogueEntry: break;
  }
  const std::string name = first.entryIndex >= 0 && first.entryIndex < static_cast<int>(entries.size())
                               ? entries[static_cast<std::size_t>(first.entryIndex)].Name
                               : std::string();
  return texts.added[AddedText::KeysOfEntryBefore] + std::to_string(first.entryIndex + 1) +
         texts.added[AddedText::KeysOfEntryBetween] + name;
}

}  // namespace vantor
