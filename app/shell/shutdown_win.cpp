// Closing: the exit question, the saving, and what the window's end releases.
#include "catalogue/archive.h"
#include "catalogue/archive_file_win.h"
#include "base/profile_file_win.h"
#include "i18n/composed_messages.h"
#include "shell/app_win.h"

namespace vantor {

bool App::OnCloseRequest() {
  if (saved_) return true;
  if (!settings_.Flag(SettingId::ConfirmExit)) return true;
  const bool yes = boxes_.GuardedMessageBox(ExitQuestion(texts_), BoxKind::Question) == kAnswerYes;
  workingSet_.Trim();
  return yes;
}

void App::SaveOnExit() {
  if (saved_) return;
  saved_ = true;
  statusTimer_.Enable(false);
  statusWorker_->Stop();
  SaveState();
  catalogue_.ClearCatalogue();
}

// The catalogue when it changed, and the settings; nothing is torn down, so
// the program can go on and save again later.
void App::SaveState() {
  {
    win::ArchiveFileOnDisk archive(programFolder_ + kArchiveFileName);
    SaveIfChanged(catalogue_, archive);
  }
  CollectSettingsForSave();
  win::ProfileFile settingsFile(programFolder_ + kSettingsFileName);
  WriteSettings(settingsFile, settings_);
}

void App::OnEndSession(bool ending, LPARAM reason) {
  if (!ending) return;
  if (reason & ENDSESSION_CLOSEAPP) {
    // The restart manager asks the program itself to end: in order, as Exit
    // does once answered.
    SaveOnExit();
    DestroyWindow(window_.Handle());
    return;
  }
  // The session ends and the platform may end the process after this message
  // without destroying the window: save now, and stay whole should it live on.
  SaveState();
}

void App::OnDestroy() {
  tray_.Icon().Deactivate();
  library_.SetHook(false);
  PostQuitMessage(0);
}

}  // namespace vantor
