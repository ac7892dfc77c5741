/*
 * Tests the platform-free language list: FindLanguageItem's case-insensitive prefix search, which
 * tries item 1 first and wraps round to item 0 last, PackNameOf's trimming, and FillLanguageList
 * driven by a fake finder. It also uses a list that records its calls as strings and message boxes
 * that record fatal texts. The expected call strings fix the order clear, adds, fit, select. They
 * also show that with no usable pack only the clear happens before the DataDamaged fatal message.
 */
#include "i18n/language_list.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(LanguageList, PrefixSearchTriesItemOneFirstAndItemZeroLast) {
  struct Case {
    std::vector<std::string> items;
    const char* language;
    int selected;
  };
  // An item matches when it begins with the language, ignoring case, so "Eng" does not match
  // "English", and an empty language or empty list finds nothing. With {"English2", "English"} and
  // "English", item 1 is tried first and matches, giving 1.
  const Case cases[] = {
      {{"English2", "English"}, "English", 1},
      {{"English", "English2"}, "English", 1},
      {{"English", "Russian"}, "English", 0},
      {{"English", "Russian"}, "russian", 1},
      {{"english"}, "ENGLISH", 0},
      {{"English", "Russian"}, "German", -1},
      {{"Eng"}, "English", -1},
      {{"English", "Russian"}, "", -1},
      {{}, "English", -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindLanguageItem(c.items, c.language), c.selected) << c.language << " in " << c.items.size();
}

TEST(LanguageList, NamesLoseTheirLastFourCharacters) {
  // Only the last four characters are cut, whatever their case, so ".qxl" alone leaves an empty
  // name.
  EXPECT_EQ(PackNameOf("English.qxl"), "English");
  EXPECT_EQ(PackNameOf("Spare.QXL"), "Spare");
  EXPECT_EQ(PackNameOf(".qxl"), "");
}

struct FakeFinder : LanguagePackFinder {
  std::vector<std::string> files;
  std::vector<std::string> FindPackFiles() override { return files; }
};

struct RecordingList : LanguageListView {
  std::vector<std::string> calls;
  void Clear() override { calls.push_back("clear"); }
  void AddItem(const std::string& text) override { calls.push_back("add " + text); }
  void FitScrollExtent() override { calls.push_back("fit"); }
  void Select(int index) override { calls.push_back("select " + std::to_string(index)); }
};

struct RecordingBoxes : MessageBoxes {
  std::vector<FatalText> fatal;
  int GuardedMessageBox(const std::string&, BoxKind) override { return kNoBox; }
  void FatalMessage(FatalText text) override { fatal.push_back(text); }
};

TEST(LanguageList, FillAddsPacksInSearchOrderAndSelects) {
  FakeFinder finder;
  finder.files = {"Russian.qxl", "English.qxl", "Spare.qxl"};
  RecordingList list;
  RecordingBoxes boxes;
  FillLanguageList(finder, list, "english", boxes);
  // Packs keep the finder's order, and "english" matches "English" at index 1 without regard to
  // case.
  EXPECT_EQ(list.calls, (std::vector<std::string>{"clear", "add Russian", "add English", "add Spare", "fit",
                                                  "select 1"}));
  EXPECT_TRUE(boxes.fatal.empty());
}

// The platform's search also matches by the short 8.3 name: a backup such as
// "English.qxl~" (short name ENGLIS~1.QXL) comes back from "*.qxl".
TEST(LanguageList, OnlyLongNamesEndingInQxlAreListed) {
  FakeFinder finder;
  finder.files = {"English.qxl~", "Russian.QXL", "Old.qxl.bak", "Spare.Qxl", "English.qxlx", "qxl"};
  RecordingList list;
  RecordingBoxes boxes;
  FillLanguageList(finder, list, "English", boxes);
  // Only names ending in ".qxl" in any case, with something before it, are kept; English is not
  // among them, so select -1 leaves nothing selected.
  EXPECT_EQ(list.calls, (std::vector<std::string>{"clear", "add Russian", "add Spare", "fit", "select -1"}));
  EXPECT_TRUE(boxes.fatal.empty());

  finder.files = {"English.qxl~"};
  list.calls.clear();
  FillLanguageList(finder, list, "English", boxes);
  // A backup alone leaves no pack, which is fatal just as an empty folder is; boxes was empty
  // before this call, so one entry is expected.
  EXPECT_EQ(boxes.fatal, (std::vector<FatalText>{FatalText::DataDamaged}));
  EXPECT_EQ(list.calls, (std::vector<std::string>{"clear"}));
}

TEST(LanguageList, NoPackIsFatal) {
  FakeFinder finder;
  RecordingList list;
  RecordingBoxes boxes;
  FillLanguageList(finder, list, "English", boxes);
  EXPECT_EQ(boxes.fatal, (std::vector<FatalText>{FatalText::DataDamaged}));
  EXPECT_EQ(list.calls, (std::vector<std::string>{"clear"}));
}

}  // namespace
}  // namespace vantor
