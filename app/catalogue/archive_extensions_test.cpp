// The extension section after the entry blocks: what it carries, what is
// dropped, where it is found, and readers that stop at the blocks.
#include <gtest/gtest.h>

#include "catalogue/archive.h"
#include "catalogue/archive_codec.h"
#include "engine/testing/archive_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;

// Values beyond the blocks go to the extension section after the last one:
// known keys first, then the lines another version wrote, in the order read.
TEST_F(ArchiveTest, ExtensionSectionRoundTrips) {
  const std::string blocks = Archive({Block("One"), Block("Two"), Block("Three")});
  const std::string section =
      "\r\n\r\n[EXTENSIONS]"
      "\r\n1.Arguments=--new-window \"%USERPROFILE%\\a b.txt\""
      "\r\n1.StartIn=..\\work"
      "\r\n1.OnlyIn=cmd.exe; Code.exe"
      "\r\n1.NotIn=putty"
      "\r\n1.Front=1"
      "\r\n1.Monitor=2"
      "\r\n3.Front=1"
      "\r\n3.Later.Key=x=y";
  ASSERT_TRUE(Load(blocks + section));
  ASSERT_EQ(catalogue.Count(), 3);
  const TProg& one = catalogue.entries[0];
  EXPECT_EQ(one.Arguments, "--new-window \"%USERPROFILE%\\a b.txt\"");
  EXPECT_EQ(one.StartIn, "..\\work");
  EXPECT_EQ(one.OnlyIn, "cmd.exe; Code.exe");
  EXPECT_EQ(one.NotIn, "putty");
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
    entry.Arguments = entry.StartIn = entry.OnlyIn = entry.NotIn = "";
    entry.Front = 0;
    entry.UnknownExtensions.clear();
  }
  ASSERT_TRUE(SaveCatalogue(catalogue, out));
  EXPECT_EQ(out.bytes, blocks);
}

// RunAs is kept as the text read, so that a value of a newer version survives
// a save; only the values this version knows act, anything else as empty.
TEST_F(ArchiveTest, RunAsRoundTripsAsReadAndOnlyKnownValuesAct) {
  const std::string blocks = Archive({Block("One"), Block("Two"), Block("Three"), Block("Four")});
  const std::string section =
      "\r\n\r\n[EXTENSIONS]"
      "\r\n1.StartIn=C:\\work"
      "\r\n1.RunAs=admin"
      "\r\n1.Front=1"
      "\r\n2.RunAs=user"
      "\r\n4.RunAs=system";
  ASSERT_TRUE(Load(blocks + section));
  const RunAsChoice acts[] = {RunAsChoice::Administrator, RunAsChoice::DesktopUser, RunAsChoice::AsAsked,
                              RunAsChoice::AsAsked};
  const char* read[] = {"admin", "user", "", "system"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(catalogue.entries[i].RunAs, read[i]) << i;
    EXPECT_EQ(RunAsOf(catalogue.entries[i].RunAs), acts[i]) << i;
    EXPECT_TRUE(catalogue.entries[i].UnknownExtensions.empty()) << i;
  }
  MemoryFile out;
  ASSERT_TRUE(SaveCatalogue(catalogue, out));
  EXPECT_EQ(out.bytes, blocks + section);

  // Empty is not written: no entry has a value left, so no section either.
  for (TProg& entry : catalogue.entries) entry.RunAs = entry.StartIn = "";
  catalogue.entries[0].Front = 0;
  ASSERT_TRUE(SaveCatalogue(catalogue, out));
  EXPECT_EQ(out.bytes, blocks);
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
    entry.Arguments = entry.StartIn = entry.OnlyIn = entry.NotIn = "";
    entry.Front = 0;
    entry.UnknownExtensions.clear();
  }
  EXPECT_EQ(EncodeArchive(blocksOnly), EncodeArchive(entries));
  EXPECT_EQ(blocksOnly[1].NotKeys, 1);  // the last block's last line is read whole
}

}  // namespace
}  // namespace vantor
