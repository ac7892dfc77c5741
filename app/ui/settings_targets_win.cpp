// The settings load's targets: what belongs to the preferences goes to their
// panel, the rest to the list's display, the commands and the status timer.
#include "ui/main_window.h"

#include "base/profile_file_win.h"

namespace vantor {

void MainWindow::ShowOptions(const SettingsValues& values) {
  prefs_->ShowOptions(values);
  display_.AutoNumb = values.Flag(SettingId::AutoNumb);
  display_.ShowStatus = values.Flag(SettingId::ShowStatus);
  display_.ShowKeys = values.Flag(SettingId::ShowKeys);
  display_.GoAftDel = values.Flag(SettingId::GoAftDel);
  notices_.SuccRun = values.Flag(SettingId::MsgSuccRun);
  notices_.FailRun = values.Flag(SettingId::MsgFailRun);
}

bool MainWindow::LoadLanguagePack(const std::string& name) {
  return vantor::LoadLanguagePack(programFolder_, name, win::OpenProfileSnapshot, *this, texts_);
}

void MainWindow::WriteAutoRunValue(bool on) { prefs_->WriteAutoRunValue(on); }
void MainWindow::StartProcessing() { shell_->ExecuteCommand(kTrayStartStop); }
void MainWindow::ShowStoppedTip() { shell_->ShowStoppedTip(); }
void MainWindow::SetTopMost(bool on) { prefs_->SetTopMost(on); }
void MainWindow::SetSnap(bool on) { prefs_->SetSnap(on); }
void MainWindow::SetTransparency(int value) { prefs_->SetTransparency(value); }
void MainWindow::SetProgramPriority(int index) { prefs_->SetProgramPriority(index); }
void MainWindow::FillLanguageList() { prefs_->FillLanguageList(); }
void MainWindow::SetStatusInterval(int milliseconds) { statusTimer_.SetInterval(static_cast<UINT>(milliseconds)); }
void MainWindow::EnableStatusTimer(bool on) { statusTimer_.Enable(on); }
void MainWindow::SetAddPosition(int choice, const std::string& userPosText) {
  prefs_->SetAddPosition(choice, userPosText);
}
void MainWindow::SetTemplate(const TProg& tmpl) { template_ = tmpl; }

void MainWindow::SetListSymbols(const SettingsValues& values) {
  display_.Numb = values.Text(SettingId::SymNumb);
  display_.Stat = {values.Text(SettingId::SymStat0), values.Text(SettingId::SymStat1)};
  display_.keyStyle.keys = {values.Text(SettingId::SymKeys0), values.Text(SettingId::SymKeys1),
                            values.Text(SettingId::SymKeys2)};
  for (std::size_t i = 0; i < display_.keyStyle.modifierNames.size(); ++i)
    display_.keyStyle.modifierNames[i] = texts_.gui[gui_text::kFirstModifierName + i];
}

void MainWindow::CollectSettingsForSave() {
  prefs_->CollectForSave(settings_);
  settings_.SetFlag(SettingId::ActionProc, shell_->ProcessingActive());
  settings_.SetNumber(SettingId::CursorPos, controls_.entryList.Selected());
  settings_.SetNumber(SettingId::TimerStatus, static_cast<int>(statusTimer_.Interval()));
  SettingsFromTemplate(template_, controls_.windowBox.Selected(), controls_.entryPriorityBox.Selected(), settings_);
}

}  // namespace vantor
