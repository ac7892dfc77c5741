#include "catalogue/list_commands.h"

#include <gtest/gtest.h>

#include "catalogue/archive_codec.h"
#include "catalogue/testing/memory_archive.h"
#include "ui/testing/editor_harness.h"

namespace vantor {
namespace {

using namespace vantor::testing;

class ListCommandsTest : public ::testing::Test, public EditorHarness, public ListCommandHost {
 protected:
  void CatalogueReplaced() override {
    log.push_back("editor");
    editor.CatalogueReplaced();
  }
  void ShowDataDamagedError() override { log.push_back("damaged"); }
  int ReportLineLimit() const override { return lineLimit; }

  void Run(ListCommand command) { RunListCommand(context, static_cast<int>(command)); }

  MemoryArchive archive;
  int lineLimit = 100;
  ListCommandContext context{catalogue, rows,       display, view,      boxes,
                             texts,     workingSet, archive, processes, *this};
};

TEST_F(ListCommandsTest, EachQuestionAnsweredNoChangesNothing) {
  const std::pair<ListCommand, const char*> commands[] = {
      {ListCommand::FindNames, "FindNames"}, {ListCommand::FindPaths, "FindPaths"},
      {ListCommand::FindKeys, "FindKeys"},   {ListCommand::Load, "LoadList"},
      {ListCommand::Save, "SaveList"},       {ListCommand::Clear, "ClearList"},
  };
  const char* questions[] = {"<4>", "<7>", "<10>", "<19>", "<21>", "<23>"};
  Seed(3);
  catalogue.MarkChanged();
  archive.bytes = "untouched";
  for (const auto& [command, question] : commands) settings.SetSwitch(question, true);
  for (const auto& [command, question] : commands) {
    boxes.texts.clear();
    const int trims = workingSet.trims;
    Run(command);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{questions[static_cast<int>(command)]});
    EXPECT_EQ(workingSet.trims, trims + 1);  // after the question, whatever the answer
  }
  EXPECT_EQ(catalogue.Count(), 3);
  EXPECT_TRUE(catalogue.ListChanged());
  EXPECT_EQ(archive.bytes, "untouched");
  EXPECT_EQ(rows.Count(), 4);
}

TEST_F(ListCommandsTest, LoadReplacesDecoratesAndBringsTheEditorInLine) {
  display.AutoNumb = display.ShowStatus = display.ShowKeys = true;
  Seed(2);
  const std::string saved = EncodeArchive(catalogue.entries);
  Seed(3);  // five entries in memory, two in the archive
  archive.bytes = saved;
  settings.SetFlag(SettingId::MsgAftLoad, true);
  settings.SetFlag(SettingId::SaveChange, true);
  rows.rows[0] = "old row 0 text";
  Select(4);
  Type(EditorText::NameBox, "unsaved edit");

  Run(ListCommand::Load);
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1", "e2"}));
  EXPECT_EQ(rows.rows, (std::vector<std::string>{"g3", "1. e1 - <LCtrl+A>", "2. e2 - <LCtrl+B>"}));
  EXPECT_EQ(rows.selected, 0);
  EXPECT_EQ(rows.lockDepth, 0);
  EXPECT_TRUE(editor.NewEntryMode());
  EXPECT_EQ(fields.Text(EditorText::NameBox), "");
  EXPECT_TRUE(catalogue.ListChanged());
  EXPECT_EQ(log, (std::vector<std::string>{"editor", "notice"}));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<20>"});
}

// The archive is read into a new catalogue: damage keeps every entry in
// memory, saved or not, and the program goes on.
TEST_F(ListCommandsTest, DamagedArchiveAtLoadKeepsTheEntries) {
  display.AutoNumb = true;
  Seed(3);
  catalogue.MarkChanged();
  settings.SetFlag(SettingId::MsgAftLoad, true);
  Select(2);
  const std::vector<std::string> rowsBefore = rows.rows;
  const std::string header = "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!\r\n\r\n";
  for (const std::string& damage :
       {std::string("missing"), header + "1001", header + "1\r\n\r\n\r\nC:\\\r\nx.exe"}) {
    archive.exists = damage != "missing";
    archive.bytes = damage;
    log.clear();
    Run(ListCommand::Load);
    EXPECT_EQ(Names(), (std::vector<std::string>{"e1", "e2", "e3"}));
    EXPECT_EQ(rows.rows, rowsBefore);
    EXPECT_EQ(rows.selected, 2);
    EXPECT_EQ(rows.lockDepth, 0);
    EXPECT_EQ(fields.Text(EditorText::NameBox), "e2");
    EXPECT_EQ(log, std::vector<std::string>{"damaged"});
  }
}

TEST_F(ListCommandsTest, SaveWritesTheArchiveAndClearsListChanged) {
  Seed(2);
  catalogue.MarkChanged();
  settings.SetFlag(SettingId::MsgAftSave, true);
  Run(ListCommand::Save);
  EXPECT_EQ(archive.bytes, EncodeArchive(catalogue.entries));
  EXPECT_FALSE(catalogue.ListChanged());
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<22>"});

  // A failed write keeps ListChanged, so that the exit saves again, and
  // announces no save.
  catalogue.MarkChanged();
  archive.writable = false;
  Run(ListCommand::Save);
  EXPECT_TRUE(catalogue.ListChanged());
  EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST_F(ListCommandsTest, ClearLeavesTheNewEntryRowAndMakesRoomToAdd) {
  Seed(kMaxEntries);
  Select(0);
  ASSERT_FALSE(fields.Enabled(EditorControl::AddButton));
  settings.SetFlag(SettingId::MsgAftClear, true);
  Run(ListCommand::Clear);
  EXPECT_EQ(catalogue.Count(), 0);
  EXPECT_EQ(rows.rows, std::vector<std::string>{"g3"});
  EXPECT_EQ(rows.selected, 0);
  EXPECT_TRUE(catalogue.ListChanged());
  EXPECT_TRUE(fields.Enabled(EditorControl::AddButton));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<24>"});
}

TEST_F(ListCommandsTest, SearchesShowTheirReportFromTheSelectedEntryWhenAsked) {
  Seed(4);
  catalogue.entries[2].Name = "e1";
  Select(2);
  Run(ListCommand::FindNames);
  EXPECT_EQ(boxes.texts.back(), "<5>\r1<13>e1\r<17>2\r<18>13\r");
  EXPECT_EQ(boxes.kinds.back(), BoxKind::Notice);

  settings.SetFlag(SettingId::FindCurPos, true);
  settings.SetText(SettingId::SymFind2, "; ");
  Run(ListCommand::FindNames);
  EXPECT_EQ(boxes.texts.back(), "<6>");
  Select(0);  // the new-entry row: from the first entry
  Run(ListCommand::FindNames);
  EXPECT_EQ(boxes.texts.back(), "<5>\r1<13>e1\r<17>2\r<18>1; 3\r");

  catalogue.entries[3].Name = "e2";  // e1 e2 e1 e2: two groups
  lineLimit = 5;                     // the host's screen holds the heading, one group and the dots
  Run(ListCommand::FindNames);
  EXPECT_EQ(boxes.texts.back(), "<5>\r1<13>e1\r<17>2\r<18>1; 3\r...");
  Run(ListCommand::FindPaths);  // every path differs
  EXPECT_EQ(boxes.texts.back(), "<9>");
  for (TProg& entry : catalogue.entries) entry.KeyText.clear();
  Run(ListCommand::FindKeys);
  EXPECT_EQ(boxes.texts.back(), "<11>\r1<14>e1e2e1e2\r<16><37>\r<17>4\r<18>1; 2; 3; 4\r");
}

// The search takes in the selected entry itself, not only those below it.
TEST_F(ListCommandsTest, FindCurPosTakesTheSelectedEntryIn) {
  Seed(3);
  catalogue.entries[2].Name = "e2";
  settings.SetFlag(SettingId::FindCurPos, true);
  settings.SetText(SettingId::SymFind2, "; ");
  Select(2);
  Run(ListCommand::FindNames);
  EXPECT_EQ(boxes.texts.back(), "<5>\r1<13>e2\r<17>2\r<18>2; 3\r");
}

}  // namespace
}  // namespace vantor
