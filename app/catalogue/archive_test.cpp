#include "catalogue/archive.h"
#include "catalogue/row_parts.h"
#include "catalogue/testing/memory_archive.h"

#include <gtest/gtest.h>

#include <random>

#include "catalogue/archive_codec.h"
#include "catalogue/key_codes.h"
#include "catalogue/memory_rows.h"
#include "engine/process_list.h"
#include "engine/testing/fakes.h"

namespace vantor {
namespace {

const std::string kEmptyArchive = "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!\r\n\r\n0";

using MemoryFile = testing::MemoryArchive;

KeyTextStyle Style() {
  KeyTextStyle style;
  style.modifierNames = {"", "LCtrl", "RCtrl", "LWin", "RWin", "LAlt", "RAlt", "LShift", "RShift"};
  style.keys = {"<", "+", ">"};
  return style;
}

// The 21 lines of one entry block, as the writer puts them.
std::vector<std::string> Block(const std::string& name = "Editor", std::vector<std::string> keys = {"1", "0", "5", "0"},
                               const std::string& mainKey = "69", const std::string& window = "1",
                               const std::string& priority = "2", const std::string& sound = "0") {
  std::vector<std::string> lines = {"", name, "C:\\Tools\\", "edit.exe"};
  lines.insert(lines.end(), keys.begin(), keys.end());
  lines.insert(lines.end(), {mainKey, window, priority, sound, "C:\\ding.wav", "0", "1", "0", "0", "1", "0", "0", "1"});
  return lines;
}

std::string Archive(const std::vector<std::vector<std::string>>& blocks, const std::string& count = "",
                    const std::string& lineEnd = "\r\n") {
  std::string text = "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!" + lineEnd + lineEnd;
  text += count.empty() ? std::to_string(blocks.size()) : count;
  for (const auto& block : blocks)
    for (const auto& line : block) text += lineEnd + line;
  return text;
}

class ArchiveTest : public ::testing::Test {
 protected:
  bool Load(const std::string& bytes) {
    file.bytes = bytes;
    catalogue = Catalogue();
    rows = MemoryRows();
    return LoadCatalogue(catalogue, rows, file, processes, Style());
  }

