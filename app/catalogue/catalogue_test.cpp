#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include "catalogue/key_codes.h"
#include "catalogue/memory_rows.h"
#include "catalogue/row_parts.h"
#include "engine/process_list.h"
#include "engine/testing/fakes.h"

namespace vantor {
namespace {

EntryValues Values(const std::string& name, std::uint8_t mainKey = 'A') {
  EntryValues values;
  values.name = name;
  values.programPath = "C:\\Apps\\" + name + ".exe";
  values.modifiers = {kLeftCtrl, 0, 0, 0};
  values.mainKey = mainKey;
  return values;
}

// A catalogue with its list, built through the same operations the editor uses.
class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() {
    display.Numb = ". ";
    display.Stat = {" (on)", " -"};
    display.keyStyle.modifierNames = {"", "LCtrl", "RCtrl", "LWin", "RWin", "LAlt", "RAlt", "LShift", "RShift"};
    display.keyStyle.keys = {"  <", " + ", ">"};
  }

  void Add(int count) {
    for (int i = 0; i < count; ++i) {
      const int index = catalogue.Count();
      ASSERT_TRUE(catalogue.InsertEntry(index, Values("e" + std::to_string(index)), processes, display.keyStyle));
      rows.Insert(index + 1, ComposeRowText(catalogue.entries[index], index + 1, display));
    }
  }

  // The text every row would have if built from scratch.
  std::vector<std::string> Rebuilt() const {
    std::vector<std::string> texts{rows.rows[0]};
    for (int i = 0; i < catalogue.Count(); ++i) texts.push_back(ComposeRowText(catalogue.entries[i], i + 1, display));
    return texts;
  }

