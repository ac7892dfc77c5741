#include "catalogue/list_commands.h"

#include "catalogue/duplicates.h"
#include "catalogue/row_parts.h"
#include "i18n/composed_messages.h"

namespace vantor {

namespace {

// The MESSAGES switch that asks before each command; SettingId::Count for a
// command that never asks.
constexpr SettingId kQuestionSwitch[kListCommandCount] = {
    SettingId::MsgFindNames, SettingId::MsgFindPaths, SettingId::MsgFindKeys,
    SettingId::MsgLoadList,  SettingId::MsgSaveList,  SettingId::MsgClearList,
};

std::string Question(const LanguageTexts& texts, ListCommand command) {
  switch (command) {
    case ListCommand::FindNames: return DuplicateQuestion(texts, DuplicateSearch::Names);
    case ListCommand::FindPaths: return DuplicateQuestion(texts, DuplicateSearch::Paths);
    case ListCommand::FindKeys: return DuplicateQuestion(texts, DuplicateSearch::Keys);
    case ListCommand::Load: return CatalogueQuestion(texts, CatalogueCommand::Load);
    case ListCommand::Save: return CatalogueQuestion(texts, CatalogueCommand::Save);
    case ListCommand::Clear: return CatalogueQuestion(texts, CatalogueCommand::Clear);
  }
  return {};
}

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

}  // namespace

void RunListCommand(ListCommandContext& context, int command) {
  if (command < 0 || command >= kListCommandCount) return;
  const auto which = static_cast<ListCommand>(command);
  const SettingId question = kQuestionSwitch[command];
  if (question != SettingId::Count && context.settings.Flag(question)) {
    const int answer = context.boxes.GuardedMessageBox(Question(context.texts, which), BoxKind::Question);
    context.workingSet.Trim();
    if (answer != kAnswerYes) return;
  }
  switch (which) {
    case ListCommand::FindNames: ShowDuplicates(context, DuplicateSearch::Names); break;
    case ListCommand::FindPaths: ShowDuplicates(context, DuplicateSearch::Paths); break;
    case ListCommand::FindKeys: ShowDuplicates(context, DuplicateSearch::Keys); break;
    case ListCommand::Load: LoadList(context); break;
    case ListCommand::Save: SaveList(context); break;
    case ListCommand::Clear: ClearList(context); break;
  }
  context.workingSet.Trim();
}

}  // namespace vantor
