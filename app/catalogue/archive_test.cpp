#include "catalogue/archive.h"
#include "catalogue/row_parts.h"

#include <gtest/gtest.h>

#include "catalogue/archive_codec.h"
#include "engine/testing/archive_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;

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

}  // namespace
}  // namespace vantor
