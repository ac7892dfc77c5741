// The archive's extension section: values an entry has beyond its block,
// written after the last block where a reader that stops after N blocks never
// looks. One line per value, "k.Key=Value", k being the entry's position 1..N:
//
//   <last block's NotKeys line>
//   <empty line>
//   [EXTENSIONS]
//   1.Arguments=--new-window
//   3.Front=1
//   4.NameU8=1b2c3d4e:<the name in UTF-8>
//
// The texts are written in the file's code page. One that does not fit is
// written with '?' for each character that does not, and gets a twin line
// "k.<Field>U8=<hash>:<UTF-8 text>": the hash is the 32-bit FNV-1a of the
// field's bytes as written, so that a version that changes the field and
// keeps the twin as an unknown line leaves a twin that no longer matches.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/code_page.h"
#include "catalogue/prog.h"

namespace vantor {

inline constexpr std::string_view kExtensionsHeading = "[EXTENSIONS]";

// Appends CR LF, CR LF, the heading and the values of `entries` (each line
// after a CR LF), or nothing when no entry has a value or a kept line. Known
// keys come first, in a fixed order, then the entry's kept lines as read.
void AppendExtensionSection(std::string& text, const TProgArray& entries, const CodePage& codePage);

// Applies one line of the section to the entries read from the same file,
// which start at `entries[first]`: a known key sets its value, an unknown key
// is kept with its entry, and a line that names no entry of the file, or is
// not "k.Key=Value", is dropped.
// The texts are left as their bytes: DecodeEntryTexts makes them UTF-8.
void ApplyExtensionLine(std::string_view line, TProgArray& entries, std::size_t first);

// Turns the entry's texts, as read, from `codePage` into UTF-8, each from its
// twin where the twin's hash matches the text's bytes. Twins come out of the
// kept lines, stale ones too.
void DecodeEntryTexts(TProg& entry, const CodePage& codePage);

}  // namespace vantor
