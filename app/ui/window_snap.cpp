#include "ui/window_snap.h"

#include <cstdlib>

namespace vantor {

namespace {

bool InReach(int edge, int at, int sizeSnap) {
  return std::llabs(static_cast<long long>(edge) - at) <= sizeSnap;
}

void SnapAxis(int low, int high, int sizeSnap, int& at) {
  if (InReach(low, at, sizeSnap)) at = low;
  if (InReach(high, at, sizeSnap)) at = high;
}

}  // namespace

void SnapToWorkArea(const ScreenRect& workArea, int sizeSnap, int w, int h, int& x, int& y) {
  SnapAxis(workArea.left, workArea.right - w, sizeSnap, x);
  SnapAxis(workArea.top, workArea.bottom - h, sizeSnap, y);
}

}  // namespace vantor
