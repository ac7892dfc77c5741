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

TEST(DpiScale, BoxesInsideTheScaledClientAreaAndTheOuterSize) {
  // Each edge is rounded on its own: a box that ends at the client's edge at
  // 96 DPI may end a pixel beyond it when scaled.
  EXPECT_TRUE(InsideScaled({10, 118, 300, 32}, {320, 150}, 144));
  EXPECT_FALSE(InsideScaled({1, 0, 1, 10}, {2, 10}, 144));  // 2 + 2 > 3
  EXPECT_FALSE(InsideScaled({150, 118, 75, 23}, {320, 140}, 144));
  EXPECT_FALSE(InsideScaled({-1, 0, 5, 5}, {320, 150}, 96));
  EXPECT_EQ(OuterSize({649, 553}, 144, {16, 39}), (PixelSize{990, 869}));
  EXPECT_EQ(OuterSize({320, 150}, 96, {8, 31}), (PixelSize{328, 181}));
}

}  // namespace
}  // namespace vantor
