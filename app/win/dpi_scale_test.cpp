#include "win/dpi_scale.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(DpiScale, ScalesAndRoundsToTheNearestPixel) {
  struct Case {
    int length96, dpi, expected;
  } const cases[] = {
      {649, 96, 649}, {553, 96, 553}, {0, 144, 0},     {649, 144, 974},  // 973.5 rounds up
      {553, 144, 830}, {17, 120, 21},  {15, 120, 19},  {649, 192, 1298},
      {-12, 144, -18}, {-12, 120, -15}, {-17, 144, -26},  // -25.5 rounds away from zero
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScaleToDpi(c.length96, c.dpi), c.expected) << c.length96 << " at " << c.dpi;
}

}  // namespace
}  // namespace vantor
