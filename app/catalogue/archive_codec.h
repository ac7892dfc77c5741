// The text of the catalogue archive: a fixed header, an empty line, the entry
// count and one block of 21 lines per entry, CR LF between lines and nothing
// after the last one. Values of an entry beyond its block follow in an
// extension section (archive_extensions.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/code_page.h"
#include "catalogue/prog.h"

namespace vantor {

inline constexpr std::string_view kArchiveHeader = "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!";

// Texts are written in `codePage`. One that does not fit is written with '?'
// for each character that does not, and its UTF-8 goes to a twin line of the
// extension section (archive_extensions.h).
std::string EncodeArchive(const TProgArray& entries, const CodePage& codePage = SystemCodePage());

// A flag line's value: 1 when the low 8 bits of its number (an optional sign
// and the leading digits; no digits read 0) are not all zero.
std::uint8_t ArchiveFlag(std::string_view text);

// Appends the archive's entries to `entries`, with their key fields built.
// False when the text is damaged; the entries read before the damage, and the
// damaged block's partial entry, are appended all the same.
// Texts are read from `codePage` into UTF-8, or from their twins.
bool DecodeArchive(std::string_view text, TProgArray& entries, const KeyTextStyle& style,
                   const CodePage& codePage = SystemCodePage());

// The rule of versions that know no extension section: the header, the count
// and N blocks, and nothing after them; the texts are left as their bytes.
// DecodeArchive reads this, then the section.
bool DecodeEntryBlocks(std::string_view text, TProgArray& entries, const KeyTextStyle& style);

}  // namespace vantor
