// The load command for a 1000-entry archive into the real list box: the
// archive read from disk, the rows inserted and decorated (numbers, status
// marks, key texts) with drawing frozen, the scroll extent fitted. Run under
// wine64 by bench.sh; prints the median and, last, `load_command_ms=...`.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/archive.h"
#include "catalogue/archive_codec.h"
#include "catalogue/archive_file_win.h"
#include "catalogue/list_commands.h"
#include "catalogue/settings/settings_view.h"
#include "engine/platform_win.h"
#include "engine/process_list.h"
#include "engine/toolhelp_win.h"
#include "i18n/message_boxes.h"
#include "ui/entry_drag.h"
#include "ui/list_box_rows_win.h"

namespace vantor {
namespace {

struct SilentBoxes : MessageBoxes {
  int GuardedMessageBox(const std::string&, BoxKind) override { return kAnswerYes; }
  void FatalMessage(FatalText) override {}
};

struct Host : ListCommandHost {
  void CatalogueReplaced() override {}
  void ShowDataDamagedError() override { std::puts("damaged archive"); }
  int ReportLineLimit() const override { return 40; }
};

std::string ArchiveText(const KeyTextStyle& style) {
  TProgArray entries;
  for (int i = 0; i < kMaxEntries; ++i) {
    TProg entry;
    entry.Name = "Program " + std::to_string(i + 1);
    entry.Path = "C:\\Tools\\";
    entry.FileName = "tool" + std::to_string(i + 1) + ".exe";
    SetModifier(entry, 0, 1);
    SetModifier(entry, 1, 5);
    entry.KeyCode[kMainKeySlot] = static_cast<std::uint8_t>(0x70 + i % 12);
    entry.Window = 1;
    entry.Priority = 2;
    BuildKeyText(entry, style);
    entries.push_back(entry);
  }
  return EncodeArchive(entries);
}

int Run() {
  HWND window = CreateWindowExA(0, "STATIC", "bench", WS_OVERLAPPEDWINDOW, 0, 0, 300, 600, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  win::ListBox list;
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  if (!window || !list.Create(window, {8, 8, 209, 490}, 100, font)) return 1;
  ListBoxRows rows(list);

  ListDisplay display;
  display.AutoNumb = display.ShowStatus = display.ShowKeys = true;
  display.Numb = ". ";
  display.Stat = {" (+)", " (-)"};
  display.keyStyle.modifierNames = {"", "L Ctrl", "R Ctrl", "L Win", "R Win", "L Alt", "R Alt", "L Shift", "R Shift"};
  display.keyStyle.keys = {"   [", " + ", "]"};

  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  win::ArchiveFileOnDisk archive(std::string(folder) + "vantor-load-bench.qxs");
  archive.Write(ArchiveText(display.keyStyle));

  SettingsValues values;  // every question and notice off
  SettingsValuesView settings(values);
  SilentBoxes boxes;
  LanguageTexts texts;
  win::ProcessWorkingSet workingSet;
  win::ToolHelpProcesses system;
  SnapshotProcessControl processes(system);
  Host host;
  Catalogue catalogue;
  list.Append("<new entry>");

  std::vector<double> times;
  for (int run = 0; run < 7; ++run) {
    ListCommandContext context{catalogue, rows, display, settings, boxes, texts, workingSet, archive, processes, host};
    const auto start = std::chrono::steady_clock::now();
    RunListCommand(context, static_cast<int>(ListCommand::Load));
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("load command, 1000 entries into the real list box: median %.1f ms (min %.1f, max %.1f), %d rows\n",
              times[times.size() / 2], times.front(), times.back(), list.Count());

  // A drag from row 2 to row 999 with numbering on, in the same list.
  std::vector<double> moves;
  for (int run = 0; run < 7; ++run) {
    const auto start = std::chrono::steady_clock::now();
    MoveEntry(catalogue, rows, display, 2, 999, false);
    moves.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(moves.begin(), moves.end());
  const bool numbered = list.ItemText(999).rfind("999. ", 0) == 0 && list.ItemText(2).rfind("2. ", 0) == 0;
  std::printf("drag move row 2 -> 999 in the real list box, numbering on: median %.1f ms (min %.1f, max %.1f)%s\n",
              moves[moves.size() / 2], moves.front(), moves.back(), numbered ? "" : " NUMBERING BROKEN");
  std::printf("load_command_ms=%.1f list_drag_move_ms=%.1f\n", times[times.size() / 2], moves[moves.size() / 2]);
  DeleteFileA(archive.Path().c_str());
  return list.Count() == kMaxEntries + 1 ? 0 : 1;
}

}  // namespace
}  // namespace vantor

int main() { return vantor::Run(); }
