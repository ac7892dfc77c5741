// Where the main window's six frames lie, for 96 DPI. The catalogue frame
// (holding the list's and the editor's) fills the left column; the program
// options frame and the list options frame below it fill the right one, each
// as tall as the preferences' rows make it, and the add-position frame is the
// list options frame's last row.
#pragma once

#include "win/column_layout.h"
#include "win/dpi_scale.h"

namespace vantor::main_layout {

constexpr PixelSize kClient{649, 580};
constexpr int kMargin = 8;  // around the frames, inside the client area
constexpr int kInset = 8;   // a frame's rows from its left and right edges

// The preferences' frames as their rows make them.
struct OptionFrames {
  int programOptionsHeight = 0;
  int listOptionsHeight = 0;
  int addPositionTop = 0;  // inside the list options frame
  int addPositionHeight = 0;
};

struct FramePlaces {
  PixelBox catalogue, list, editor, programOptions, listOptions, addPosition;
};

constexpr int kRightX = 448, kRightWidth = 193;

// The right column: the two option frames, one over the other.
constexpr layout::Column RightColumn(const OptionFrames& frames) {
  return layout::Column(kMargin, kMargin).Then({frames.programOptionsHeight}).Then({frames.listOptionsHeight, 2});
}

// True when the option frames fit the window's right column.
constexpr bool Fits(const OptionFrames& frames) { return RightColumn(frames).FitsIn(kClient.height); }

constexpr FramePlaces PlaceFrames(const OptionFrames& frames) {
  const layout::Column right = RightColumn(frames);
  const int bottom = kClient.height - kMargin;
  const PixelBox listOptions = right.RowBox(1, kRightX, kRightWidth);
  return {
      // The catalogue frame, and the list's frame inside it down to its margin.
      {kMargin, kMargin, 433, bottom - kMargin},
      {16, 24, 225, bottom - kMargin - 24},
      {248, 24, 185, 449},
      right.RowBox(0, kRightX, kRightWidth),
      listOptions,
      {listOptions.x + kInset, listOptions.y + frames.addPositionTop, kRightWidth - 2 * kInset,
       frames.addPositionHeight},
  };
}

}  // namespace vantor::main_layout
