// The editor's costs for a 1000-entry catalogue, measured natively on the
// portable rules: each duplicate search beside the plain pairwise search in
// the same run (with both reports compared), the load command's archive read
// and row decoration into an in-memory list, and a drag move from row 2 to
// row 999 with numbering on. Prints a table and one summary line last.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/archive_codec.h"
#include "catalogue/duplicates.h"
#include "catalogue/list_commands.h"
#include "catalogue/memory_rows.h"
#include "catalogue/row_parts.h"
#include "catalogue/testing/pairwise_duplicates.h"
#include "engine/process_list.h"
#include "engine/testing/fakes.h"
#include "ui/entry_drag.h"

namespace vantor {
namespace {

constexpr int kEntries = 1000;

double MedianMicroseconds(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  return times[runs / 2];
}

ListDisplay Display() {
  ListDisplay display;
  display.AutoNumb = display.ShowStatus = display.ShowKeys = true;
  display.Numb = ". ";
  display.Stat = {" [+]", " [-]"};
  display.keyStyle.modifierNames = {"None",     "Left Ctrl", "Right Ctrl", "Left Win",   "Right Win",
                                    "Left Alt", "Right Alt", "Left Shift", "Right Shift"};
  display.keyStyle.keys = {"   [ ", " + ", " ]"};
  return display;
}

// 1000 entries as a user might keep them: some names, paths and combinations
// repeat (every 97th name, every 61st path, every 53rd combination).
TProgArray MakeCatalogue(const KeyTextStyle& style) {
  TProgArray entries(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    TProg& e = entries[i];
    const int name = i % 97 == 96 ? i - 90 : i;
    const int path = i % 61 == 60 ? i - 30 : i;
    const int keys = i % 53 == 52 ? i - 20 : i;
    e.Name = "Program number " + std::to_string(name);
    e.Path = "C:\\Program Files\\Vendor " + std::to_string(path % 40) + "\\";
    e.FileName = "tool" + std::to_string(path) + ".exe";
    // 26 letters x 8 first modifiers x 5 second ones (none, or one of four others).
    const int first = 1 + (keys / 26) % 8, offset = (keys / 208) % 5;
    SetModifier(e, 0, first);
    SetModifier(e, 1, offset == 0 ? 0 : 1 + (first - 1 + offset) % 8);
    e.KeyCode[kMainKeySlot] = static_cast<std::uint8_t>('A' + keys % 26);
    e.Window = 1;
    e.Priority = 2;
    BuildKeyText(e, style);
  }
  return entries;
}

class NoBoxes : public MessageBoxes {
 public:
  int GuardedMessageBox(const std::string&, BoxKind) override { return kAnswerOk; }
  void FatalMessage(FatalText) override {}
};

class MemoryArchive : public ArchiveFile {
 public:
  bool Read(std::string& out) override {
    out = bytes;
    return true;
  }
  bool Write(const std::string& in) override {
    bytes = in;
    return true;
  }
  std::string bytes;
};

class QuietHost : public ListCommandHost {
 public:
  void CatalogueReplaced() override {}
  void ShowDataDamagedError() override { damaged = true; }
  int ReportLineLimit() const override { return 1000000; }
  bool damaged = false;
};

struct SearchFigures {
  const char* name;
  double oursUs, pairwiseUs;
  std::size_t groups;
  bool identical;
};

SearchFigures MeasureSearch(const char* name, DuplicateSearch search, const TProgArray& entries,
                            const LanguageTexts& texts) {
  const DuplicateSymbols symbols{". ", ", ", ", "};
  std::string ours, pairwise;
  SearchFigures figures{name, 0, 0, 0, false};
  figures.oursUs =
      MedianMicroseconds(201, [&] { ours = FindDuplicates(entries, search, 0, texts, symbols); });
  figures.pairwiseUs = MedianMicroseconds(21, [&] {
    pairwise = DuplicateReport(texts, search, testing::PairwiseDuplicateGroups(entries, search, 0), symbols);
  });
  figures.groups = FindDuplicateGroups(entries, search, 0).size();
  figures.identical = ours == pairwise;
  return figures;
}

int Run() {
  const ListDisplay display = Display();
  LanguageTexts texts;
  for (int n = 0; n < kMessageTextCount; ++n) texts.messages[n] = "[" + std::to_string(n) + "] ";
  texts.gui[gui_text::kNewEntryRow] = "<new entry>";
  const TProgArray entries = MakeCatalogue(display.keyStyle);

  const SearchFigures searches[] = {
      MeasureSearch("names", DuplicateSearch::Names, entries, texts),
      MeasureSearch("paths", DuplicateSearch::Paths, entries, texts),
      MeasureSearch("keys", DuplicateSearch::Keys, entries, texts),
  };

  // The load command without the platform's list box: archive text to
  // entries, one process snapshot, rows numbered and decorated.
  MemoryArchive archive;
  archive.bytes = EncodeArchive(entries);
  Catalogue catalogue;
  MemoryRows rows;
  SettingsValues settings;
  SettingsValuesView view(settings);
  NoBoxes boxes;
  testing::FakeWorkingSet workingSet;
  testing::FakeProcesses system;
  for (int i = 0; i < 150; ++i) system.Add("process" + std::to_string(i) + ".exe");
  SnapshotProcessControl processes(system);
  QuietHost host;
  ListCommandContext context{catalogue, rows,       display, view,      boxes,
                             texts,     workingSet, archive, processes, host};
  const double loadUs =
      MedianMicroseconds(21, [&] { RunListCommand(context, static_cast<int>(ListCommand::Load)); });
  bool loadedRight = !host.damaged && catalogue.Count() == kEntries && rows.Count() == kEntries + 1;
  for (int row = 1; row <= kEntries && loadedRight; ++row)
    loadedRight = rows.Text(row) == ComposeRowText(catalogue.entries[row - 1], row, display);

  // Drag row 2 onto row 999 and back, numbering on; each move timed alone.
  std::vector<double> moves;
  bool movedRight = true;
  for (int run = 0; run < 101; ++run) {
    const bool down = run % 2 == 0;
    const auto start = std::chrono::steady_clock::now();
    MoveEntry(catalogue, rows, display, down ? 2 : 999, down ? 999 : 2, false);
    moves.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    movedRight = movedRight &&
                 rows.Text(999).rfind(down ? "999. Program number 1 " : "999. Program number 998", 0) == 0;
  }
  std::nth_element(moves.begin(), moves.begin() + moves.size() / 2, moves.end());
  const double moveUs = moves[moves.size() / 2];
  for (int row = 1; row <= kEntries && movedRight; ++row)
    movedRight = rows.Text(row) == ComposeRowText(catalogue.entries[row - 1], row, display);

  std::printf("editor benchmark, %d entries (native, portable rules)\n", kEntries);
  std::printf("%-28s %12s %12s %8s %8s %10s\n", "duplicate search", "one pass us", "pairwise us", "ratio",
              "groups", "same text");
  double worstSearchUs = 0, smallestRatio = 1e9;
  bool allIdentical = true;
  for (const SearchFigures& s : searches) {
    const double ratio = s.pairwiseUs / s.oursUs;
    std::printf("%-28s %12.1f %12.1f %7.1fx %8zu %10s\n", s.name, s.oursUs, s.pairwiseUs, ratio, s.groups,
                s.identical ? "yes" : "NO");
    worstSearchUs = std::max(worstSearchUs, s.oursUs);
    smallestRatio = std::min(smallestRatio, ratio);
    allIdentical = allIdentical && s.identical;
  }
  std::printf("%-28s %12.1f   (goal of the whole command under wine: 100000)%s\n", "load: read + decorate us",
              loadUs, loadedRight ? "" : "  ROWS WRONG");
  std::printf("%-28s %12.1f   (goal: 20000)%s\n", "drag move 2 -> 999 us", moveUs,
              movedRight ? "" : "  ROWS WRONG");
  std::printf(
      "dup_names_us=%.1f dup_paths_us=%.1f dup_keys_us=%.1f dup_search_max_us=%.1f pairwise_ratio_min=%.1f "
      "reports_identical=%d load_native_us=%.1f drag_move_us=%.1f\n",
      searches[0].oursUs, searches[1].oursUs, searches[2].oursUs, worstSearchUs, smallestRatio,
      allIdentical ? 1 : 0, loadUs, moveUs);
  return allIdentical && loadedRight && movedRight ? 0 : 1;
}

}  // namespace
}  // namespace vantor

int main() { return vantor::Run(); }
