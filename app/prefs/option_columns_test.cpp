#include "prefs/option_columns.h"

#include <gtest/gtest.h>

namespace vantor::option_columns {
namespace {

// Today's window: 14 program options and 7 list options fill the right
// column to its margin.
constexpr std::size_t kProgramOptions = 14, kListOptions = 7;

void ExpectBox(const PixelBox& box, const PixelBox& expected, const char* what) {
  EXPECT_EQ(box.x, expected.x) << what;
  EXPECT_EQ(box.y, expected.y) << what;
  EXPECT_EQ(box.width, expected.width) << what;
  EXPECT_EQ(box.height, expected.height) << what;
}

TEST(OptionColumns, TodaysRowsGiveTheWindowItsFrames) {
  const main_layout::OptionFrames frames = Frames(kProgramOptions, kListOptions);
  ASSERT_TRUE(main_layout::Fits(frames));
  const main_layout::FramePlaces at = main_layout::PlaceFrames(frames);
  ExpectBox(at.catalogue, {8, 8, 433, 564}, "catalogue");
  ExpectBox(at.list, {16, 24, 225, 540}, "list");
  ExpectBox(at.editor, {248, 24, 185, 449}, "editor");
  ExpectBox(at.programOptions, {448, 8, 193, 340}, "program options");
  ExpectBox(at.listOptions, {448, 350, 193, 222}, "list options");
  ExpectBox(at.addPosition, {456, 479, 177, 86}, "add position");

  const layout::Column program = ProgramOptionsColumn(kProgramOptions);
  EXPECT_EQ(program.RowTop(kProgramOptions + kTransparencyRow), 241);
  EXPECT_EQ(program.RowTop(kProgramOptions + kPriorityRow), 261);
  EXPECT_EQ(program.RowTop(kProgramOptions + kLanguageRow), 285);
  EXPECT_EQ(program.RowTop(kProgramOptions + kCombinationRulesRow), 310);
  EXPECT_EQ(AddPositionColumn().RowTop(3), 64);
}

TEST(OptionColumns, ANewRowInAFullColumnDoesNotFit) {
  // The right column is full: one more option in either frame runs past the
  // window's margin, one fewer leaves room.
  EXPECT_FALSE(main_layout::Fits(Frames(kProgramOptions + 1, kListOptions)));
  EXPECT_FALSE(main_layout::Fits(Frames(kProgramOptions, kListOptions + 1)));
  EXPECT_TRUE(main_layout::Fits(Frames(kProgramOptions - 1, kListOptions)));
  EXPECT_TRUE(main_layout::Fits(Frames(kProgramOptions, kListOptions - 1)));
}

}  // namespace
}  // namespace vantor::option_columns
