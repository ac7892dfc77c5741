#include "catalogue/duplicates.h"

#include <string_view>
#include <unordered_map>

#include "catalogue/program_scope.h"

namespace vantor {

namespace {

// Lines of one group in the report: names search "number, name / count /
// positions"; the other two have the names line as well.
int LinesPerGroup(DuplicateSearch search) { return search == DuplicateSearch::Names ? 3 : 4; }

int ScreenLines(std::string_view line, int charsPerLine) {
  if (charsPerLine <= 0 || line.size() <= static_cast<std::size_t>(charsPerLine)) return 1;
  return static_cast<int>((line.size() + charsPerLine - 1) / charsPerLine);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(kCR, start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Entries on the same keys clash only where both can act: a member is kept
// when some other member's scope can hold together with its own.
std::vector<int> ClashingMembers(const TProgArray& entries, const std::vector<int>& members) {
  std::vector<int> kept;
  for (const int member : members)
    for (const int other : members)
      if (other != member &&
          ScopesCanBothHold(ProgramScope::Of(entries[member]), ProgramScope::Of(entries[other]))) {
        kept.push_back(member);
        break;
      }
  return kept;
}

}  // namespace

std::string DuplicateKey(const TProg& entry, DuplicateSearch search) {
  switch (search) {
    case DuplicateSearch::Names: return entry.Name;
    case DuplicateSearch::Paths: return entry.Path + entry.FileName;
    case DuplicateSearch::Keys: return entry.KeyText;
  }
  return entry.Name;
}

std::vector<DuplicateGroup> FindDuplicateGroups(const TProgArray& entries, DuplicateSearch search,
                                                int firstIndex) {
  const int count = static_cast<int>(entries.size());
  const int first = firstIndex < 0 ? 0 : firstIndex;
  std::vector<std::string> keys(entries.size());
  for (int i = first; i < count; ++i) keys[i] = DuplicateKey(entries[i], search);

  // Each entry joins the chain of the first entry with its key.
  std::unordered_map<std::string_view, int> firstOfKey;
  firstOfKey.reserve(entries.size());
  std::vector<int> next(entries.size(), -1), last(entries.size(), -1), heads;
  for (int i = first; i < count; ++i) {
    const auto [found, isNew] = firstOfKey.try_emplace(keys[i], i);
    if (isNew) {
      heads.push_back(i);
      last[i] = i;
    } else {
      const int head = found->second;
      next[last[head]] = i;
      last[head] = i;
    }
  }

  std::vector<DuplicateGroup> groups;
  for (const int head : heads) {
    if (next[head] < 0) continue;
    std::vector<int> members;
    for (int member = head; member >= 0; member = next[member]) members.push_back(member);
    if (search == DuplicateSearch::Keys) members = ClashingMembers(entries, members);
    if (members.size() < 2) continue;
    DuplicateGroup group;
    group.shared = keys[head];
    for (const int member : members) {
      if (search != DuplicateSearch::Names) group.names.push_back(entries[member].Name);
      group.positions.push_back(member + 1);
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

std::string FindDuplicates(const TProgArray& entries, DuplicateSearch search, int firstIndex,
                           const LanguageTexts& texts, const DuplicateSymbols& symbols) {
  return DuplicateReport(texts, search, FindDuplicateGroups(entries, search, firstIndex), symbols);
}

std::string CutReportToLines(const std::string& report, DuplicateSearch search, int maxLines,
                             int charsPerLine) {
  const std::vector<std::string_view> lines = SplitLines(report);
  const std::size_t perGroup = LinesPerGroup(search);
  if (lines.size() <= 1 + perGroup) return report;  // nothing found, or a single group

  int used = ScreenLines(lines[0], charsPerLine);
  std::vector<int> groupLines;
  for (std::size_t start = 1; start + perGroup <= lines.size(); start += perGroup) {
    int height = 0;
    for (std::size_t k = start; k < start + perGroup; ++k) height += ScreenLines(lines[k], charsPerLine);
    groupLines.push_back(height);
    used += height;
  }
  if (used <= maxLines) return report;

  std::size_t kept = 1;  // the first group always shows
  used = ScreenLines(lines[0], charsPerLine) + groupLines[0];
  while (kept < groupLines.size() && used + groupLines[kept] + 1 <= maxLines) used += groupLines[kept++];

  std::string cut;
  for (std::size_t k = 0; k < 1 + kept * perGroup; ++k) cut.append(lines[k]).push_back(kCR);
  return cut + "...";
}

int ReportLinesForHeight(int height, int lineHeight) {
  constexpr int kBoxFrame = 120;  // caption, margins above and below the text, the button
  if (lineHeight <= 0) return 1;
  const int lines = (height - kBoxFrame) / lineHeight;
  return lines < 1 ? 1 : lines;
}

}  // namespace vantor
