#include "win/column_layout.h"

#include <gtest/gtest.h>

namespace vantor::layout {
namespace {

TEST(ColumnLayout, RowsStackWithTheirGapsAndTheFrameTakesTheirHeight) {
  constexpr Column column = Column(15, 7).Repeat(3, 16).Then({20, 2}).Then({24});
  static_assert(column.Count() == 5);
  const int tops[] = {15, 31, 47, 65, 85};
  for (std::size_t i = 0; i < column.Count(); ++i) EXPECT_EQ(column.RowTop(i), tops[i]) << "row " << i;
  EXPECT_EQ(column.Height(), 85 + 24 + 7);
  EXPECT_TRUE(column.FitsIn(116));
  EXPECT_FALSE(column.FitsIn(115));
  // A row put in the middle moves every row below it and the frame's bottom.
  constexpr Column more = Column(15, 7).Repeat(4, 16).Then({20, 2}).Then({24});
  EXPECT_EQ(more.RowTop(4), 81);
  EXPECT_EQ(more.Height(), column.Height() + 16);
}

TEST(ColumnLayout, EmptyColumnsAndGapsOnARepeat) {
  EXPECT_EQ(Column(15, 7).Height(), 22);
  constexpr Column gapped = Column(0, 0).Repeat(2, 10, 5);
  EXPECT_EQ(gapped.RowTop(0), 5);
  EXPECT_EQ(gapped.RowTop(1), 15);  // the gap comes once, before the first
  EXPECT_EQ(gapped.Height(), 25);
}

TEST(ColumnLayout, PlacesAControlInItsRow) {
  constexpr Column column = Column(15, 7).Repeat(2, 16).Then({24});
  const PixelBox own = column.Place(2, 80, 105, 24);
  EXPECT_EQ(own.x, 80);
  EXPECT_EQ(own.y, 47);
  EXPECT_EQ(own.width, 105);
  EXPECT_EQ(own.height, 24);
  const PixelBox label = column.Place(2, 8, 70, 15, 3);  // lower and shorter than the row
  EXPECT_EQ(label.y, 50);
  EXPECT_EQ(label.height, 15);
  const PixelBox row = column.RowBox(1, 0, 50);
  EXPECT_EQ(row.y, 31);
  EXPECT_EQ(row.height, 16);
}

}  // namespace
}  // namespace vantor::layout
