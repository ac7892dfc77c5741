// The preferences that act at once, the two number boxes, and the targets of
// the settings load and save.
#include <array>

#include "catalogue/memory_rows.h"
#include "catalogue/row_parts.h"
#include "base/profile_file_win.h"
#include "i18n/composed_messages.h"
#include "i18n/language_list_win.h"
#include "prefs/autorun_win.h"
#include "prefs/number_box.h"
#include "ui/main_window.h"

namespace vantor {

namespace {

constexpr std::array<SettingId, 14> kProgramOptionIds = {
    SettingId::AutoRun,    SettingId::SavParOnMin, SettingId::ManActProc,  SettingId::ManParAdd,
    SettingId::ClrParAftAdd, SettingId::NotProcKeys, SettingId::ConfirmExit, SettingId::ShowWindow,
    SettingId::StayOnTop,  SettingId::ShowAftStop, SettingId::StopAftShow, SettingId::StartOnMin,
    SettingId::MinOnStart, SettingId::Snap};
constexpr std::array<SettingId, 7> kListOptionIds = {SettingId::AutoNumb,  SettingId::DragDrop,
                                                     SettingId::GoAftAdd,  SettingId::GoAftDel,
                                                     SettingId::ManCurPos, SettingId::ShowStatus,
                                                     SettingId::ShowKeys};

// The priority classes by list index, idle to realtime.
constexpr DWORD kPriorityClasses[6] = {IDLE_PRIORITY_CLASS,         BELOW_NORMAL_PRIORITY_CLASS,
                                       NORMAL_PRIORITY_CLASS,       ABOVE_NORMAL_PRIORITY_CLASS,
                                       HIGH_PRIORITY_CLASS,         REALTIME_PRIORITY_CLASS};

class EditBoxField : public NumberBoxField {
 public:
  explicit EditBoxField(win::EditBox& box) : box_(box) {}
  std::string Text() const override { return box_.Text(); }
  void SetText(const std::string& text) override { box_.SetText(text); }
  void CaretToEnd() override { box_.CaretToEnd(); }
  void SelectAll() override { box_.SelectAll(); }

