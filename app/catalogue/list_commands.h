// The six commands on the catalogue as a whole: the three duplicate searches
// and loading, saving and clearing the catalogue, each with its optional
// question before and notice after.
#pragma once

#include "base/process_control.h"
#include "base/working_set.h"
#include "catalogue/archive.h"
#include "catalogue/catalogue.h"
#include "catalogue/entry_rows.h"
#include "catalogue/list_display.h"
#include "catalogue/settings/settings_view.h"
#include "i18n/language_texts.h"
#include "i18n/message_boxes.h"

namespace vantor {

// A new one is its name here and its row of kListCommands (list_commands.cpp),
// which also names the [MESSAGES] switch of its question.
enum class ListCommand { FindNames = 0, FindPaths, FindKeys, Load, Save, Clear, Count };
constexpr int kListCommandCount = static_cast<int>(ListCommand::Count);

// What the commands need from the main window beyond the catalogue.
class ListCommandHost {
 public:
  // The catalogue was loaded or cleared under the editor: bring it in line
  // with the selection (row 0), dropping any unsaved edit of an old entry.
  virtual void CatalogueReplaced() = 0;
  // The damaged-archive text as an error box; the program goes on.
  virtual void ShowDataDamagedError() = 0;
  // How many lines a report may have for its box to stay on the screen, and
  // how many characters make a line before the box wraps it (0: no limit).
  virtual int ReportLineLimit() const = 0;
  virtual int ReportCharsPerLine() const { return 0; }

 protected:
  ~ListCommandHost() = default;  // never deleted through the interface
};

struct ListCommandContext {
  Catalogue& catalogue;
  EntryRows& rows;
  const ListDisplay& display;
  const SettingsView& settings;  // the MESSAGES switches, FindCurPos, the Find symbols
  MessageBoxes& boxes;
  const LanguageTexts& texts;
  WorkingSet& workingSet;
  ArchiveFile& archive;
  ProcessControl& processes;
  ListCommandHost& host;
};

// The [MESSAGES] key of the switch that asks before `command`, or nullptr
// for a command that never asks. The settings load reads each.
const char* ListCommandQuestionKey(int command);

// Runs command 0..kListCommandCount-1 after its question, when its switch asks for one.
void RunListCommand(ListCommandContext& context, int command);

}  // namespace vantor
