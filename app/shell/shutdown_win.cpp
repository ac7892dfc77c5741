// Closing: the exit question, the saving, and what the window's end releases.
#include "catalogue/archive.h"
#include "catalogue/archive_file_win.h"
#include "base/profile_file_win.h"
#include "i18n/composed_messages.h"
#include "ui/main_window.h"

namespace vantor {

bool MainWindow::OnCloseRequest() {
  if (saved_) return true;
  if (!OptionOn(SettingId::ConfirmExit)) return true;
  const bool yes = boxes_.GuardedMessageBox(ExitQuestion(texts_), BoxKind::Question) == kAnswerYes;
  TrimWorkingSet();
  return yes;
}

void MainWindow::SaveOnExit() {
  if (saved_) return;
  saved_ = true;
  EnableStatusTimer(false);
  statusWorker_->Stop();
  {
    win::ArchiveFileOnDisk archive(programFolder_ + kArchiveFileName);
    SaveIfChanged(catalogue_, archive);
  }
  CollectSettingsForSave();
  catalogue_.ClearCatalogue();
  win::ProfileFile settingsFile(programFolder_ + kSettingsFileName);
  WriteSettings(settingsFile, settings_);
}

void MainWindow::OnDestroy() {
  tray_->Deactivate();
  library_.SetHook(false);
  if (singleInstance_) CloseHandle(singleInstance_);
  singleInstance_ = nullptr;
  PostQuitMessage(0);
}

}  // namespace vantor