 private:
  win::EditBox& box_;
};

NumberKey NumberKeyOf(int key) {
  switch (key) {
    case 0: return NumberKey::None;
    case VK_UP: return NumberKey::Up;
    case VK_DOWN: return NumberKey::Down;
    case VK_RETURN: return NumberKey::Enter;
    default: return NumberKey::Other;
  }
}

bool Asked(MessageBoxes& boxes, const std::string& question) {
  return boxes.GuardedMessageBox(question, BoxKind::Question) == kAnswerYes;
}

}  // namespace

void MainWindow::WirePreferences() {
  MainControls& c = controls_;
  for (std::size_t i = 0; i < kProgramOptionIds.size(); ++i)
    c.programOptions[i].onClick = [this, i] {
      const SettingId id = kProgramOptionIds[i];
      const bool on = controls_.programOptions[i].Checked();
      settings_.SetFlag(id, on);
      if (id == SettingId::AutoRun) WriteAutoRunValue(on);
      if (id == SettingId::StayOnTop) SetTopMost(on);
      if (id == SettingId::Snap) SetSnap(on);
    };
  for (std::size_t i = 0; i < kListOptionIds.size(); ++i)
    c.listOptions[i].onClick = [this, i] {
      const SettingId id = kListOptionIds[i];
      settings_.SetFlag(id, controls_.listOptions[i].Checked());
      if (id == SettingId::AutoNumb || id == SettingId::ShowStatus || id == SettingId::ShowKeys) RebuildRows(id);
    };

  c.transparencyBox.onKeyUp = [this](int key) { OnTransparencyKey(key); };
  c.transparencyBox.onFocusLost = [this] { OnTransparencyKey(lastTransparencyKey_); };
  c.transparencyLabel.onMouseDown = [this](int button) {
    if (button != VK_RBUTTON) return;
    ApplyOpacity(255);
    controls_.transparencyBox.SetText("255");
    controls_.transparencyBox.CaretToEnd();
    controls_.transparencyBox.Focus();
    controls_.transparencyBox.SelectAll();
  };
  c.userPosBox.onKeyUp = [this](int key) { OnUserPosKey(key); };
  c.userPosBox.onFocusLost = [this] { OnUserPosKey(0); };
  for (int i = 0; i < 4; ++i) c.addPositions[static_cast<std::size_t>(i)].onClick = [this, i] { OnAddPositionClicked(i); };
  c.addPositions[3].onMouseDown = [this](int button) {
    if (button != VK_RBUTTON || !controls_.userPosBox.Enabled()) return;
    controls_.userPosBox.SetText("1");
    controls_.userPosBox.CaretToEnd();
    controls_.userPosBox.Focus();
    controls_.userPosBox.SelectAll();
  };

  c.programPriorityBox.onSelectionChange = [this] {
    // Asked once the list has finished with the key or click: a drop-down
    // list may report one keyboard change twice, and a question asked inside
    // the first report would come again.
    if (priorityChoicePending_) return;
    priorityChoicePending_ = true;
    PostMessageA(Handle(), kPriorityChosenMessage, 0, 0);
  };
  c.languageBox.onSelectionChange = [this] { OnLanguageChosen(); };
  c.languageBox.onKeyDown = [this](int key) {
    if (key != VK_F5) return;
    if (OptionOn(SettingId::MsgFindLang) && !Asked(boxes_, LanguageRescanQuestion(texts_))) return;
    FillLanguageList();
  };
}

void MainWindow::OnTransparencyKey(int key) {
  EditBoxField field(controls_.transparencyBox);
  if (std::optional<int> committed = CheckNumberBox(field, NumberKeyOf(key), kTransparencyRange))
    ApplyOpacity(*committed);
}

void MainWindow::OnUserPosKey(int key) {
  EditBoxField field(controls_.userPosBox);
  CheckNumberBox(field, NumberKeyOf(key), kUserPosRange);
}

void MainWindow::OnAddPositionClicked(int choice) {
  controls_.userPosBox.Enable(choice == 3);
  if (choice == 3 && OptionOn(SettingId::SelUserPos)) {
    controls_.userPosBox.SelectAll();
    controls_.userPosBox.Focus();
  }
}

void MainWindow::OnProgramPriorityChosen() {
  priorityChoicePending_ = false;
  const int chosen = controls_.programPriorityBox.Selected();
  if (chosen == priorityIndex_ || chosen < 0) return;
  if (OptionOn(SettingId::MsgPriority)) {
    if (Asked(boxes_, PriorityQuestion(texts_, controls_.programPriorityBox.ItemText(chosen))))
      ApplyProgramPriority(chosen);
    else
      controls_.programPriorityBox.Select(priorityIndex_);
    TrimWorkingSet();
    return;
  }
  ApplyProgramPriority(chosen);
}

void MainWindow::OnLanguageChosen() {
  const int chosen = controls_.languageBox.Selected();
  if (chosen < 0) return;
  const std::string name = controls_.languageBox.ItemText(chosen);
  if (name == settings_.Text(SettingId::Language)) return;
  settings_.SetText(SettingId::Language, name);
  if (OptionOn(SettingId::MsgAftLang)) {
    boxes_.GuardedMessageBox(LanguageChangedNotice(texts_, name), BoxKind::Notice);
    TrimWorkingSet();
  }
}

void MainWindow::RebuildRows(SettingId changedSwitch) {
  const bool on = settings_.Flag(changedSwitch);
  if (rows_->Count() > 1) {
    // Worked on in a copy and written back in one pass (see ReplaceFrom).
    MemoryRows rows;
    rows.rows = rows_->TextsFrom(0);
    switch (changedSwitch) {
      case SettingId::AutoNumb: Numbering(rows, display_, on, 1); break;
      case SettingId::ShowKeys: KeyMarks(rows, catalogue_.entries, on, 1); break;
      case SettingId::ShowStatus:
        // The key texts stay at the rows' ends.
        if (display_.ShowKeys) KeyMarks(rows, catalogue_.entries, false, 1);
        StatusMarks(rows, catalogue_.entries, display_, on, 1);
        if (display_.ShowKeys) KeyMarks(rows, catalogue_.entries, true, 1);
        break;
      default: break;
    }
    const int selected = rows_->Selected();
    rows_->LockUpdates(true);
    rows_->ReplaceFrom(1, rows.TextsFrom(1));
    rows_->Select(selected);
    rows_->UpdateExtent();
    rows_->LockUpdates(false);
  }
  display_.AutoNumb = settings_.Flag(SettingId::AutoNumb);
  display_.ShowStatus = settings_.Flag(SettingId::ShowStatus);
  display_.ShowKeys = settings_.Flag(SettingId::ShowKeys);
  if (changedSwitch == SettingId::ShowStatus) EnableStatusTimer(on);
}

// --- targets of the settings load ---

void MainWindow::ShowOptions(const SettingsValues& values) {
  for (std::size_t i = 0; i < kProgramOptionIds.size(); ++i)
    controls_.programOptions[i].SetChecked(values.Flag(kProgramOptionIds[i]));
  for (std::size_t i = 0; i < kListOptionIds.size(); ++i)
    controls_.listOptions[i].SetChecked(values.Flag(kListOptionIds[i]));
  display_.AutoNumb = values.Flag(SettingId::AutoNumb);
  display_.ShowStatus = values.Flag(SettingId::ShowStatus);
  display_.ShowKeys = values.Flag(SettingId::ShowKeys);
  notices_.SuccRun = values.Flag(SettingId::MsgSuccRun);
  notices_.FailRun = values.Flag(SettingId::MsgFailRun);
}

bool MainWindow::LoadLanguagePack(const std::string& name) {
  return vantor::LoadLanguagePack(programFolder_, name, win::OpenProfileSnapshot, *this, texts_);
}

void MainWindow::WriteAutoRunValue(bool on) { win::WriteAutoRunValue(on); }

void MainWindow::StartProcessing() { shell_->ExecuteCommand(kTrayStartStop); }

void MainWindow::ShowStoppedTip() { shell_->ShowStoppedTip(); }

void MainWindow::SetTopMost(bool on) {
  SetWindowPos(Handle(), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void MainWindow::SetSnap(bool on) { snap_ = on; }

void MainWindow::SetTransparency(int value) {
  ApplyOpacity(value);
  controls_.transparencyBox.SetText(std::to_string(value));
}

void MainWindow::ApplyOpacity(int value) {
  using SetAttributes = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
  static const auto setAttributes = reinterpret_cast<SetAttributes>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "SetLayeredWindowAttributes")));
  opacity_ = value;
  const LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_EXSTYLE);
  if (value >= 255 || !setAttributes) {
    SetWindowLongPtrA(Handle(), GWL_EXSTYLE, style & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    return;
  }
  SetWindowLongPtrA(Handle(), GWL_EXSTYLE, style | WS_EX_LAYERED);
  setAttributes(Handle(), 0, static_cast<BYTE>(value), LWA_ALPHA);
}

