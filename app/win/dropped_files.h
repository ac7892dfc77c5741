// The names of the files dropped on a window.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace vantor::win {

// The files of a drop in UTF-8, in the order the shell gives them; the drop
// is finished (its memory freed) afterwards.
std::vector<std::string> DroppedFiles(HDROP drop);

}  // namespace vantor::win
