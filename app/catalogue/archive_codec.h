// The text of the catalogue archive: a fixed header, an empty line, the entry
// count and one block of 21 lines per entry, CR LF between lines and nothing
// after the last one.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/prog.h"

namespace vantor {

inline constexpr std::string_view kArchiveHeader = "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!";

std::string EncodeArchive(const TProgArray& entries);

// Appends the archive's entries to `entries`, with their key fields built.
// False when the text is damaged; the entries read before the damage, and the
// damaged block's partial entry, are appended all the same.
bool DecodeArchive(std::string_view text, TProgArray& entries, const KeyTextStyle& style);

}  // namespace vantor
