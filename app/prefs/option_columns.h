// The preferences' three frames as columns of rows, for 96 DPI: the program
// options (a check box per option, then the transparency, priority and
// language rows and the button of when combinations act), the list options (a check box per option, then the
// add-position frame) and the add-position frame (a radio button per choice).
#pragma once

#include <cstddef>

#include "ui/main_layout.h"
#include "win/column_layout.h"

namespace vantor::option_columns {

constexpr int kCheckRow = 16;  // a check box's slot; the box itself is a pixel taller
constexpr int kCheckHeight = 17;
constexpr int kFrameTop = 15, kFrameBottom = 7;

// The add-position frame: the four choices, the last with the position's box.
constexpr std::size_t kAddChoices = 4;
constexpr layout::Column AddPositionColumn() { return layout::Column(16, 6).Repeat(kAddChoices, kCheckRow); }

// The rows after the program options' check boxes, counted from the first of them.
enum ProgramRow : std::size_t { kTransparencyRow, kPriorityRow, kLanguageRow, kCombinationRulesRow };

constexpr layout::Column ProgramOptionsColumn(std::size_t options) {
  return layout::Column(kFrameTop, kFrameBottom)
      .Repeat(options, kCheckRow)
      .Then({20, 2})   // transparency
      .Then({24})      // priority
      .Then({21})      // language
      .Then({23, 4});  // the button of when combinations act
}

// The add-position frame's row is the last, after the check boxes.
constexpr layout::Column ListOptionsColumn(std::size_t options) {
  return layout::Column(kFrameTop, kFrameBottom)
      .Repeat(options, kCheckRow)
      .Then({AddPositionColumn().Height(), 2});
}

constexpr main_layout::OptionFrames Frames(std::size_t programOptions, std::size_t listOptions) {
  const layout::Column list = ListOptionsColumn(listOptions);
  return {ProgramOptionsColumn(programOptions).Height(), list.Height(), list.RowTop(listOptions),
          AddPositionColumn().Height()};
}

}  // namespace vantor::option_columns
