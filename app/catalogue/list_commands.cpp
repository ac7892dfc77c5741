#include "catalogue/list_commands.h"

#include "catalogue/duplicates.h"
#include "catalogue/row_parts.h"
#include "i18n/composed_messages.h"

namespace vantor {

namespace {

void Notice(ListCommandContext& c, SettingId notice, CatalogueCommand command) {
  if (c.settings.Flag(notice))
    c.boxes.GuardedMessageBox(CatalogueDoneNotice(c.texts, command), BoxKind::Notice);
}

void ShowDuplicates(ListCommandContext& c, DuplicateSearch search) {
  const int firstIndex = c.settings.Flag(SettingId::FindCurPos) ? c.rows.Selected() - 1 : 0;
  const DuplicateSymbols symbols{c.settings.Text(SettingId::SymFind0), c.settings.Text(SettingId::SymFind1),
                                 c.settings.Text(SettingId::SymFind2)};
  const std::string report = FindDuplicates(c.catalogue.entries, search, firstIndex, c.texts, symbols);
  c.boxes.GuardedMessageBox(
      CutReportToLines(report, search, c.host.ReportLineLimit(), c.host.ReportCharsPerLine()),
      BoxKind::Notice);
}

// Row 0 alone, with the new-entry text of the pack now in use.
void ResetRows(ListCommandContext& c) {
  while (c.rows.Count() > 1) c.rows.Erase(c.rows.Count() - 1);
  c.rows.SetText(0, c.texts.gui[gui_text::kNewEntryRow]);
}

void SelectRowZero(ListCommandContext& c) {
  c.rows.Select(0);
  c.host.CatalogueReplaced();
  c.rows.UpdateExtent();
}

// The archive is read into a new catalogue first: on damage the entries in
// memory stay, saved or not, and the program goes on.
void LoadList(ListCommandContext& c) {
  c.rows.LockUpdates(true);
  const bool loaded = LoadCatalogue(c.catalogue, c.rows, c.archive, c.processes, c.display);
  if (loaded) c.rows.SetText(0, c.texts.gui[gui_text::kNewEntryRow]);
  c.rows.LockUpdates(false);
  if (!loaded) {
    c.host.ShowDataDamagedError();
    return;
  }
  SelectRowZero(c);
  c.catalogue.MarkChanged();
  Notice(c, SettingId::MsgAftLoad, CatalogueCommand::Load);
}

// No notice of a save that did not happen.
void SaveList(ListCommandContext& c) {
  if (!StoreCatalogue(c.catalogue, c.archive)) return;
  Notice(c, SettingId::MsgAftSave, CatalogueCommand::Save);
}

void ClearList(ListCommandContext& c) {
  c.catalogue.ClearCatalogue();
  c.rows.LockUpdates(true);
  ResetRows(c);
  c.rows.LockUpdates(false);
  SelectRowZero(c);
  c.catalogue.MarkChanged();
  Notice(c, SettingId::MsgAftClear, CatalogueCommand::Clear);
}

// Each command in ListCommand's order: the [MESSAGES] key of the switch that
// asks before it (nullptr for a command that never asks; the settings load
// reads it by this name), the question, and
// what it does. A question added since the first packs is an added text,
// English built in: [](const LanguageTexts& t) { return t.added[AddedText::X]; }.
struct ListCommandRow {
  ListCommand command;
  const char* questionKey;
  std::string (*question)(const LanguageTexts& texts);
  void (*run)(ListCommandContext& c);
};
constexpr ListCommandRow kListCommands[] = {
    {ListCommand::FindNames, "FindNames",
     [](const LanguageTexts& t) { return DuplicateQuestion(t, DuplicateSearch::Names); },
     [](ListCommandContext& c) { ShowDuplicates(c, DuplicateSearch::Names); }},
    {ListCommand::FindPaths, "FindPaths",
     [](const LanguageTexts& t) { return DuplicateQuestion(t, DuplicateSearch::Paths); },
     [](ListCommandContext& c) { ShowDuplicates(c, DuplicateSearch::Paths); }},
    {ListCommand::FindKeys, "FindKeys",
     [](const LanguageTexts& t) { return DuplicateQuestion(t, DuplicateSearch::Keys); },
     [](ListCommandContext& c) { ShowDuplicates(c, DuplicateSearch::Keys); }},
    {ListCommand::Load, "LoadList",
     [](const LanguageTexts& t) { return CatalogueQuestion(t, CatalogueCommand::Load); }, LoadList},
    {ListCommand::Save, "SaveList",
     [](const LanguageTexts& t) { return CatalogueQuestion(t, CatalogueCommand::Save); }, SaveList},
    {ListCommand::Clear, "ClearList",
     [](const LanguageTexts& t) { return CatalogueQuestion(t, CatalogueCommand::Clear); }, ClearList},
};
static_assert(sizeof(kListCommands) / sizeof(kListCommands[0]) == static_cast<std::size_t>(kListCommandCount),
              "one row per ListCommand");

constexpr bool ListCommandRowsInOrder() {
  for (int i = 0; i < kListCommandCount; ++i) {
    const ListCommandRow& row = kListCommands[i];
    if (row.command != static_cast<ListCommand>(i) || row.run == nullptr) return false;
    if (row.questionKey != nullptr && row.question == nullptr) return false;
  }
  return true;
}
static_assert(ListCommandRowsInOrder(), "kListCommands follows ListCommand; a switch that asks has its question");

}  // namespace

const char* ListCommandQuestionKey(int command) {
  return command >= 0 && command < kListCommandCount ? kListCommands[command].questionKey : nullptr;
}

void RunListCommand(ListCommandContext& context, int command) {
  if (command < 0 || command >= kListCommandCount) return;
  const ListCommandRow& row = kListCommands[command];
  if (row.questionKey != nullptr && context.settings.Switch(row.questionKey)) {
    const int answer = context.boxes.GuardedMessageBox(row.question(context.texts), BoxKind::Question);
    context.workingSet.Trim();
    if (answer != kAnswerYes) return;
  }
  row.run(context);
  context.workingSet.Trim();
}

}  // namespace vantor
