#include "catalogue/duplicates.h"

#include <gtest/gtest.h>

#include <random>

#include "catalogue/testing/pairwise_duplicates.h"

namespace vantor {
namespace {

TProg Entry(const std::string& name, const std::string& path = "C:\\", const std::string& file = "a.exe",
            const std::string& keys = "") {
  TProg entry;
  entry.Name = name;
  entry.Path = path;
  entry.FileName = file;
  entry.KeyText = keys;
  return entry;
}

TProgArray Named(std::initializer_list<const char*> names) {
  TProgArray entries;
  for (const char* name : names) entries.push_back(Entry(name));
  return entries;
}

LanguageTexts Texts() {
  LanguageTexts texts;
  for (int n = 0; n < kMessageTextCount; ++n) texts.messages[n] = "<" + std::to_string(n) + ">";
  return texts;
}

const DuplicateSymbols kSymbols{". ", ", ", "; "};

TEST(FindDuplicates, GroupsInCatalogueOrderWithExactKeys) {
  const LanguageTexts texts = Texts();
  EXPECT_EQ(FindDuplicates(Named({"A", "B", "A", "A"}), DuplicateSearch::Names, 0, texts, kSymbols),
            "<5>\r1. <13>A\r<17>3\r<18>1; 3; 4\r");
  EXPECT_EQ(FindDuplicates(Named({"A", "a"}), DuplicateSearch::Names, 0, texts, kSymbols), "<6>");
  EXPECT_EQ(FindDuplicates(Named({"B", "A", "A", "B", "C"}), DuplicateSearch::Names, 0, texts, kSymbols),
            "<5>\r1. <13>B\r<17>2\r<18>1; 4\r2. <13>A\r<17>2\r<18>2; 3\r");

  // The path is Path followed by FileName, however the two are cut.
  const TProgArray paths = {Entry("One", "C:\\T\\", "x.exe"), Entry("Two", "D:\\", "x.exe"),
                            Entry("Three", "C:\\", "T\\x.exe"), Entry("Four", "C:\\T\\", "X.exe")};
  EXPECT_EQ(FindDuplicates(paths, DuplicateSearch::Paths, 0, texts, kSymbols),
            "<8>\r1. <14>One, Three\r<15>C:\\T\\x.exe\r<17>2\r<18>1; 3\r");
  EXPECT_EQ(FindDuplicates(Named({"A", "B"}), DuplicateSearch::Paths, 0, texts, {}),
            "<8>\r1<14>AB\r<15>C:\\a.exe\r<17>2\r<18>12\r");

  // Entries without keys share the empty key text, shown as Str[37].
  const TProgArray keys = {Entry("P"), Entry("Q", "", "", "[Ctrl+Q]"), Entry("R"), Entry("S"),
                           Entry("T", "", "", "[Ctrl+Q]")};
  EXPECT_EQ(FindDuplicates(keys, DuplicateSearch::Keys, 0, texts, kSymbols),
            "<11>\r1. <14>P, R, S\r<16><37>\r<17>3\r<18>1; 3; 4\r"
            "2. <14>Q, T\r<16>[Ctrl+Q]\r<17>2\r<18>2; 5\r");
  EXPECT_EQ(FindDuplicates({}, DuplicateSearch::Keys, 0, texts, kSymbols), "<12>");
}

// Entries on the same keys whose programs in front cannot both hold are no
// duplicates: they are left out of their group, and a group of one goes.
TEST(FindDuplicates, KeysSharedInDifferentProgramsAreNotListed) {
  const LanguageTexts texts = Texts();
  TProgArray keys = {Entry("Term", "", "", "[Ctrl+T]"), Entry("Edit", "", "", "[Ctrl+T]"),
                     Entry("Calc", "", "", "[Ctrl+T]")};
  keys[0].OnlyIn = "cmd.exe";
  keys[1].NotIn = "cmd.exe; calc.exe";
  keys[2].OnlyIn = "calc.exe";
  EXPECT_EQ(FindDuplicates(keys, DuplicateSearch::Keys, 0, texts, kSymbols), "<12>");
  keys[2].OnlyIn = "calc.exe; cmd.exe";  // now clashes with Term in cmd.exe
  EXPECT_EQ(FindDuplicates(keys, DuplicateSearch::Keys, 0, texts, kSymbols),
            "<11>\r1. <14>Term, Calc\r<16>[Ctrl+T]\r<17>2\r<18>1; 3\r");
  // The other searches do not look at the programs in front.
  EXPECT_EQ(FindDuplicateGroups(keys, DuplicateSearch::Paths, 0).size(), 1u);
}

// What an entry passes to its program, or where it starts it, does not make
// another program of it.
TEST(FindDuplicates, LaunchValuesAreNotPartOfTheProgram) {
  TProgArray entries = {Entry("One", "C:\\", "a.exe", "[Q]"), Entry("Two", "C:\\", "a.exe", "[Q]")};
  entries[1].Arguments = "-x";
  entries[1].StartIn = "D:\\";
  entries[1].Front = 1;
  entries[1].UnknownExtensions = {"Later=1"};
  for (DuplicateSearch search : {DuplicateSearch::Paths, DuplicateSearch::Keys})
    EXPECT_EQ(FindDuplicateGroups(entries, search, 0).size(), 1u);
}

// With FindCurPos the search starts at the selected entry: rows above it take
// no part, not even as the first of a group that reaches below.
TEST(FindDuplicates, StartsAtTheSelectedEntry) {
  const TProgArray entries = Named({"A", "B", "C", "C", "A", "B"});
  const LanguageTexts texts = Texts();
  EXPECT_EQ(FindDuplicates(entries, DuplicateSearch::Names, 2, texts, kSymbols),
            "<5>\r1. <13>C\r<17>2\r<18>3; 4\r");
  EXPECT_EQ(FindDuplicates(entries, DuplicateSearch::Names, 4, texts, kSymbols), "<6>");
}

// The one-pass search reports exactly what comparing every pair reports.
TEST(FindDuplicates, SameReportAsThePairwiseSearch) {
  std::mt19937 random(8);
  const LanguageTexts texts = Texts();
  for (int round = 0; round < 200; ++round) {
    TProgArray entries(random() % 40);
    for (TProg& e : entries) {
      e = Entry(std::string(1, "AaBbC"[random() % 5]), std::string(random() % 2, '\\'),
                std::string(1 + random() % 2, 'x'), std::string(random() % 3, '+'));
    }
    const int first = entries.empty() ? 0 : static_cast<int>(random() % entries.size());
    for (DuplicateSearch search : {DuplicateSearch::Names, DuplicateSearch::Paths, DuplicateSearch::Keys}) {
      EXPECT_EQ(
          FindDuplicates(entries, search, first, texts, kSymbols),
          DuplicateReport(texts, search, testing::PairwiseDuplicateGroups(entries, search, first), kSymbols))
          << "round " << round;
    }
  }
}

TEST(CutReportToLines, KeepsTheGroupsThatFitAndEndsWithDots) {
  const LanguageTexts texts = Texts();
  TProgArray entries;
  for (int group = 0; group < 5; ++group)
    for (int copy = 0; copy < 2; ++copy) entries.push_back(Entry("n" + std::to_string(group)));
  const std::string full = FindDuplicates(entries, DuplicateSearch::Names, 0, texts, kSymbols);
  // 1 heading line and 3 lines a group: 16 lines.
  EXPECT_EQ(CutReportToLines(full, DuplicateSearch::Names, 16), full);
  const std::string cut = CutReportToLines(full, DuplicateSearch::Names, 15);
  EXPECT_EQ(cut, full.substr(0, full.find("5. ")) + "...");
  EXPECT_EQ(CutReportToLines(full, DuplicateSearch::Names, 8),
            "<5>\r1. <13>n0\r<17>2\r<18>1; 2\r2. <13>n1\r<17>2\r<18>3; 4\r...");
  EXPECT_EQ(CutReportToLines(full, DuplicateSearch::Names, 2),  // at least the first group
            "<5>\r1. <13>n0\r<17>2\r<18>1; 2\r...");
  EXPECT_EQ(CutReportToLines("<6>", DuplicateSearch::Names, 0), "<6>");

  // A long line counts as the lines it wraps into: the names and positions of
  // a group of 300 fill dozens of lines 100 characters wide.
  TProgArray big(300, Entry("same", "C:\\", "p.exe"));
  big.push_back(Entry("x", "D:\\", "q.exe"));
  big.push_back(Entry("y", "D:\\", "q.exe"));
  const std::string paths = FindDuplicates(big, DuplicateSearch::Paths, 0, texts, kSymbols);
  EXPECT_EQ(CutReportToLines(paths, DuplicateSearch::Paths, 20), paths);
  EXPECT_EQ(CutReportToLines(paths, DuplicateSearch::Paths, 20, 100),
            paths.substr(0, paths.find("2. ")) + "...");
}

}  // namespace
}  // namespace vantor
