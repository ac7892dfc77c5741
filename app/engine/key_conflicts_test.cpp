#include "engine/key_conflicts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "catalogue/key_codes.h"
#include "engine/key_matching.h"

namespace vantor {
namespace {

Combination Keys(std::initializer_list<std::uint8_t> modifiers, std::uint8_t mainKey) {
  Combination combination;
  int slot = 0;
  for (std::uint8_t choice : modifiers) combination.modifiers[slot++] = choice;
  combination.mainKey = mainKey;
  return combination;
}

TEST(WindowsShortcuts, EitherSideCountsAndNoOtherModifier) {
  constexpr std::uint8_t kTab = 9, kEsc = 27, kSpace = 32, kUp = 38, kPrintScreen = 44, kF1 = 112, kF4 = 115,
                         kNumLock = 144;
  struct Case {
    Combination keys;
    bool kept;
  } cases[] = {
      {Keys({kLeftWin}, 'L'), true},
      {Keys({kRightWin}, 'D'), true},
      {Keys({kLeftWin}, '7'), true},
      {Keys({kLeftWin}, kUp), true},
      {Keys({kLeftWin}, kSpace), true},
      {Keys({kLeftWin}, kTab), true},
      {Keys({kLeftWin, kRightShift}, 'S'), true},
      {Keys({kLeftWin, kLeftShift}, 'Q'), false},
      {Keys({kLeftWin, kLeftCtrl}, 'L'), false},
      {Keys({kLeftWin}, kNoModifier), true},  // the Win key alone opens Start
      {Keys({kLeftWin}, kF1), false},
      {Keys({kRightCtrl, kLeftAlt}, vk::kDelete), true},
      {Keys({kLeftCtrl, kRightAlt}, vk::kDelete), true},  // AltGr+Del is Ctrl+Alt+Del too
      {Keys({kLeftCtrl, kLeftAlt, kLeftShift}, vk::kDelete), false},
      {Keys({kLeftCtrl, kRightShift}, kEsc), true},
      {Keys({kLeftCtrl}, kEsc), true},
      {Keys({kLeftAlt}, kTab), true},
      {Keys({kRightAlt}, kEsc), true},
      {Keys({kLeftAlt}, kF4), true},
      {Keys({kLeftShift, kLeftAlt}, kNoModifier), true},
      {Keys({}, kPrintScreen), true},
      {Keys({kLeftCtrl, kLeftAlt}, 'Q'), false},
      {Keys({kLeftCtrl}, kNoModifier), false},
      // High contrast and mouse keys: the left Alt and Shift only.
      {Keys({kLeftShift, kLeftAlt}, kNumLock), true},
      {Keys({kRightAlt, kLeftShift}, kNumLock), false},
      {Keys({kLeftAlt, kRightShift}, kPrintScreen), false},
      {Keys({kLeftAlt, kLeftShift, kLeftCtrl}, kPrintScreen), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsWindowsShortcut(c.keys), c.kept) << int(c.keys.modifiers[0]) << "," << int(c.keys.modifiers[1]) << ","
                                                 << int(c.keys.modifiers[2]) << " + " << int(c.keys.mainKey);
}

// Microsoft's list of the shortcuts Windows 10 and 11 keep whatever program is
// in front, written out here as a person reads it, apart from the table the
// program uses: every one must warn, with either side of each modifier ("L"
// names the left one only).
constexpr char kListedShortcuts[] =
    "Win Win+0 Win+1 Win+2 Win+3 Win+4 Win+5 Win+6 Win+7 Win+8 Win+9 Win+Shift+5 Win+Ctrl+5 Win+Alt+5 "
    "Win+Ctrl+Shift+5 Win+Left Win+Right Win+Up Win+Down Win+Shift+Left Win+Shift+Right Win+Shift+Up "
    "Win+Shift+Down Win+Ctrl+Left Win+Ctrl+Right Win+Alt+Up Win+Alt+Down Win+Tab Win+Space Win+Shift+Space "
    "Win+Ctrl+Space Win+Home Win+Pause Win+PrintScreen Win+Alt+PrintScreen Win+Comma Win+Period Win+Semicolon "
    "Win+Slash Win+Plus Win+Minus Win+NumPlus Win+NumMinus Win+Esc Win+Ctrl+Enter Win+Shift+C Win+Shift+M "
    "Win+Shift+R Win+Shift+S Win+Shift+V Win+Shift+F23 Win+Ctrl+C Win+Ctrl+D Win+Ctrl+F Win+Ctrl+M Win+Ctrl+N "
    "Win+Ctrl+O Win+Ctrl+Q Win+Ctrl+S Win+Ctrl+V Win+Ctrl+F4 Win+Ctrl+Shift+B Win+Alt+B Win+Alt+D Win+Alt+G "
    "Win+Alt+H Win+Alt+K Win+Alt+R Ctrl+Alt+Delete Ctrl+Shift+Esc Ctrl+Esc Alt+Tab Alt+Shift+Tab Ctrl+Alt+Tab "
    "Alt+Esc Alt+Shift+Esc Alt+F4 Alt+Space Alt+Shift PrintScreen Alt+PrintScreen LAlt+LShift+PrintScreen "
    "LAlt+LShift+NumLock";

// One listed shortcut as the combinations that hold it: every choice of
// sides, in the editor's slots.
std::vector<Combination> CombinationsOf(const std::string& text) {
  struct Named {
    const char* name;
    std::uint8_t code;
  };
  static const Named kModifierNames[] = {
      {"Ctrl", kLeftCtrl}, {"Win", kLeftWin}, {"Alt", kLeftAlt}, {"Shift", kLeftShift}};
  static const Named kKeyNames[] = {
      {"Tab", 9},       {"Enter", 13},     {"Pause", 19},  {"Esc", 27},     {"Space", 32},       {"Home", 36},
      {"Left", 37},     {"Up", 38},        {"Right", 39},  {"Down", 40},    {"PrintScreen", 44}, {"Delete", 46},
      {"NumPlus", 107}, {"NumMinus", 109}, {"F4", 115},    {"F23", 134},    {"NumLock", 144},    {"Semicolon", 186},
      {"Plus", 187},    {"Comma", 188},    {"Minus", 189}, {"Period", 190}, {"Slash", 191}};
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t plus = text.find('+', start);
    parts.push_back(text.substr(start, plus - start));
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  std::vector<Combination> found(1);
  for (const std::string& part : parts) {
    const bool leftOnly = part[0] == 'L' && part.size() > 1 && std::isupper(static_cast<unsigned char>(part[1]));
    const std::string name = leftOnly ? part.substr(1) : part;
    const Named* modifier = nullptr;
    for (const Named& m : kModifierNames)
      if (name == m.name) modifier = &m;
    if (modifier) {
      std::vector<Combination> sided;
      for (Combination c : found) {
        const int slot = static_cast<int>(
            std::count_if(c.modifiers.begin(), c.modifiers.end(), [](std::uint8_t m) { return m != kNoModifier; }));
        c.modifiers[slot] = modifier->code;  // the left choice; the right one follows it
        sided.push_back(c);
        if (leftOnly) continue;
        c.modifiers[slot] = static_cast<std::uint8_t>(modifier->code + 1);
        sided.push_back(c);
      }
      found = sided;
      continue;
    }
    std::uint8_t code = name.size() == 1 ? static_cast<std::uint8_t>(name[0]) : 0;
    for (const Named& k : kKeyNames)
      if (name == k.name) code = k.code;
    EXPECT_NE(code, 0) << "no such key in the list: " << name;
    for (Combination& c : found) c.mainKey = code;
  }
  return found;
}

TEST(WindowsShortcuts, EveryListedShortcutWarnsOnEitherSide) {
  std::vector<std::string> listed;
  std::istringstream words(kListedShortcuts);
  for (std::string shortcut; words >> shortcut;) listed.push_back(shortcut);
  for (char letter = 'A'; letter <= 'Z'; ++letter) listed.push_back(std::string("Win+") + letter);
  const TProgArray none;
  const LanguageTexts texts;
  struct FreeProbe : KeyboardProbe {
    bool TakenByAnotherProgram(std::uint8_t, std::uint8_t) override { return false; }
    bool AltGrTypesCharacter(std::uint8_t, bool) override { return false; }
  } probe;
  for (const std::string& shortcut : listed)
    for (const Combination& keys : CombinationsOf(shortcut))
      EXPECT_EQ(ConflictWarning(FindKeyConflicts(keys, none, -1, probe), none, texts),
                texts.added[AddedText::KeysKeptByWindows])
          << shortcut << " with " << int(keys.modifiers[0]) << "," << int(keys.modifiers[1]) << ","
          << int(keys.modifiers[2]);
}

class FakeProbe : public KeyboardProbe {
 public:
  bool TakenByAnotherProgram(std::uint8_t modifiers, std::uint8_t mainKey) override {
    asked.push_back("hotkey " + std::to_string(modifiers) + " " + std::to_string(mainKey));
    return taken;
  }
  bool AltGrTypesCharacter(std::uint8_t mainKey, bool shift) override {
    asked.push_back("altgr " + std::to_string(mainKey) + (shift ? " shift" : ""));
    return types;
  }
  bool taken = false, types = false;
  std::vector<std::string> asked;
};

TProg EntryWith(const std::string& name, Combination keys) {
  TProg entry;
  entry.Name = name;
  for (int slot = 0; slot < kModifierSlots; ++slot) SetModifier(entry, slot, keys.modifiers[slot]);
  entry.KeyCode[kMainKeySlot] = keys.mainKey;
  return entry;
}

std::vector<ConflictKind> Kinds(const std::vector<KeyConflict>& conflicts) {
  std::vector<ConflictKind> kinds;
  for (const KeyConflict& c : conflicts) kinds.push_back(c.kind);
  return kinds;
}

TEST(KeyConflicts, ProbesAskOnlyWhatCanClash) {
  FakeProbe probe;
  probe.taken = true;
  probe.types = true;
  const TProgArray none;
  using K = ConflictKind;
  struct Case {
    const char* what;
    Combination keys;
    std::vector<std::string> asked;
    std::vector<K> kinds;
  } cases[] = {
      {"hotkey probe without side", Keys({kRightCtrl, kLeftShift}, 'Q'), {"hotkey 6 81"}, {K::TakenByAnotherProgram}},
      {"Windows' own: no probe", Keys({kLeftWin}, 'E'), {}, {K::WindowsShortcut}},
      {"no main key: no hotkey", Keys({kLeftCtrl, kRightShift}, 0), {}, {}},
      {"a modifier as main key: no hotkey", Keys({kLeftCtrl}, vk::kRightShift), {}, {}},
      {"AltGr",
       Keys({kLeftCtrl, kRightAlt}, 'Q'),
       {"hotkey 3 81", "altgr 81"},
       {K::TakenByAnotherProgram, K::AltGrCharacter}},
      {"AltGr with Shift in any slot",
       Keys({kRightShift, 0, kRightAlt, kLeftCtrl}, '2'),
       {"hotkey 7 50", "altgr 50 shift"},
       {K::TakenByAnotherProgram, K::AltGrCharacter}},
      {"right Ctrl is no AltGr", Keys({kRightCtrl, kRightAlt}, 'Q'), {"hotkey 3 81"}, {K::TakenByAnotherProgram}},
      {"a third modifier is no AltGr",
       Keys({kLeftCtrl, kRightAlt, kLeftAlt}, 'Q'),
       {"hotkey 3 81"},
       {K::TakenByAnotherProgram}},
      {"nothing held", Keys({}, 0), {}, {}},
  };
  for (const Case& c : cases) {
    probe.asked.clear();
    EXPECT_EQ(Kinds(FindKeyConflicts(c.keys, none, -1, probe)), c.kinds) << c.what;
    EXPECT_EQ(probe.asked, c.asked) << c.what;
  }
}

// The first entry with the same keys would always fire first, whatever slots
// hold the modifiers.
TEST(KeyConflicts, OtherEntryWithTheSameKeys) {
  FakeProbe probe;
  const TProgArray entries = {EntryWith("Mail", Keys({kLeftCtrl, kLeftAlt}, 'M')),
                              EntryWith("Music", Keys({0, kLeftAlt, 0, kLeftCtrl}, 'M')),
                              EntryWith("Bare", Keys({}, 0))};
  const Combination keys = Keys({kLeftAlt, kLeftCtrl}, 'M');
  std::vector<KeyConflict> found = FindKeyConflicts(keys, entries, -1, probe);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].kind, ConflictKind::CatalogueEntry);
  EXPECT_EQ(found[0].entryIndex, 0);
  EXPECT_EQ(FindKeyConflicts(keys, entries, 0, probe)[0].entryIndex, 1);  // the edited entry is not its own clash
  EXPECT_TRUE(FindKeyConflicts(Keys({kRightAlt, kLeftCtrl}, 'M'), entries, -1, probe).empty());
  EXPECT_TRUE(FindKeyConflicts(Keys({}, 0), entries, -1, probe).empty());  // no keys: no clash with "Bare"

