#include "ui/add_position.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(InsertRow, FourPositionsAndTheTypedRange) {
  struct Case {
    AddPosition position;
    int entries;
    const char* typed;
    int row;  // 0: refused
  };
  const Case cases[] = {
      {AddPosition::Middle, 0, "", 1},        {AddPosition::Middle, 3, "", 3},
      {AddPosition::Middle, 4, "", 3},        {AddPosition::Middle, 999, "", 501},
      {AddPosition::Top, 0, "", 1},           {AddPosition::Top, 7, "", 1},
      {AddPosition::End, 0, "", 1},           {AddPosition::End, 7, "", 8},
      {AddPosition::AtPosition, 5, "999", 6}, {AddPosition::AtPosition, 5, "3", 3},
      {AddPosition::AtPosition, 5, "1", 1},   {AddPosition::AtPosition, 0, "1000", 1},
      {AddPosition::AtPosition, 5, "0", 0},   {AddPosition::AtPosition, 5, "1001", 0},
      {AddPosition::AtPosition, 5, "", 0},    {AddPosition::AtPosition, 5, "-3", 0},
      {AddPosition::AtPosition, 5, "4x", 4},  {AddPosition::AtPosition, 5, "99999999999999999999", 0},
  };
  for (const Case& c : cases) {
    const std::optional<int> row = InsertRow(c.position, c.entries + 1, c.typed);
    EXPECT_EQ(row.value_or(0), c.row)
        << int(c.position) << " with " << c.entries << " entries, typed '" << c.typed << "'";
  }
}

}  // namespace
}  // namespace vantor
