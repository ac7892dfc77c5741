// Where the launch options dialog's controls lie, for 96 DPI: the dialog
// scales its client area and every control by its window's DPI.
#pragma once

#include <cstddef>

#include "catalogue/catalogue.h"
#include "win/dpi_scale.h"

namespace vantor::launch_layout {

// Each check box after Front adds a row.
constexpr int kCheckRow = 20;
constexpr int kMoreRows = static_cast<int>(kLaunchFlagCount) - 1;

// The "run as" row, below the check boxes.
constexpr int kRunAsRow = 28;
// The programs in front: two lists with their labels and Pick buttons, and
// the hint, between the "run as" row and the buttons.
constexpr int kScopeHeight = 108;

constexpr PixelSize kClient{320, 150 + kCheckRow * kMoreRows + kRunAsRow + kScopeHeight};

constexpr PixelBox kArgumentsLabel{10, 10, 300, 15};
constexpr PixelBox kArguments{10, 26, 300, 19};
constexpr PixelBox kStartInLabel{10, 52, 300, 15};
constexpr PixelBox kStartIn{10, 68, 300, 19};
// The check box of LaunchFlag(row): Front, then one row below the other.
constexpr PixelBox Check(std::size_t row) { return {10, 95 + kCheckRow * static_cast<int>(row), 300, 17}; }
constexpr int kRunAsY = 116 + kCheckRow * kMoreRows;
constexpr PixelBox kRunAsLabel{10, kRunAsY + 3, 95, 15};
constexpr PixelBox kRunAs{105, kRunAsY, 205, 0};  // a drop-down list: the closed box takes the font's height
constexpr int kScopeY = 118 + kCheckRow * kMoreRows + kRunAsRow;
constexpr PixelBox kOnlyInLabel{10, kScopeY, 300, 15};
constexpr PixelBox kOnlyIn{10, kScopeY + 16, 230, 19};
constexpr PixelBox kOnlyInPick{245, kScopeY + 15, 65, 21};
constexpr PixelBox kNotInLabel{10, kScopeY + 42, 300, 15};
constexpr PixelBox kNotIn{10, kScopeY + 58, 230, 19};
constexpr PixelBox kNotInPick{245, kScopeY + 57, 65, 21};
constexpr PixelBox kScopeHint{10, kScopeY + 84, 300, 15};
constexpr int kButtonsY = kScopeY + kScopeHeight;
constexpr PixelBox kOk{150, kButtonsY, 75, 23};
constexpr PixelBox kCancel{235, kButtonsY, 75, 23};

}  // namespace vantor::launch_layout