void MainWindow::SetProgramPriority(int index) {
  controls_.programPriorityBox.Select(index);
  ApplyProgramPriority(index);
}

void MainWindow::ApplyProgramPriority(int index) {
  if (HANDLE self = OpenProcess(PROCESS_SET_INFORMATION, FALSE, GetCurrentProcessId())) {
    SetPriorityClass(self, kPriorityClasses[index]);
    CloseHandle(self);
  }
  priorityIndex_ = index;
}

void MainWindow::FillLanguageList() {
  win::LanguageFolderSearch finder(programFolder_);
  win::ComboLanguageList list(controls_.languageBox.Handle());
  vantor::FillLanguageList(finder, list, settings_.Text(SettingId::Language), boxes_);
}

void MainWindow::SetAddPosition(int choice, const std::string& userPosText) {
  for (int i = 0; i < 4; ++i) controls_.addPositions[static_cast<std::size_t>(i)].SetChecked(i == choice);
  controls_.userPosBox.SetText(userPosText);
  controls_.userPosBox.Enable(choice == 3);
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

// --- the save ---

void MainWindow::CollectSettingsForSave() {
  for (std::size_t i = 0; i < kProgramOptionIds.size(); ++i)
    settings_.SetFlag(kProgramOptionIds[i], controls_.programOptions[i].Checked());
  for (std::size_t i = 0; i < kListOptionIds.size(); ++i)
    settings_.SetFlag(kListOptionIds[i], controls_.listOptions[i].Checked());
  settings_.SetFlag(SettingId::ActionProc, shell_->ProcessingActive());
  settings_.SetNumber(SettingId::CursorPos, controls_.entryList.Selected());
  settings_.SetNumber(SettingId::TranspValue, opacity_);
  settings_.SetNumber(SettingId::Priority, priorityIndex_);
  settings_.SetNumber(SettingId::TimerStatus, static_cast<int>(statusTimer_.Interval()));
  int choice = 0;
  for (int i = 0; i < 4; ++i)
    if (controls_.addPositions[static_cast<std::size_t>(i)].Checked()) choice = i;
  settings_.SetNumber(SettingId::AddOnPos, choice);
  settings_.SetText(SettingId::UserPos, controls_.userPosBox.Text());
  SettingsFromTemplate(template_, controls_.windowBox.Selected(), controls_.entryPriorityBox.Selected(), settings_);
}

}  // namespace vantor
