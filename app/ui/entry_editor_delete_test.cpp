// The entry editor's Delete: the question, the selection afterwards and the
// edits that go with the deleted entry.
#include "ui/entry_editor.h"

#include <gtest/gtest.h>

#include "ui/testing/entry_editor_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;
using T = EditorText;
using L = EditorList;
using C = EditorCheck;
using Ctl = EditorControl;

TEST(EntryEditorDelete, SelectionAfterwardsAndTheEditorFollows) {
  struct Case {
    int entries, row;
    bool goAftDel;
    int selected;
    const char* shown;
  };
  const Case cases[] = {
      {6, 3, false, 3, "e4"},  // the next entry takes the row
      {6, 6, false, 5, "e5"},  // the last: the new last row
      {6, 3, true, 0, ""},
      {1, 1, false, 0, ""},  // the only entry: row 0 whatever GoAftDel says
  };
  for (const Case& c : cases) {
    EditorHarness h;
    h.Seed(c.entries);
    h.Select(c.row);
    // Ticked after the editor was made: the delete reads the switch as it is now.
    h.settings.SetFlag(SettingId::GoAftDel, c.goAftDel);
    h.editor.DeleteSelectedEntry();
    const std::string what = std::to_string(c.entries) + "/" + std::to_string(c.row);
    EXPECT_EQ(h.catalogue.Count(), c.entries - 1) << what;
    EXPECT_EQ(h.rows.selected, c.selected) << what;
    EXPECT_EQ(h.fields.Text(T::NameBox), c.shown) << what;
    EXPECT_EQ(h.editor.NewEntryMode(), c.selected == 0) << what;
  }
}

TEST_F(EntryEditorTest, DeleteAsksWithTheNameBoxAsItIs) {
  settings.SetFlag(SettingId::MsgDelProg, true);
  Seed(2);
  Select(1);
  fields.SetText(T::NameBox, "");
  editor.DeleteSelectedEntry();
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<43><44>"});
  EXPECT_EQ(catalogue.Count(), 2);

  Select(0);  // nothing to delete on the new-entry row (F12, Ctrl+D)
  editor.DeleteSelectedEntry();
  EXPECT_EQ(boxes.texts.size(), 1u);
}

// Unsaved edits belong to the deleted entry; with SaveChange they must not
// land in the entry that moves up into its row.
TEST_F(EntryEditorTest, DeleteDropsTheDeletedEntrysEdits) {
  settings.SetFlag(SettingId::SaveChange, true);
  Seed(5);
  Select(3);
  Type(T::NameBox, "edited");
  editor.DeleteSelectedEntry();
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1", "e2", "e4", "e5"}));
  EXPECT_EQ(fields.Text(T::NameBox), "e4");
}

}  // namespace
}  // namespace vantor