  LanguageTexts texts;
  EXPECT_EQ(ConflictWarning(found, entries, texts), "Same keys as entry 1: Mail");
}

// Entries on the same keys that act in different programs in front do not clash.
TEST(KeyConflicts, SameKeysClashOnlyWhereBothEntriesCanAct) {
  FakeProbe probe;
  TProgArray entries = {EntryWith("Terminal", Keys({kLeftCtrl}, 'T')), EntryWith("Editor", Keys({kLeftCtrl}, 'T'))};
  entries[0].OnlyIn = "cmd.exe";
  entries[1].NotIn = "cmd.exe";
  EXPECT_TRUE(FindKeyConflicts(Combination::Of(entries[1]), entries, 1, probe).empty());
  EXPECT_TRUE(FindKeyConflicts(Combination::Of(entries[0]), entries, 0, probe).empty());
  Combination everywhere = Keys({kLeftCtrl}, 'T');
  const std::vector<KeyConflict> found = FindKeyConflicts(everywhere, entries, -1, probe);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].entryIndex, 0);
  everywhere.scope = {"notepad.exe", ""};
  EXPECT_EQ(FindKeyConflicts(everywhere, entries, -1, probe)[0].entryIndex, 1);
}

TEST(KeyConflicts, WarningNamesTheFirstClashInThePacksWords) {
  LanguageTexts texts;
  const TProgArray entries = {EntryWith("Mail", Keys({kLeftWin}, 'E'))};
  FakeProbe probe;
  const std::vector<KeyConflict> both = FindKeyConflicts(Keys({kLeftWin}, 'E'), entries, -1, probe);
  EXPECT_EQ(Kinds(both), (std::vector<ConflictKind>{ConflictKind::WindowsShortcut, ConflictKind::CatalogueEntry}));
  EXPECT_EQ(ConflictWarning(both, entries, texts), "Taken by Windows");
  EXPECT_EQ(ConflictWarning({}, entries, texts), "");
}

