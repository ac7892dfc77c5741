// The archive's extension section: values an entry has beyond its block,
// written after the last block where a reader that stops after N blocks never
// looks. One line per value, "k.Key=Value", k being the entry's position 1..N:
//
//   <last block's NotKeys line>
//   <empty line>
//   [EXTENSIONS]
//   1.Arguments=--new-window
//   3.Front=1
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "catalogue/prog.h"

namespace vantor {

inline constexpr std::string_view kExtensionsHeading = "[EXTENSIONS]";

// Appends CR LF, CR LF, the heading and the values of `entries` (each line
// after a CR LF), or nothing when no entry has a value or a kept line. Known
// keys come first, in a fixed order, then the entry's kept lines as read.
void AppendExtensionSection(std::string& text, const TProgArray& entries);

// Applies one line of the section to the entries read from the same file,
// which start at `entries[first]`: a known key sets its value, an unknown key
// is kept with its entry, and a line that names no entry of the file, or is
// not "k.Key=Value", is dropped.
void ApplyExtensionLine(std::string_view line, TProgArray& entries, std::size_t first);

}  // namespace vantor