  MemoryFile file;
  testing::FakeProcesses system;
  SnapshotProcessControl processes{system};
  Catalogue catalogue;
  MemoryRows rows;
};

TEST_F(ArchiveTest, EmptyCatalogueIsExactlyHeaderAndZero) {
  MemoryFile out;
  ASSERT_TRUE(SaveCatalogue(Catalogue(), out));
  EXPECT_EQ(out.bytes, kEmptyArchive);
  EXPECT_TRUE(Load(kEmptyArchive));
  EXPECT_EQ(catalogue.Count(), 0);
  EXPECT_EQ(rows.Count(), 1);
}

TEST_F(ArchiveTest, LoadsEntriesWithDerivedFieldsRowsAndOneSnapshot) {
  system.Add("C:\\Tools\\edit.exe");
  auto second = Block("Second", {"0", "0", "0", "0"}, "65abc", "0", "5", "256");
  second[3] = "other.exe";
  ASSERT_TRUE(Load(Archive({Block(), second})));
  ASSERT_EQ(catalogue.Count(), 2);
  const TProg& first = catalogue.entries[0];
  EXPECT_EQ(first.Name, "Editor");
  EXPECT_EQ(first.Path, "C:\\Tools\\");
  EXPECT_EQ(first.KeyCode[0], vk::kLeftControl);
  EXPECT_EQ(first.KeyCode[2], vk::kLeftMenu);
  EXPECT_EQ(first.KeyText, "<LCtrl+LAlt+E>");
  EXPECT_EQ(first.Running, 1);
  EXPECT_EQ(first.NotCopy, 1);
  EXPECT_EQ(first.ConfRun, 1);
  EXPECT_EQ(first.NotKeys, 1);
  EXPECT_EQ(first.SoundFN, "C:\\ding.wav");
  const TProg& plain = catalogue.entries[1];
  EXPECT_EQ(plain.KeyCount, 1);  // no modifiers
  EXPECT_EQ(plain.KeyCode[kMainKeySlot], 65);  // letters after the digits are ignored
  EXPECT_EQ(plain.Priority, 5);
  EXPECT_EQ(plain.Sound, 0);  // 256: only the low 8 bits count
  EXPECT_EQ(plain.Running, 0);
  EXPECT_EQ(system.snapshots, 1);
  EXPECT_EQ(rows.rows, (std::vector<std::string>{"<new entry>", "Editor", "Second"}));
}

// Rows written once, decorated, read exactly as the name-only rows after
// adding the parts one switch after another, for every mix of the switches.
TEST_F(ArchiveTest, DecoratedLoadGivesTheRowsOfThePartsAddedOneByOne) {
  system.Add("C:\\Tools\\edit.exe");
  const std::string text = Archive({Block(), Block("Second"), Block("Third")});
  for (int mask = 0; mask < 8; ++mask) {
    ListDisplay display;
    display.AutoNumb = mask & 1;
    display.ShowStatus = mask & 2;
    display.ShowKeys = mask & 4;
    display.Numb = ". ";
    display.Stat = {" (+)", " (-)"};
    display.keyStyle = Style();

    ASSERT_TRUE(Load(text));
    if (display.AutoNumb) Numbering(rows, display, true, 1);
    if (display.ShowStatus) StatusMarks(rows, catalogue.entries, display, true, 1);
    if (display.ShowKeys) KeyMarks(rows, catalogue.entries, true, 1);
    const std::vector<std::string> stepByStep = rows.rows;

    catalogue = Catalogue();
    rows = MemoryRows();
    ASSERT_TRUE(LoadCatalogue(catalogue, rows, file, processes, display));
    EXPECT_EQ(rows.rows, stepByStep) << "switches " << mask;
  }
  EXPECT_EQ(rows.rows[1], "1. Editor (+)<LCtrl+LAlt+E>");
}

TEST_F(ArchiveTest, LineEndsAllReadTheSame) {
  const std::vector<std::vector<std::string>> blocks = {Block(), Block("Two")};
  ASSERT_TRUE(Load(Archive(blocks)));
  const std::string reference = EncodeArchive(catalogue.entries);
  const std::string lineEnds[] = {"\n", "\r", "\r\n", std::string(1, '\0')};
  for (const std::string& end : lineEnds) {
    ASSERT_TRUE(Load(Archive(blocks, "", end))) << "line end " << int(end[0]);
    EXPECT_EQ(EncodeArchive(catalogue.entries), reference);
  }
}

TEST_F(ArchiveTest, AcceptedOddities) {
  std::string otherHeader = Archive({Block()});
  otherHeader.replace(0, 5, "hello");
  auto bareFile = Block("Notepad");
  bareFile[2] = "";  // no folder part: found on the search path
  std::string endsInNumbers = Archive({Block()});
  endsInNumbers.resize(endsInNumbers.find("\r\n1\r\n0\r\n5"));  // stops after the name lines
  const std::string cases[] = {otherHeader, Archive({bareFile}), endsInNumbers, Archive({Block()}, "+1")};
  for (const std::string& text : cases) EXPECT_TRUE(Load(text)) << text;
}

TEST_F(ArchiveTest, EndingInsideTheNumbersReadsZeros) {
  std::string text = Archive({Block()});
  text.resize(text.find("\r\n0\r\n5\r\n0"));  // after Key[0]
  ASSERT_TRUE(Load(text));
  const TProg& entry = catalogue.entries[0];
  EXPECT_EQ(entry.Key[0], kLeftCtrl);
  EXPECT_EQ(entry.Key[2], 0);
  EXPECT_EQ(entry.KeyCode[kMainKeySlot], 0);
  EXPECT_EQ(entry.Window, 0);
}

// Damage is reported to the caller, and the catalogue and list in place stay
// exactly as they were: nothing of a partly read file gets in.
TEST_F(ArchiveTest, DamageIsReportedAndChangesNothing) {
  auto emptyName = Block("");
  auto emptyFile = Block();
  emptyFile[3] = "";
  const std::pair<const char*, std::string> cases[] = {
      {"negative count", Archive({}, "-1")},
      {"count 1001", Archive({Block()}, "1001")},
      {"empty name", Archive({emptyName})},
      {"empty file name", Archive({emptyFile})},
      {"modifier 9", Archive({Block("x", {"9", "0", "0", "0"})})},
      {"modifier -1", Archive({Block("x", {"0", "-1", "0", "0"})})},
      {"modifier twice", Archive({Block("x", {"0", "5", "0", "5"})})},
      {"main key 256", Archive({Block("x", {"0", "0", "0", "0"}, "256")})},
      {"window -1", Archive({Block("x", {"0", "0", "0", "0"}, "65", "-1")})},
      {"window 3", Archive({Block("x", {"0", "0", "0", "0"}, "65", "3")})},
      {"priority 6", Archive({Block("x", {"0", "0", "0", "0"}, "65", "1", "6")})},
      {"second block damaged", Archive({Block(), Block("y", {"0", "0", "0", "0"}, "65", "1", "9")})},
      {"ends in the names", Archive({Block()}, "2")},
      {"huge count", Archive({}, "99999999999999999999999")},
  };
  ASSERT_TRUE(Load(Archive({Block("Kept"), Block("Also kept")})));
  rows.rows[1] = "1. Kept";  // decorated by the caller
  rows.selected = 2;
  const MemoryRows rowsBefore = rows;
  const std::uint64_t generation = catalogue.Generation();
  for (const auto& [what, text] : cases) {
    file.bytes = text;
    EXPECT_FALSE(LoadCatalogue(catalogue, rows, file, processes, Style())) << what;
    ASSERT_EQ(catalogue.Count(), 2) << what;
    EXPECT_EQ(catalogue.entries[1].Name, "Also kept") << what;
    EXPECT_EQ(rows.rows, rowsBefore.rows) << what;
    EXPECT_EQ(rows.selected, 2) << what;
  }
  file.exists = false;
  EXPECT_FALSE(LoadCatalogue(catalogue, rows, file, processes, Style()));
  EXPECT_EQ(catalogue.Count(), 2);
  EXPECT_EQ(catalogue.Generation(), generation);
}

// A good read replaces what was there, rows after row 0 included.
TEST_F(ArchiveTest, GoodReadReplacesTheCatalogueAndItsRows) {
  ASSERT_TRUE(Load(Archive({Block("Old 1"), Block("Old 2"), Block("Old 3")})));
  rows.rows[0] = "<row 0>";
  file.bytes = Archive({Block("New")});
  ASSERT_TRUE(LoadCatalogue(catalogue, rows, file, processes, Style()));
  ASSERT_EQ(catalogue.Count(), 1);
  EXPECT_EQ(catalogue.entries[0].Name, "New");
  EXPECT_EQ(rows.rows, (std::vector<std::string>{"<row 0>", "New"}));
}

// A load replaces every entry, so a status pass begun before it must not
// apply; a damaged archive changes nothing, so a pass under way stays good.
TEST_F(ArchiveTest, LoadBumpsTheGenerationOnlyWhenItReplacesTheEntries) {
  for (const std::string& text : {Archive({Block()}), std::string(kEmptyArchive)}) {
    file.bytes = text;
    catalogue = Catalogue();
    const std::uint64_t before = catalogue.Generation();
    ASSERT_TRUE(LoadCatalogue(catalogue, rows, file, processes, Style()));
    EXPECT_NE(catalogue.Generation(), before) << text;
  }
  file.bytes = Archive({Block("")});
  const std::uint64_t before = catalogue.Generation();
  EXPECT_FALSE(LoadCatalogue(catalogue, rows, file, processes, Style()));
  EXPECT_EQ(catalogue.Generation(), before);
}

TEST_F(ArchiveTest, CountIsCheckedBeforeAnyBlock) {
  std::vector<std::vector<std::string>> blocks(kMaxEntries, Block());
  ASSERT_TRUE(Load(Archive(blocks)));
  EXPECT_EQ(catalogue.Count(), kMaxEntries);
  EXPECT_EQ(system.snapshots, 1);

  blocks.push_back(Block());
  EXPECT_FALSE(Load(Archive(blocks)));
  EXPECT_EQ(catalogue.Count(), 0);
}

// Every entry of a full catalogue can be named, the last one too.
TEST_F(ArchiveTest, ExtensionValuesReachTheLastEntryOfAFullCatalogue) {
  const std::string section =
      "\r\n\r\n[EXTENSIONS]\r\n999.StartIn=C:\\w\r\n1000.Arguments=-last\r\n1000.Front=1";
  ASSERT_TRUE(Load(Archive(std::vector<std::vector<std::string>>(kMaxEntries, Block())) + section));
  ASSERT_EQ(catalogue.Count(), kMaxEntries);
  EXPECT_EQ(catalogue.entries[998].StartIn, "C:\\w");
  EXPECT_EQ(catalogue.entries[999].Arguments, "-last");
  EXPECT_EQ(catalogue.entries[999].Front, 1);
  MemoryFile out;
  ASSERT_TRUE(SaveCatalogue(catalogue, out));
  ASSERT_GT(out.bytes.size(), section.size());
  EXPECT_EQ(out.bytes.substr(out.bytes.size() - section.size()), section);
}

TEST_F(ArchiveTest, FailedSaveLeavesTheCatalogueAsItWas) {
  ASSERT_TRUE(Load(Archive({Block()})));
  catalogue.MarkChanged();
  file.writable = false;
  const std::string old = file.bytes;
  EXPECT_FALSE(SaveCatalogue(catalogue, file));
  EXPECT_EQ(file.bytes, old);
  EXPECT_TRUE(catalogue.ListChanged());
  EXPECT_EQ(catalogue.Count(), 1);
}

// The exit's save: nothing is written for an unchanged catalogue, and the
// changed flag goes only with a write that worked.
TEST_F(ArchiveTest, SaveIfChangedWritesOnlyChangesAndKeepsTheFlagOnFailure) {
  ASSERT_TRUE(Load(Archive({Block()})));
  file.bytes = "untouched";
  EXPECT_TRUE(SaveIfChanged(catalogue, file));
  EXPECT_EQ(file.bytes, "untouched");

  catalogue.MarkChanged();
  file.writable = false;
  EXPECT_FALSE(SaveIfChanged(catalogue, file));
  EXPECT_TRUE(catalogue.ListChanged());

  file.writable = true;
  EXPECT_TRUE(SaveIfChanged(catalogue, file));
  EXPECT_FALSE(catalogue.ListChanged());
  EXPECT_NE(file.bytes, "untouched");
}

// Values beyond the blocks go to the extension section after the last one:
// known keys first, then the lines another version wrote, in the order read.
TEST_F(ArchiveTest, ExtensionSectionRoundTrips) {
  const std::string blocks = Archive({Block("One"), Block("Two"), Block("Three")});
  const std::string section =
      "\r\n\r\n[EXTENSIONS]"
      "\r\n1.Arguments=--new-window \"%USERPROFILE%\\a b.txt\""
      "\r\n1.StartIn=..\\work"
      "\r\n1.Front=1"
      "\r\n1.Monitor=2"
      "\r\n3.Front=1"
      "\r\n3.Later.Key=x=y";
  ASSERT_TRUE(Load(blocks + section));
  ASSERT_EQ(catalogue.Count(), 3);
  const TProg& one = catalogue.entries[0];
  EXPECT_EQ(one.Arguments, "--new-window \"%USERPROFILE%\\a b.txt\"");
  EXPECT_EQ(one.StartIn, "..\\work");
  EXPECT_EQ(one.Front, 1);
  EXPECT_EQ(one.UnknownExtensions, std::vector<std::string>{"Monitor=2"});
  EXPECT_EQ(catalogue.entries[1].Arguments, "");
  EXPECT_EQ(catalogue.entries[1].Front, 0);
  EXPECT_EQ(catalogue.entries[2].UnknownExtensions, std::vector<std::string>{"Later.Key=x=y"});

  MemoryFile out;
  ASSERT_TRUE(SaveCatalogue(catalogue, out));
  EXPECT_EQ(out.bytes, blocks + section);

  // Without new values nothing is added: the bytes are those of an archive
  // of a version that knows no section.
  for (TProg& entry : catalogue.entries) {
    entry.Arguments = entry.StartIn = "";
    entry.Front = 0;
    entry.UnknownExtensions.clear();
  }
  ASSERT_TRUE(SaveCatalogue(catalogue, out));
  EXPECT_EQ(out.bytes, blocks);
}

// Every row of kEntryFlags round-trips on its own, the entry block's flags in
// the block (a reader of blocks only sees them), the launch flags as one line
// of the section under their key.
TEST(ArchiveCodec, EachEntryFlagRoundTripsInItsPlace) {
  for (std::size_t i = 0; i < kEntryFlagCount; ++i) {
    TProgArray entries(1);
    entries[0].Name = "Tool";
    entries[0].FileName = "tool.exe";
    entries[0].*kEntryFlags[i].field = 1;
    const std::string bytes = EncodeArchive(entries);
    TProgArray all, blocksOnly;
    ASSERT_TRUE(DecodeArchive(bytes, all, Style())) << i;
    ASSERT_TRUE(DecodeEntryBlocks(bytes.substr(0, bytes.find("\r\n\r\n[")), blocksOnly, Style())) << i;
    const bool inBlock = i < kBlockFlagCount;
    if (!inBlock) {
      EXPECT_NE(bytes.find(std::string("\r\n1.") + kEntryFlags[i].extensionKey + "=1"), std::string::npos);
    }
    for (std::size_t j = 0; j < kEntryFlagCount; ++j) {
      EXPECT_EQ(all[0].*kEntryFlags[j].field, j == i ? 1 : 0) << "flag " << i << ", row " << j;
      EXPECT_EQ(blocksOnly[0].*kEntryFlags[j].field, j == i && inBlock ? 1 : 0) << "flag " << i << ", row " << j;
    }
  }
}

TEST_F(ArchiveTest, ExtensionLinesThatNameNoEntryOrAreMalformedAreDropped) {
  const std::string blocks = Archive({Block("One"), Block("Two")});
  const std::string dropped[] = {
      "0.Arguments=a", "3.Arguments=a", "-1.Arguments=a", "+1.Arguments=a", "01.Arguments=a", "x.Arguments=a",
      ".Arguments=a",  "1Arguments=a",  "1.Arguments",    "1.=a",           "1.Arguments x", "",
      "99999999999999999999.Front=1",  "[EXTENSIONS]",
  };
  std::string text = blocks + "\r\n\r\n[EXTENSIONS]";
  for (const std::string& line : dropped) text += "\r\n" + line;
  text += "\r\n2.StartIn=kept";
  ASSERT_TRUE(Load(text));
  for (const TProg& entry : catalogue.entries) {
    EXPECT_EQ(entry.Arguments, "");
    EXPECT_EQ(entry.Front, 0);
    EXPECT_TRUE(entry.UnknownExtensions.empty());
  }
  EXPECT_EQ(catalogue.entries[1].StartIn, "kept");
}

TEST_F(ArchiveTest, SectionIsFoundOnlyRightAfterTheBlocks) {
  const std::string blocks = Archive({Block()});
  struct Case {
    const char* what;
    std::string after;
    std::string arguments;
  } cases[] = {
      {"after empty lines of any end", "\n\r\n\r\r\n[EXTENSIONS]\n1.Arguments=x", "x"},
      {"heading other than exact", "\r\n\r\n[extensions]\r\n1.Arguments=x", ""},
      {"text before the heading", "\r\n\r\nnote\r\n[EXTENSIONS]\r\n1.Arguments=x", ""},
      {"later value wins", "\r\n\r\n[EXTENSIONS]\r\n1.Arguments=x\r\n1.Arguments=y", "y"},
      {"empty value is the default", "\r\n\r\n[EXTENSIONS]\r\n1.Arguments=x\r\n1.Arguments=", ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Load(blocks + c.after)) << c.what;
    EXPECT_EQ(catalogue.entries[0].Arguments, c.arguments) << c.what;
  }
  const std::pair<const char*, std::uint8_t> fronts[] = {{"1", 1},   {"0", 0},   {"", 0},
                                                          {"yes", 0}, {"257", 1}, {"256", 0}};  // the flag rule
  for (const auto& [value, expected] : fronts) {
    ASSERT_TRUE(Load(blocks + "\r\n\r\n[EXTENSIONS]\r\n1.Front=" + value));
    EXPECT_EQ(catalogue.entries[0].Front, expected) << value;
  }
}

// With no entries no line can name one: the section is read and dropped, and
// the catalogue saves as the plain empty archive.
TEST_F(ArchiveTest, EmptyCatalogueWithASection) {
  ASSERT_TRUE(Load(kEmptyArchive + "\r\n\r\n[EXTENSIONS]\r\n1.Arguments=x\r\n1.Unknown=y"));
  EXPECT_EQ(catalogue.Count(), 0);
  MemoryFile out;
  ASSERT_TRUE(SaveCatalogue(catalogue, out));
  EXPECT_EQ(out.bytes, kEmptyArchive);
}

// A version that stops after the N-th block reads a file with the section as
// the same catalogue, only without the new values.
TEST_F(ArchiveTest, BlocksOnlyReaderGetsTheSameEntries) {
  TProgArray entries;
  ASSERT_TRUE(DecodeArchive(Archive({Block("One"), Block("Two")}), entries, Style()));
  entries[0].Arguments = "-x";
  entries[1].StartIn = "C:\\work";
  entries[1].Front = 1;
  entries[1].UnknownExtensions = {"Later=1"};
  const std::string withSection = EncodeArchive(entries);
  ASSERT_NE(withSection.find("[EXTENSIONS]"), std::string::npos);

  TProgArray blocksOnly;
  ASSERT_TRUE(DecodeEntryBlocks(withSection, blocksOnly, Style()));
  ASSERT_EQ(blocksOnly.size(), 2u);
  for (TProg& entry : entries) {
    entry.Arguments = entry.StartIn = "";
    entry.Front = 0;
    entry.UnknownExtensions.clear();
  }
  EXPECT_EQ(EncodeArchive(blocksOnly), EncodeArchive(entries));
  EXPECT_EQ(blocksOnly[1].NotKeys, 1);  // the last block's last line is read whole
}

// Random catalogues round-trip; random damage never crashes the reader, and
// whatever it accepts writes back to a text it reads the same way.
TEST(ArchiveCodec, RandomRoundTripsAndMutations) {
  std::mt19937 random(20261212);
  auto text = [&](bool allowEmpty) {
    std::string s;
    const int length = static_cast<int>(random() % 12) + (allowEmpty ? 0 : 1);
    while (static_cast<int>(s.size()) < length) {
      const char c = static_cast<char>(random() % 256);
      if (c != '\r' && c != '\n' && c != '\0') s += c;
    }
    return s;
  };
  const KeyTextStyle style = Style();
  for (int round = 0; round < 300; ++round) {
    TProgArray entries(random() % 6);
    for (TProg& e : entries) {
      e.Name = text(false);
      e.Path = text(true);
      e.FileName = text(false);
      e.SoundFN = text(true);
      std::vector<int> choices = {1, 2, 3, 4, 5, 6, 7, 8};
      std::shuffle(choices.begin(), choices.end(), random);
      for (int slot = 0; slot < kModifierSlots; ++slot) SetModifier(e, slot, random() % 2 ? choices[slot] : 0);
      e.KeyCode[kMainKeySlot] = static_cast<std::uint8_t>(random());
      e.Window = random() % 3;
      e.Priority = random() % 6;
      for (std::uint8_t* flag : {&e.Sound, &e.NotRun, &e.NotCopy, &e.Restart, &e.Close, &e.ConfRun, &e.ConfRes,
                                 &e.ConfCls, &e.NotKeys})
        *flag = random() % 2;
      if (random() % 3 == 0) e.Arguments = text(true);
      if (random() % 3 == 0) e.StartIn = text(true);
      e.Front = random() % 4 == 0;
      if (random() % 4 == 0) e.UnknownExtensions = {"Later=" + text(true)};
      BuildKeyText(e, style);
    }
    const std::string encoded = EncodeArchive(entries);
    TProgArray decoded;
    ASSERT_TRUE(DecodeArchive(encoded, decoded, style));
    ASSERT_EQ(EncodeArchive(decoded), encoded);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(decoded[i].KeyText, entries[i].KeyText);
      EXPECT_EQ(decoded[i].Arguments, entries[i].Arguments);
      EXPECT_EQ(decoded[i].UnknownExtensions, entries[i].UnknownExtensions);
    }

    for (int m = 0; m < 20; ++m) {
      std::string mutated = encoded;
      const int edits = 1 + random() % 4;
      for (int k = 0; k < edits && !mutated.empty(); ++k) {
        const std::size_t at = random() % mutated.size();
        switch (random() % 3) {
          case 0: mutated[at] = static_cast<char>(random()); break;
          case 1: mutated.erase(at, 1 + random() % 8); break;
          default: mutated.insert(at, 1, "\r\n\0-9+"[random() % 7]); break;
        }
      }
      TProgArray first;
      if (!DecodeArchive(mutated, first, style)) continue;
      const std::string rewritten = EncodeArchive(first);
      TProgArray second;
      ASSERT_TRUE(DecodeArchive(rewritten, second, style));
      ASSERT_EQ(EncodeArchive(second), rewritten);
    }
  }
}

}  // namespace
}  // namespace vantor