// The pause combination is matched before every entry: one on its keys, in
// whatever slots, never fires, and that leads the warning.
TEST(KeyConflicts, PauseCombinationLeadsTheWarning) {
  LanguageTexts texts;
  FakeProbe probe;
  const TProgArray entries = {EntryWith("Mail", Keys({kRightCtrl}, 'P'))};
  const Combination pause = Keys({0, kRightCtrl}, 'P');
  const std::vector<KeyConflict> found = FindKeyConflicts(Keys({kRightCtrl}, 'P'), entries, -1, probe, pause);
  EXPECT_EQ(Kinds(found), (std::vector<ConflictKind>{ConflictKind::PauseCombination, ConflictKind::CatalogueEntry}));
  EXPECT_EQ(ConflictWarning(found, entries, texts), "Same keys as the pause combination");
  EXPECT_TRUE(Kinds(FindKeyConflicts(Keys({kLeftCtrl}, 'P'), {}, -1, probe, pause)).empty());
  EXPECT_TRUE(FindKeyConflicts(Keys({}, 0), {}, -1, probe, Keys({}, 0)).empty());  // no pause set, no keys
}

// Two combinations clash exactly when the keys that hold one hold the other
// for the dispatcher, whichever slots name them and how often.
TEST(KeyConflicts, SameKeysAsTheDispatcherHoldsThem) {
  FakeProbe probe;
  const struct {
    const char* what;
    Combination pause, entry;
    bool clash;
  } cases[] = {
      {"a modifier named twice", Keys({kLeftCtrl, kLeftCtrl}, 'A'), Keys({kLeftCtrl}, 'A'), true},
      {"named twice, no empty slot", Keys({kLeftAlt, kLeftAlt, kLeftShift, kLeftCtrl}, 'A'),
       Keys({0, kLeftCtrl, kLeftShift, kLeftAlt}, 'A'), true},
      {"the other side", Keys({kLeftCtrl, kLeftCtrl}, 'A'), Keys({kLeftCtrl, kRightCtrl}, 'A'), false},
      {"a modifier as the main key too", Keys({kLeftShift}, vk::kLeftShift), Keys({kLeftShift}, 0), true},
      {"one key more", Keys({kLeftCtrl}, 'A'), Keys({kLeftCtrl, kLeftAlt}, 'A'), false},
  };
  for (const auto& c : cases) {
    TProg pause = EntryWith("pause", c.pause), entry = EntryWith("entry", c.entry);
    BuildKeyOrder(pause);
    BuildKeyOrder(entry);
    KeySnapshot held;
    for (std::uint8_t code : pause.KeyCode)
      if (code != 0) held.Set(code, true);
    EXPECT_EQ(CombinationHeld(entry, held), c.clash) << c.what;
    const std::vector<KeyConflict> found = FindKeyConflicts(c.entry, {}, -1, probe, c.pause);
    EXPECT_EQ(!found.empty() && found[0].kind == ConflictKind::PauseCombination, c.clash) << c.what;
  }
}

}  // namespace
}  // namespace vantor
