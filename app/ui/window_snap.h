// Edge snapping: a window being moved sticks to an edge of the work area it
// comes within the snapping distance of.
#pragma once

namespace vantor {

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Changes the proposed top-left corner (x, y) of a window of size w x h. When
// both edges of one axis are in reach the right or bottom edge wins; a
// negative distance never snaps, 0 only an exact hit.
void SnapToWorkArea(const ScreenRect& workArea, int sizeSnap, int w, int h, int& x, int& y);

}  // namespace vantor
