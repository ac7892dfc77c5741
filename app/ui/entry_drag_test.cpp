#include "ui/entry_drag.h"

#include <gtest/gtest.h>

#include "ui/testing/editor_harness.h"

namespace vantor {
namespace {

using namespace vantor::testing;

class EntryDragTest : public ::testing::Test, public EditorHarness {
 protected:
  EntryDragTest() {
    display.AutoNumb = display.ShowStatus = display.ShowKeys = true;
    Seed(6);
    catalogue.entries[1].Running = 1;  // e2 shows the running mark in its row
    rows.rows[2] = ComposeRowText(catalogue.entries[1], 2, display);
  }
  std::vector<std::string> Rebuilt() const {
    std::vector<std::string> texts{rows.rows[0]};
    for (int i = 0; i < catalogue.Count(); ++i)
      texts.push_back(ComposeRowText(catalogue.entries[i], i + 1, display));
    return texts;
  }
  DropContext context{catalogue, rows, display, view, boxes, texts, workingSet};
};

TEST_F(EntryDragTest, MoveDownAndUpRenumbersAndKeepsEachRowsParts) {
  MoveEntry(catalogue, rows, display, 2, 5, false);
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1", "e3", "e4", "e5", "e2", "e6"}));
  EXPECT_EQ(rows.rows[5], "5. e2 (on) <LCtrl+B>");
  EXPECT_EQ(rows.rows, Rebuilt());
  EXPECT_EQ(rows.selected, 5);
  EXPECT_TRUE(catalogue.ListChanged());
  EXPECT_EQ(rows.lockDepth, 0);

  MoveEntry(catalogue, rows, display, 5, 2, false);
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1", "e2", "e3", "e4", "e5", "e6"}));
  EXPECT_EQ(rows.rows, Rebuilt());
  EXPECT_EQ(rows.selected, 2);
}

TEST_F(EntryDragTest, CopyGrowsTheCatalogueAndKeepsTheSource) {
  const std::uint64_t generation = catalogue.Generation();
  MoveEntry(catalogue, rows, display, 2, 5, true);
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1", "e2", "e3", "e4", "e2", "e5", "e6"}));
  EXPECT_EQ(rows.rows, Rebuilt());
  MoveEntry(catalogue, rows, display, 6, 1, true);
  EXPECT_EQ(Names(), (std::vector<std::string>{"e5", "e1", "e2", "e3", "e4", "e2", "e5", "e6"}));
  EXPECT_EQ(rows.rows, Rebuilt());
  EXPECT_EQ(rows.rows[1], "1. e5 - <LCtrl+E>");
  EXPECT_NE(catalogue.Generation(), generation);  // status checks begun before are stale
}

// The row text moves as it stands: a row shows what it showed before.
TEST_F(EntryDragTest, TheRowTextTravelsUnchanged) {
  display.AutoNumb = false;
  rows.rows[3] = "hand-made text";
  MoveEntry(catalogue, rows, display, 3, 6, false);
  EXPECT_EQ(rows.rows[6], "hand-made text");
}

TEST_F(EntryDragTest, DropAsksFirstWhenTheSwitchIsSet) {
  settings.SetFlag(SettingId::MsgDragDrop, true);
  EXPECT_FALSE(DropEntry(context, {2, 4}, false));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<0>e2<1>2<2>4<3>"});
  EXPECT_EQ(workingSet.trims, 1);
  EXPECT_EQ(catalogue.entries[1].Name, "e2");
  EXPECT_FALSE(catalogue.ListChanged());

  boxes.answers = {kAnswerYes};
  EXPECT_TRUE(DropEntry(context, {2, 4}, false));
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1", "e3", "e4", "e2", "e5", "e6"}));
}

TEST_F(EntryDragTest, NoCopyIntoAFullCatalogue) {
  Seed(kMaxEntries - 6);
  EXPECT_FALSE(DropEntry(context, {2, 4}, true));
  EXPECT_EQ(catalogue.Count(), kMaxEntries);
  EXPECT_TRUE(DropEntry(context, {2, 4}, false));  // a move is still fine
  EXPECT_EQ(catalogue.Count(), kMaxEntries);
}

TEST(EntryDrag, PressArmTrackRelease) {
  constexpr std::uint32_t kOutside = 0x10003;  // item 3, but outside the client area
  EntryDrag drag;
  EXPECT_TRUE(drag.ButtonDown(2));
  EXPECT_FALSE(drag.ButtonDown(0));
  EXPECT_FALSE(drag.ButtonDown(kOutside));

  const int rowCount = 7;                                              // six entries
  EXPECT_EQ(drag.MouseMove(2, 2, rowCount), DragCursor::Unchanged);    // arms with the selected row
  EXPECT_EQ(drag.MouseMove(2, 2, rowCount), DragCursor::DropRefused);  // the source itself
  EXPECT_EQ(drag.MouseMove(2, 0, rowCount), DragCursor::DropRefused);
  EXPECT_EQ(drag.MouseMove(2, 7, rowCount), DragCursor::DropRefused);  // past the last row
  EXPECT_EQ(drag.MouseMove(2, kOutside, rowCount), DragCursor::DropRefused);
  EXPECT_EQ(drag.MouseMove(2, 5, rowCount), DragCursor::DropAllowed);
  const std::optional<DragDrop> drop = drag.ButtonUp(rowCount);
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->source, 2);
  EXPECT_EQ(drop->target, 5);
  EXPECT_TRUE(drag.Idle());

  for (std::uint32_t releasedOver : {0u, 2u, 7u, kOutside}) {
    drag.MouseMove(2, 2, rowCount);
    drag.MouseMove(2, releasedOver, rowCount);
    EXPECT_FALSE(drag.ButtonUp(rowCount)) << releasedOver;
    EXPECT_TRUE(drag.Idle());
  }

  // Armed on the new-entry row: never tracks, never drops.
  EXPECT_EQ(drag.MouseMove(0, 0, rowCount), DragCursor::Unchanged);
  EXPECT_EQ(drag.MouseMove(0, 4, rowCount), DragCursor::Unchanged);
  EXPECT_FALSE(drag.ButtonUp(rowCount));
  EXPECT_TRUE(drag.Idle());
}

}  // namespace
}  // namespace vantor
