// The duplicate searches: entries that share a name, a program path or a key
// combination, and the report that shows them.
#pragma once

#include <string>
#include <vector>

#include "catalogue/prog.h"
#include "i18n/composed_messages.h"
#include "i18n/language_texts.h"

namespace vantor {

// The text an entry is compared by: its Name, its Path followed by its
// FileName, or its KeyText. Texts compare exactly, letter case included.
std::string DuplicateKey(const TProg& entry, DuplicateSearch search);

// The groups of entries that share their key, looking only at the entries
// from `firstIndex` on. A group starts at the first entry of its key and
// lists the later ones in catalogue order; groups come in the order of their
// first entries. One pass over the entries, however many groups there are.
// The keys search lists an entry only when some other entry of its keys can
// act in the same program in front (ScopesCanBothHold).
std::vector<DuplicateGroup> FindDuplicateGroups(const TProgArray& entries, DuplicateSearch search,
                                                int firstIndex);

// The whole report of one search (nothing-found text, or heading and groups).
std::string FindDuplicates(const TProgArray& entries, DuplicateSearch search, int firstIndex,
                           const LanguageTexts& texts, const DuplicateSymbols& symbols);

// A report is one message box text; a long one would push the box's button
// off the screen. This keeps the heading and the groups that fit in
// `maxLines` screen lines, at least the first group, and ends with a line
// "..." when groups were left out. A line longer than `charsPerLine` counts
// as the lines it wraps into (0: no wrapping is counted).
std::string CutReportToLines(const std::string& report, DuplicateSearch search, int maxLines,
                             int charsPerLine = 0);

// The lines of a report that fit a work area `height` pixels high, with
// `lineHeight` pixels a line and room kept for the box's caption, margins and
// button.
int ReportLinesForHeight(int height, int lineHeight);

}  // namespace vantor