  Catalogue catalogue;
  MemoryRows rows;
  ListDisplay display;
  testing::FakeProcesses system;
  SnapshotProcessControl processes{system};
};

TEST_F(CatalogueTest, InsertBuildsTheEntryFromTheEditorValues) {
  system.Add("C:\\Windows\\TOOL.EXE");
  EntryValues values = Values("Tool");
  values.programPath = "D:\\bin\\tool.exe";
  values.modifiers = {0, kRightAlt, 0, kLeftShift};
  values.sound = false;
  values.soundFN = "C:\\ding.wav";
  values.Flag(&TProg::Restart) = true;
  ASSERT_TRUE(catalogue.InsertEntry(0, values, processes, display.keyStyle));
  ASSERT_TRUE(catalogue.InsertEntry(0, Values("First"), processes, display.keyStyle));

  ASSERT_EQ(catalogue.Count(), 2);
  EXPECT_EQ(catalogue.entries[0].Name, "First");
  const TProg& tool = catalogue.entries[1];
  EXPECT_EQ(tool.Path, "D:\\bin\\");
  EXPECT_EQ(tool.FileName, "tool.exe");
  EXPECT_EQ(tool.Running, 1);
  EXPECT_EQ(tool.KeyCode[1], vk::kRightMenu);
  EXPECT_EQ(tool.KeyCode[3], vk::kLeftShift);
  EXPECT_EQ(tool.KeyText, "  <RAlt + LShift + A>");
  EXPECT_EQ(tool.SoundFN, "");  // the sound flag is off
  EXPECT_EQ(tool.Restart, 1);
  EXPECT_TRUE(catalogue.ListChanged());
}

TEST_F(CatalogueTest, InsertRefusesWhatCouldNotBeReadBack) {
  EntryValues twice = Values("x");
  twice.modifiers = {kLeftAlt, 0, kLeftAlt, 0};
  EntryValues folderOnly = Values("x");
  folderOnly.programPath = "C:\\Apps\\";
  EntryValues noName = Values("");
  EntryValues twoLines = Values("a\r\nb");
  EntryValues soundWithNul = Values("x");
  soundWithNul.soundFN = std::string("a\0b", 3);
  for (const EntryValues& values : {twice, folderOnly, noName, twoLines, soundWithNul})
    EXPECT_FALSE(catalogue.InsertEntry(0, values, processes, display.keyStyle));
  EXPECT_EQ(catalogue.Count(), 0);
  EXPECT_FALSE(catalogue.ListChanged());

  EntryValues bare = Values("Notepad");
  bare.programPath = "notepad.exe";  // found on the search path
  EXPECT_TRUE(catalogue.InsertEntry(0, bare, processes, display.keyStyle));
}

TEST_F(CatalogueTest, InsertStopsAtTheArchiveLimit) {
  Add(kMaxEntries);
  EXPECT_FALSE(catalogue.InsertEntry(0, Values("one too many"), processes, display.keyStyle));
  EXPECT_EQ(catalogue.Count(), kMaxEntries);
}

TEST_F(CatalogueTest, ReplaceRewritesOnlyWhatChanged) {
  display.AutoNumb = display.ShowStatus = display.ShowKeys = true;
  Add(3);
  rows.rows[2] = "dragged text" + display.Stat[1] + catalogue.entries[1].KeyText;  // a row with its own text

  EntryValues values = Values("e1", 'B');  // same name, other main key
  values.soundFN = "C:\\ding.wav";
  ASSERT_TRUE(catalogue.ReplaceEntry(2, values, ValidEntryValues, rows, display));
  EXPECT_EQ(rows.rows[2], "dragged text -  <LCtrl + B>");
  EXPECT_EQ(catalogue.entries[1].SoundFN, "C:\\ding.wav");  // stored even with the flag off

  values.name = "Renamed";
  ASSERT_TRUE(catalogue.ReplaceEntry(2, values, ValidEntryValues, rows, display));
  EXPECT_EQ(rows.rows[2], "2. Renamed -  <LCtrl + B>");
  EXPECT_EQ(rows.lockDepth, 0);
}

TEST_F(CatalogueTest, ReplaceRefusedChangesNothing) {
  display.ShowKeys = true;
  Add(1);
  catalogue.MarkSaved();
  const TProg before = catalogue.entries[0];
  const auto rowsBefore = rows.rows;
  EXPECT_FALSE(catalogue.ReplaceEntry(1, Values("new", 'C'), [](const EntryValues&) { return false; }, rows, display));
  EXPECT_EQ(catalogue.entries[0].KeyText, before.KeyText);
  EXPECT_EQ(catalogue.entries[0].Name, before.Name);
  EXPECT_EQ(rows.rows, rowsBefore);
  EXPECT_FALSE(catalogue.ListChanged());
}

TEST_F(CatalogueTest, ReplaceRefusesWhatCouldNotBeReadBackWhateverTheCheckSays) {
  Add(1);
  catalogue.MarkSaved();
  const TProg before = catalogue.entries[0];
  EntryValues folderOnly = Values("e0");
  folderOnly.programPath = "C:\\Apps\\";
  const auto acceptAll = [](const EntryValues&) { return true; };
  EXPECT_FALSE(catalogue.ReplaceEntry(1, folderOnly, acceptAll, rows, display));
  EXPECT_EQ(catalogue.entries[0].Path, before.Path);
  EXPECT_EQ(catalogue.entries[0].FileName, before.FileName);
  EXPECT_FALSE(catalogue.ListChanged());
}

// The launch values travel with the entry; the extension lines another
// version wrote stay with it through an edit; line breaks are refused.
TEST_F(CatalogueTest, LaunchValuesAreStoredAndKeptLinesSurviveAnEdit) {
  EntryValues values = Values("Editor");
  values.arguments = "--new-window %USERPROFILE%\\notes.txt";
  values.startIn = ".\\work";
  values.Flag(&TProg::NotCopy) = values.Flag(&TProg::Front) = true;
  ASSERT_TRUE(catalogue.InsertEntry(0, values, processes, display.keyStyle));
  rows.Insert(1, "Editor");
  EXPECT_EQ(catalogue.entries[0].Arguments, values.arguments);
  EXPECT_EQ(catalogue.entries[0].StartIn, ".\\work");
  EXPECT_EQ(catalogue.entries[0].Front, 1);

  catalogue.entries[0].UnknownExtensions = {"Monitor=2"};
  values.arguments.clear();
  values.Flag(&TProg::Front) = false;
  ASSERT_TRUE(catalogue.ReplaceEntry(1, values, ValidEntryValues, rows, display));
  EXPECT_EQ(catalogue.entries[0].Arguments, "");
  EXPECT_EQ(catalogue.entries[0].Front, 0);
  EXPECT_EQ(catalogue.entries[0].UnknownExtensions, std::vector<std::string>{"Monitor=2"});

  for (const char* broken : {"a\rb", "a\nb"}) {
    EntryValues arguments = values, startIn = values;
    arguments.arguments = broken;
    startIn.startIn = broken;
    EXPECT_EQ(FirstExtensionFault(arguments), ExtensionFault::Arguments);
    EXPECT_EQ(FirstExtensionFault(startIn), ExtensionFault::StartIn);
    EXPECT_FALSE(catalogue.ReplaceEntry(1, arguments, ValidEntryValues, rows, display));
    EXPECT_FALSE(catalogue.InsertEntry(0, startIn, processes, display.keyStyle));
  }
  EXPECT_EQ(catalogue.Count(), 1);
}

// The generation tells work begun on an older catalogue (a status pass) that
// its entries may no longer line up.
TEST_F(CatalogueTest, ChangesThatMoveEntriesOrTheirProgramBumpTheGeneration) {
  const auto bumps = [this](const char* what, const std::function<void()>& change, bool expected) {
    const std::uint64_t before = catalogue.Generation();
    change();
    EXPECT_EQ(catalogue.Generation() != before, expected) << what;
  };
  bumps("insert", [this] { Add(3); }, true);
  EntryValues values = Values("e0");  // the first entry's values
  const auto stored = [&] { return catalogue.ReplaceEntry(1, values, ValidEntryValues, rows, display); };
  const auto replace = [&] { EXPECT_TRUE(stored()); };
  values.name = "renamed";
  bumps("name only", replace, false);
  values.mainKey = 'Q';
  values.Flag(&TProg::NotCopy) = true;
  values.window = 2;
  bumps("keys and options", replace, false);
  values.programPath = "D:\\other.exe";
  bumps("program path", replace, true);
  values.name = "";
  bumps("refused replace", [&] { EXPECT_FALSE(stored()); }, false);
  bumps("delete", [this] { catalogue.DeleteEntry(2, rows, display, false); }, true);
  bumps("clear", [this] { catalogue.ClearCatalogue(); }, true);
}

TEST_F(CatalogueTest, DeleteMovesTheSelection) {
  struct Case {
    int entries;
    int deleteRow;
    bool goAftDel;
    int selected;
  };
  const Case cases[] = {
      {1, 1, false, 0},  // the only entry
      {1, 1, true, 0},
      {3, 3, false, 2},  // the last row: the new last row
      {3, 2, false, 2},  // otherwise the same row, now the next entry
      {3, 2, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.entries << " entries, delete row " << c.deleteRow);
    catalogue = Catalogue();
    rows = MemoryRows();
    Add(c.entries);
    const std::string next = c.deleteRow < c.entries ? catalogue.entries[c.deleteRow].Name : "";
    catalogue.DeleteEntry(c.deleteRow, rows, display, c.goAftDel);
    EXPECT_EQ(rows.selected, c.selected);
    EXPECT_EQ(catalogue.Count(), c.entries - 1);
    EXPECT_EQ(rows.Count(), c.entries);
    if (!next.empty()) {
      EXPECT_EQ(catalogue.entries[c.deleteRow - 1].Name, next);
    }
  }
}

TEST_F(CatalogueTest, DeleteRenumbersTheRowsAfterIt) {
  display.AutoNumb = true;
  display.ShowKeys = true;
  Add(12);
  catalogue.DeleteEntry(9, rows, display, false);
  EXPECT_EQ(rows.rows, Rebuilt());
  EXPECT_EQ(rows.rows[9], "9. e9  <LCtrl + A>");
}

TEST_F(CatalogueTest, NumbersComeOffExactlyAroundDigitBoundaries) {
  Add(kMaxEntries);
  const auto plain = rows.rows;
  display.AutoNumb = true;
  Numbering(rows, display, true, 1);
  EXPECT_EQ(rows.rows[9], "9. e8");
  EXPECT_EQ(rows.rows[10], "10. e9");
  EXPECT_EQ(rows.rows[100], "100. e99");
  EXPECT_EQ(rows.rows[1000], "1000. e999");
  // Off and on again from rows on either side of each boundary.
  for (int first : {9, 10, 99, 100, 999, 1000}) {
    Numbering(rows, display, false, first);
    Numbering(rows, display, true, first);
    EXPECT_EQ(rows.rows, Rebuilt()) << "from row " << first;
  }
  Numbering(rows, display, false, 1);
  EXPECT_EQ(rows.rows, plain);
}

TEST_F(CatalogueTest, StatusMarksOfDifferentLengthsSwapBackCleanly) {
  display.AutoNumb = display.ShowStatus = display.ShowKeys = true;
  Add(2);
  const auto before = rows.rows;
  ApplyRunning(rows, catalogue.entries, display, 1, true);
  EXPECT_EQ(rows.rows[2], "2. e1 (on)  <LCtrl + A>");
  EXPECT_EQ(rows.rows[1], before[1]);
  ApplyRunning(rows, catalogue.entries, display, 1, true);  // unchanged: nothing happens
  ApplyRunning(rows, catalogue.entries, display, 1, false);
  EXPECT_EQ(rows.rows, before);
  EXPECT_EQ(rows.lockDepth, 0);
}

TEST_F(CatalogueTest, RowPartsDoNothingOnTheBareList) {
  display.AutoNumb = true;
  Numbering(rows, display, true, 1);
  StatusMarks(rows, catalogue.entries, display, true, 1);
  KeyMarks(rows, catalogue.entries, true, 1);
  EXPECT_EQ(rows.rows, std::vector<std::string>{"<new entry>"});
}

TEST_F(CatalogueTest, KeyPartOfALongKeyTextComesOffWhole) {
  for (auto& name : display.keyStyle.modifierNames) name = std::string(100, 'n');
  display.ShowKeys = true;
  Add(1);
  EntryValues values = Values("e0");
  values.modifiers = {kLeftCtrl, kRightCtrl, kLeftAlt, 0};
  ASSERT_TRUE(catalogue.ReplaceEntry(1, values, ValidEntryValues, rows, display));
  ASSERT_GT(catalogue.entries[0].KeyTextLen, 255u);
  KeyMarks(rows, catalogue.entries, false, 1);
  EXPECT_EQ(rows.rows[1], "e0");
}

}  // namespace
}  // namespace vantor
