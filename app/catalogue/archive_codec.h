// The text of the catalogue archive: a fixed header, an empty line, the entry
// count and one block of 21 lines per entry, CR LF between lines and nothing
// after the last one. Values of an entry beyond its block follow in an
// extension section (archive_extensions.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/prog.h"

namespace vantor {

inline constexpr std::string_view kArchiveHeader = "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!";

std::string EncodeArchive(const TProgArray& entries);

// A flag line's value: 1 when the low 8 bits of its number (an optional sign
// and the leading digits; no digits read 0) are not all zero.
std::uint8_t ArchiveFlag(std::string_view text);

// Appends the archive's entries to `entries`, with their key fields built.
// False when the text is damaged; the entries read before the damage, and the
// damaged block's partial entry, are appended all the same.
bool DecodeArchive(std::string_view text, TProgArray& entries, const KeyTextStyle& style);

// The rule of versions that know no extension section: the header, the count
// and N blocks, and nothing after them. DecodeArchive reads this, then the section.
bool DecodeEntryBlocks(std::string_view text, TProgArray& entries, const KeyTextStyle& style);

}  // namespace vantor
