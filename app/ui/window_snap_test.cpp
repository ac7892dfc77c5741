#include "ui/window_snap.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(SnapToWorkArea, EdgesWithinReachWin) {
  const ScreenRect work{0, 0, 1024, 740};
  struct Case {
    int sizeSnap, x, y;
    int snappedX, snappedY;
  };
  // A window 657 x 600: maxX = 367, maxY = 140.
  const Case cases[] = {
      {10, 8, 300, 0, 300},      {10, 360, 300, 367, 300}, {10, 10, 300, 0, 300},    {10, 11, 300, 11, 300},
      {10, 377, 300, 367, 300},  {10, 378, 300, 378, 300}, {10, -10, 300, 0, 300},   {10, 200, 5, 200, 0},
      {10, 200, 131, 200, 140},  {10, 200, 150, 200, 140}, {10, 200, 129, 200, 129}, {0, 1, 1, 1, 1},
      {0, 0, 140, 0, 140},       {0, 367, 0, 367, 0},      {-1, 0, 0, 0, 0},         {-5, 8, 8, 8, 8},
      {400, 100, 100, 367, 140},  // both edges in reach: the right and bottom ones win
  };
  for (const Case& c : cases) {
    int x = c.x, y = c.y;
    SnapToWorkArea(work, c.sizeSnap, 657, 600, x, y);
    EXPECT_EQ(x, c.snappedX) << c.sizeSnap << " at " << c.x << "," << c.y;
    EXPECT_EQ(y, c.snappedY) << c.sizeSnap << " at " << c.x << "," << c.y;
  }
}

TEST(SnapToWorkArea, WorkAreaAwayFromTheOrigin) {
  const ScreenRect work{100, 30, 1124, 770};  // a task bar on the left and at the top
  int x = 95, y = 640;
  SnapToWorkArea(work, 10, 657, 132, x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 638);
}

}  // namespace
}  // namespace vantor
