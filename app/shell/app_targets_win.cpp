// The settings load's targets and the language pack's: each value or text
// goes to the panel that owns what it is for.
#include "base/profile_file_win.h"
#include "shell/app_win.h"

namespace vantor {

// --- the settings load (the preferences' part goes straight to their panel) ---

void App::ApplyOptionSwitches(const SettingsValues& values) {
  prefs_.CheckOptionBoxes(values);
  display_.AutoNumb = values.Flag(SettingId::AutoNumb);
  display_.ShowStatus = values.Flag(SettingId::ShowStatus);
  display_.ShowKeys = values.Flag(SettingId::ShowKeys);
  notices_.SuccRun = values.Flag(SettingId::MsgSuccRun);
  notices_.FailRun = values.Flag(SettingId::MsgFailRun);
}

bool App::LoadLanguagePack(const std::string& name) {
  return vantor::LoadLanguagePack(programFolder_, name, win::OpenProfileSnapshot, *this, texts_);
}

// A /start or /stop that started the program decides in place of the settings.
void App::StartProcessing() {
  if (start_.setsProcessing && !start_.processing)
    tray_.Commands().ShowStoppedTip();
  else
    tray_.Commands().ExecuteCommand(kTrayStartStop);
}

void App::ShowStoppedTip() {
  if (start_.setsProcessing && start_.processing)
    tray_.Commands().ExecuteCommand(kTrayStartStop);
  else
    tray_.Commands().ShowStoppedTip();
}
void App::SetStatusInterval(int milliseconds) { statusTimer_.SetInterval(static_cast<UINT>(milliseconds)); }

void App::SetListSymbols(const SettingsValues& values) {
  display_.Numb = values.Text(SettingId::SymNumb);
  display_.Stat = {values.Text(SettingId::SymStat0), values.Text(SettingId::SymStat1)};
  display_.keyStyle.keys = {values.Text(SettingId::SymKeys0), values.Text(SettingId::SymKeys1),
                            values.Text(SettingId::SymKeys2)};
  for (std::size_t i = 0; i < display_.keyStyle.modifierNames.size(); ++i)
    display_.keyStyle.modifierNames[i] = texts_.gui[gui_text::kFirstModifierName + i];
}

void App::CollectSettingsForSave() {
  prefs_.CollectForSave(settings_);
  settings_.SetFlag(SettingId::ActionProc, tray_.Commands().ProcessingActive());
  // A damaged combination reads as none and is written back so.
  settings_.SetText(SettingId::PauseKeys, PauseKeysText(PauseKeysFromText(settings_.Text(SettingId::PauseKeys))));
  settings_.SetNumber(SettingId::CursorPos, list_.Rows().Selected());
  settings_.SetNumber(SettingId::TimerStatus, static_cast<int>(statusTimer_.Interval()));
  SettingsFromTemplate(template_, editor_.WindowStateIndex(), editor_.PriorityIndex(), settings_);
}

// --- the language pack: each panel takes the captions of its own controls ---

void App::SetCaption(GuiCaption control, const std::string& text) {
  window_.SetCaption(control, text);
  editor_.SetCaption(control, text);
  prefs_.SetCaption(control, text);
}

void App::GuiText(int key, const std::string& text) {
  prefs_.GuiText(key, text);
  list_.GuiText(key, text);
}

void App::AddItem(GuiList list, const std::string& text) {
  switch (list) {
    case GuiList::EntryList: list_.AddNewEntryRow(text); break;
    case GuiList::ProgramPriorityBox: prefs_.AddPriorityItem(text); break;
    default: editor_.AddItem(list, text); break;
  }
}

void App::SetMenuItem(GuiMenu, int position, const std::string& text) { tray_.SetMenuItem(position, text); }

void App::FitFixedLists() {
  editor_.FitFixedLists();
  prefs_.FitPriorityList();
  list_.SelectFirstRow();
}

}  // namespace vantor
