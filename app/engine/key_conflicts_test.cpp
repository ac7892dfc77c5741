#include "engine/key_conflicts.h"

#include <gtest/gtest.h>

#include "catalogue/key_codes.h"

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
  constexpr std::uint8_t kTab = 9, kEsc = 27, kSpace = 32, kUp = 38, kPrintScreen = 44, kF1 = 112, kF4 = 115;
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
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsWindowsShortcut(SidelessModifiers(c.keys), c.keys.mainKey), c.kept)
        << int(c.keys.modifiers[0]) << "," << int(c.keys.modifiers[1]) << "," << int(c.keys.modifiers[2]) << " + "
        << int(c.keys.mainKey);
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
      {"AltGr", Keys({kLeftCtrl, kRightAlt}, 'Q'), {"hotkey 3 81", "altgr 81"},
       {K::TakenByAnotherProgram, K::AltGrCharacter}},
      {"AltGr with Shift in any slot", Keys({kRightShift, 0, kRightAlt, kLeftCtrl}, '2'),
       {"hotkey 7 50", "altgr 50 shift"}, {K::TakenByAnotherProgram, K::AltGrCharacter}},
      {"right Ctrl is no AltGr", Keys({kRightCtrl, kRightAlt}, 'Q'), {"hotkey 3 81"}, {K::TakenByAnotherProgram}},
      {"a third modifier is no AltGr", Keys({kLeftCtrl, kRightAlt, kLeftAlt}, 'Q'), {"hotkey 3 81"},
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

TEST(KeyConflicts, WarningNamesTheFirstClashInThePacksWords) {
  LanguageTexts texts;
  const TProgArray entries = {EntryWith("Mail", Keys({kLeftWin}, 'E'))};
  FakeProbe probe;
  const std::vector<KeyConflict> both = FindKeyConflicts(Keys({kLeftWin}, 'E'), entries, -1, probe);
  EXPECT_EQ(Kinds(both), (std::vector<ConflictKind>{ConflictKind::WindowsShortcut, ConflictKind::CatalogueEntry}));
  EXPECT_EQ(ConflictWarning(both, entries, texts), "Taken by Windows");
  EXPECT_EQ(ConflictWarning({}, entries, texts), "");
}

}  // namespace
}  // namespace vantor
