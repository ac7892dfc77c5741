// A column of rows inside a group frame, for 96 DPI: each row takes the
// height of its slot and begins where the one above ends (after its own gap),
// and the frame takes its height from its rows and margins. A row added to a
// column moves every row below it; nothing is placed by hand.
#pragma once

#include <cstddef>

#include "win/dpi_scale.h"

namespace vantor::layout {

struct Row {
  int height = 0;
  int gapBefore = 0;  // space above the row, after the one before it
};

class Column {
 public:
  static constexpr std::size_t kMaxRows = 32;

  // `top`: the first row's top inside the frame (below its caption);
  // `bottom`: the space below the last row.
  constexpr Column(int top, int bottom) : top_(top), bottom_(bottom) {}

  // The column with `row` added at its end.
  constexpr Column Then(Row row) const {
    Column more = *this;
    more.rows_[more.count_++] = row;  // past kMaxRows: not a constant expression
    return more;
  }
  // The column with `count` rows of `height` added, the first after `gapBefore`.
  constexpr Column Repeat(std::size_t count, int height, int gapBefore = 0) const {
    Column more = *this;
    for (std::size_t i = 0; i < count; ++i) more = more.Then({height, i == 0 ? gapBefore : 0});
    return more;
  }

  constexpr std::size_t Count() const { return count_; }
  // The top of row `index` inside the frame.
  constexpr int RowTop(std::size_t index) const {
    int y = top_;
    for (std::size_t i = 0; i < index; ++i) y += rows_[i].gapBefore + rows_[i].height;
    return y + rows_[index].gapBefore;
  }
  constexpr int RowHeight(std::size_t index) const { return rows_[index].height; }
  // The frame's height: its rows and both margins.
  constexpr int Height() const { return count_ ? RowTop(count_ - 1) + rows_[count_ - 1].height + bottom_ : top_ + bottom_; }
  // True when the frame fits a room of `height`.
  constexpr bool FitsIn(int height) const { return Height() <= height; }

  // A control of row `index`: `x` and `width` across, `dy` below the row's
  // top and `height` tall.
  constexpr PixelBox Place(std::size_t index, int x, int width, int height, int dy = 0) const {
    return {x, RowTop(index) + dy, width, height};
  }
  // Row `index` itself, `x` and `width` across: a frame that is a row.
  constexpr PixelBox RowBox(std::size_t index, int x, int width) const {
    return Place(index, x, width, RowHeight(index));
  }

 private:
  int top_ = 0, bottom_ = 0;
  Row rows_[kMaxRows]{};
  std::size_t count_ = 0;
};

}  // namespace vantor::layout
