// The platform's upper-casing of file names as a table of its own, for builds
// without the platform: Basic Latin, Latin-1, Latin Extended-A, Greek,
// Cyrillic and full-width Latin, where it agrees with Windows'
// (upper_char_wintest.cpp checks it). Other characters map to themselves.
#pragma once

namespace vantor::utf8 {

char32_t UpperByTable(char32_t c);

}  // namespace vantor::utf8
