#include "engine/key_matching.h"

#include <gtest/gtest.h>

#include "engine/testing/fakes.h"

namespace vantor {
namespace {

using testing::FakeKeys;

constexpr int kQ = 'Q', kW = 'W';
constexpr int kCapsLock = 20, kLeftButton = 1, kMiddleButton = 4;

TProg Entry(std::initializer_list<int> codes, bool notRun = false) {
  TProg entry;
  int slot = 0;
  for (int code : codes) entry.KeyCode[slot++] = static_cast<std::uint8_t>(code);
  entry.KeyCount = static_cast<std::uint8_t>(codes.size());
  entry.NotRun = notRun;
  return entry;
}

KeySnapshot Holding(std::initializer_list<int> held) {
  FakeKeys keys(held);
  return TakeKeySnapshot(keys);
}

struct HeldCase {
  const char* what;
  std::vector<int> held;
  bool matches;
};

// The entry is Left Ctrl + Left Alt + Q throughout.
TEST(CombinationHeld, JudgesWhatIsHeldNow) {
  const TProg entry = Entry({vk::kLeftControl, vk::kLeftMenu, 0, 0, kQ});
  const HeldCase cases[] = {
      {"exactly the combination", {vk::kLeftControl, vk::kLeftMenu, kQ}, true},
      {"generic codes the platform adds", {vk::kLeftControl, vk::kControl, vk::kLeftMenu, vk::kMenu, kQ}, true},
      {"a mouse button outside the span", {kLeftButton, kMiddleButton, vk::kLeftControl, vk::kLeftMenu, kQ}, true},
      {"one key missing", {vk::kLeftControl, kQ}, false},
      {"one more key", {vk::kLeftControl, vk::kLeftMenu, kQ, kW}, false},
      {"the other side's Ctrl instead", {vk::kRightControl, vk::kLeftMenu, kQ}, false},
      {"both Ctrl keys", {vk::kLeftControl, vk::kRightControl, vk::kLeftMenu, kQ}, false},
      {"Caps Lock held down", {kCapsLock, vk::kLeftControl, vk::kLeftMenu, kQ}, false},
      {"nothing", {}, false},
  };
  for (const HeldCase& c : cases) {
    KeySnapshot snapshot;
    for (int code : c.held) snapshot.Set(code, true);
    EXPECT_EQ(CombinationHeld(entry, snapshot), c.matches) << c.what;
  }
}

TEST(CombinationHeld, OnlyTheHighBitCounts) {
  // Caps Lock switched on but not held reads as 0x01: not a held key.
  KeySnapshot snapshot = Holding({vk::kLeftControl, kQ});
  snapshot.state[kCapsLock - kFirstNamedCode] = 0x01;
  EXPECT_TRUE(CombinationHeld(Entry({vk::kLeftControl, 0, 0, 0, kQ}), snapshot));
}

TEST(CombinationHeld, EntriesThatNeverMatch) {
  const KeySnapshot snapshot = Holding({vk::kLeftShift, kQ});
  TProg noKeys;
  EXPECT_FALSE(CombinationHeld(noKeys, Holding({})));
  // Codes outside 8..222 come only from hand-edited archives.
  for (int code : {1, 7, 223, 255}) {
    EXPECT_FALSE(CombinationHeld(Entry({vk::kLeftShift, 0, 0, 0, code}), snapshot)) << code;
    EXPECT_FALSE(CombinationHeld(Entry({code, 0, 0, 0, kQ}), Holding({kQ}))) << code;
  }
  // A count without codes.
  TProg countOnly;
  countOnly.KeyCount = 2;
  EXPECT_FALSE(CombinationHeld(countOnly, Holding({})));
}

TEST(CombinationHeld, CodesAtTheEdgesOfTheSpan) {
  EXPECT_TRUE(CombinationHeld(Entry({0, 0, 0, 0, 8}), Holding({8})));
  EXPECT_TRUE(CombinationHeld(Entry({0, 0, 0, 0, 222}), Holding({222})));
  EXPECT_FALSE(CombinationHeld(Entry({0, 0, 0, 0, 8}), Holding({8, 222})));
}

TEST(FindFiringEntry, FirstHeldEntryThatMayRun) {
  const TProg ctrlQ = Entry({vk::kLeftControl, 0, 0, 0, kQ});
  const TProg ctrlQNotRun = Entry({vk::kLeftControl, 0, 0, 0, kQ}, true);
  const TProg ctrlW = Entry({vk::kLeftControl, 0, 0, 0, kW});
  const TProg ctrlWNotRun = Entry({vk::kLeftControl, 0, 0, 0, kW}, true);
  const TProg none;
  struct Case {
    const char* what;
    TProgArray entries;
    std::vector<int> held;
    int expected;
  } cases[] = {
      {"empty catalogue", {}, {vk::kLeftControl, kQ}, kNoEntry},
      {"the one that is held", {ctrlW, ctrlQ}, {vk::kLeftControl, kQ}, 1},
      {"nothing held", {ctrlW, ctrlQ}, {}, kNoEntry},
      {"two with one combination: the earlier", {ctrlQ, ctrlQ}, {vk::kLeftControl, kQ}, 0},
      {"earlier one NotRun: the later", {ctrlQNotRun, ctrlQ}, {vk::kLeftControl, kQ}, 1},
      {"NotRun alone", {ctrlQNotRun}, {vk::kLeftControl, kQ}, kNoEntry},
      {"NotRun does not pass on to another combination", {ctrlWNotRun, ctrlQ}, {vk::kLeftControl, kW}, kNoEntry},
      {"entry without keys", {none, ctrlQ}, {}, kNoEntry},
  };
  for (const Case& c : cases) {
    FakeKeys keys;
    for (int code : c.held) keys.snapshot.Set(code, true);
    EXPECT_EQ(FindFiringEntry(c.entries, keys), c.expected) << c.what;
  }
}

TEST(FindFiringEntry, ReadsTheKeysOnceForTheWholeCatalogue) {
  TProgArray entries(1000, Entry({vk::kLeftControl, 0, 0, 0, kW}));
  entries.back() = Entry({vk::kRightShift, 0, 0, 0, kQ});
  FakeKeys keys{vk::kRightShift, vk::kShift, kQ};
  EXPECT_EQ(FindFiringEntry(entries, keys), 999);
  EXPECT_EQ(keys.reads, 1);

  keys.Hold({});
  EXPECT_EQ(FindFiringEntry(entries, keys), kNoEntry);
  EXPECT_EQ(keys.reads, 2);
}

}  // namespace
}  // namespace vantor
