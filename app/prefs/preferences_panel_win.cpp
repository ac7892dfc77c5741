#include "prefs/preferences_panel_win.h"

#include <iterator>

#include "i18n/composed_messages.h"
#include "i18n/language_list_win.h"
#include "prefs/autorun_win.h"
#include "prefs/combination_rules_win.h"
#include "prefs/number_box_win.h"
#include "prefs/option_columns.h"
#include "prefs/own_messages_win.h"

namespace vantor {

namespace {

bool Asked(MessageBoxes& boxes, const std::string& question) {
  return boxes.GuardedMessageBox(question, BoxKind::Question) == kAnswerYes;
}

}  // namespace


using P = PreferencesPanel;

// A check box is its row here, placed and numbered from its row (OptionBoxId).
// A row added since the first packs names its caption's key and English
// itself: {SettingId::X, 0, behaviour, {"GUI", "Key", "English"}}.
constexpr OptionRow P::kProgramOptions[] = {
    {SettingId::AutoRun, gui_text::kAutoRun, &P::AutoRunValue},
    {SettingId::SavParOnMin, gui_text::kSavParOnMin, nullptr},
    {SettingId::ManActProc, gui_text::kManActProc, nullptr},
    {SettingId::ManParAdd, gui_text::kManParAdd, nullptr},
    {SettingId::ClrParAftAdd, gui_text::kClrParAftAdd, nullptr},
    {SettingId::NotProcKeys, gui_text::kNotProcKeys, nullptr},
    {SettingId::ConfirmExit, gui_text::kConfirmExit, nullptr},
    {SettingId::ShowWindow, gui_text::kShowWindow, nullptr},
    {SettingId::StayOnTop, gui_text::kStayOnTop, &P::StayOnTop},
    {SettingId::ShowAftStop, gui_text::kShowAftStop, nullptr},
    {SettingId::StopAftShow, gui_text::kStopAftShow, nullptr},
    {SettingId::StartOnMin, gui_text::kStartOnMin, nullptr},
    {SettingId::MinOnStart, gui_text::kMinOnStart, nullptr},
    {SettingId::Snap, gui_text::kSnap, &P::SnapToEdges},
};

constexpr OptionRow P::kListOptions[] = {
    {SettingId::AutoNumb, gui_text::kAutoNumb, &P::ListSwitch},
    {SettingId::DragDrop, gui_text::kDragDrop, nullptr},
    {SettingId::GoAftAdd, gui_text::kGoAftAdd, nullptr},
    {SettingId::GoAftDel, gui_text::kGoAftDel, nullptr},
    {SettingId::ManCurPos, gui_text::kManCurPos, nullptr},
    {SettingId::ShowStatus, gui_text::kShowStatus, &P::ListSwitch},
    {SettingId::ShowKeys, gui_text::kShowKeys, &P::ListSwitch},
};

namespace {

using namespace option_columns;

constexpr std::size_t kProgramRows = std::size(P::kProgramOptions);
constexpr std::size_t kListRows = std::size(P::kListOptions);
constexpr layout::Column kProgramColumn = ProgramOptionsColumn(kProgramRows);
constexpr layout::Column kListColumn = ListOptionsColumn(kListRows);
constexpr layout::Column kAddColumn = AddPositionColumn();
constexpr main_layout::OptionFrames kFrames = option_columns::Frames(kProgramRows, kListRows);
static_assert(main_layout::Fits(kFrames), "the option frames run past the window's right column");
static_assert(OptionRowsFit(kProgramOptionIds, static_cast<int>(kProgramRows)) &&
                  OptionRowsFit(kListOptionIds, static_cast<int>(kListRows)),
              "a column's rows outnumber its ids");

constexpr bool RowsHaveCaptions(const OptionRow* rows, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const AddedTextKey& own = rows[i].caption;
    if ((rows[i].captionKey != 0) == (own.key != nullptr)) return false;
    if (own.key && (own.section == nullptr || own.english == nullptr || *own.english == '\0')) return false;
  }
  return true;
}
static_assert(RowsHaveCaptions(P::kProgramOptions, kProgramRows) && RowsHaveCaptions(P::kListOptions, kListRows),
              "each row has a caption key or a caption of its own with its English text");

// The rows the first window had keep their places, and so their ids.
template <std::size_t N>
constexpr bool RowsBegin(const OptionRow* rows, const SettingId (&settings)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i].setting != settings[i]) return false;
  return true;
}
constexpr SettingId kFirstProgramRows[] = {SettingId::AutoRun,     SettingId::SavParOnMin,  SettingId::ManActProc,
                                           SettingId::ManParAdd,   SettingId::ClrParAftAdd, SettingId::NotProcKeys,
                                           SettingId::ConfirmExit, SettingId::ShowWindow,   SettingId::StayOnTop,
                                           SettingId::ShowAftStop, SettingId::StopAftShow,  SettingId::StartOnMin,
                                           SettingId::MinOnStart,  SettingId::Snap};
constexpr SettingId kFirstListRows[] = {SettingId::AutoNumb, SettingId::DragDrop,  SettingId::GoAftAdd,
                                        SettingId::GoAftDel, SettingId::ManCurPos, SettingId::ShowStatus,
                                        SettingId::ShowKeys};
static_assert(std::size(kFirstProgramRows) == static_cast<std::size_t>(kProgramOptionIds.firstRowCount) &&
                  std::size(kFirstListRows) == static_cast<std::size_t>(kListOptionIds.firstRowCount) &&
                  RowsBegin(P::kProgramOptions, kFirstProgramRows) && RowsBegin(P::kListOptions, kFirstListRows),
              "the first rows keep their places: the desktop tests and other programs know their ids");

constexpr ControlId kAddPositionIds[4] = {ControlId::AddAtTop, ControlId::AddInMiddle, ControlId::AddAtEnd,
                                          ControlId::AddAtPosition};

// A row after the program options' check boxes.
constexpr std::size_t ProgramRowIndex(ProgramRow row) { return kProgramRows + row; }

// A column of option check boxes, one per row, in `frame`.
bool CreateOptionColumn(std::vector<win::CheckBox>& boxes, const OptionIdRange& ids, const layout::Column& column,
                        HWND frame, int width, HFONT font) {
  bool ok = true;
  std::size_t slot = 0;
  for (win::CheckBox& box : boxes) {
    ok = box.Create(frame, "", column.Place(slot, 8, width, kCheckHeight), OptionBoxId(ids, static_cast<int>(slot)),
                    font) &&
         ok;
    ++slot;
    box.UseHandCursor();
  }
  return ok;
}

}  // namespace

main_layout::OptionFrames PreferencesPanel::Frames() { return kFrames; }

PreferencesPanel::PreferencesPanel(const PreferenceServices& services)
    : s_(services), programOptions_(std::size(kProgramOptions)), listOptions_(std::size(kListOptions)) {}

bool PreferencesPanel::Create(const PreferenceFrames& frames, HFONT font) {
  using win::EditBox;
  window_ = frames.window;
  bool ok = CreateOptionColumn(programOptions_, kProgramOptionIds, kProgramColumn, frames.programOptions, 178, font);
  auto check = [&ok](bool created) { ok = ok && created; };

  HWND program = frames.programOptions;
  check(transparencyLabel_.Create(program, "", kProgramColumn.Place(ProgramRowIndex(kTransparencyRow), 8, 151, 15),
                                  Id(ControlId::TransparencyLabel), font, win::Label::kLeft));
  EditBox::Options digits;
  digits.digitsOnly = true;
  digits.maxLength = 3;
  check(transparencyBox_.Create(program, kProgramColumn.Place(ProgramRowIndex(kTransparencyRow), 161, 25, 17),
                                Id(ControlId::TranspValue), font, digits));
  // "255" in the program's font takes every pixel inside the box's frame.
  SendMessageW(transparencyBox_.Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  check(programPriorityLabel_.Create(program, "", kProgramColumn.Place(ProgramRowIndex(kPriorityRow), 8, 70, 15, 3),
                                     Id(ControlId::PriorityLabel), font, win::Label::kLeft));
  check(programPriorityBox_.Create(program, kProgramColumn.Place(ProgramRowIndex(kPriorityRow), 80, 105, 0),
                                   Id(ControlId::Priority), font));
  check(languageLabel_.Create(program, "", kProgramColumn.Place(ProgramRowIndex(kLanguageRow), 8, 70, 15, 3),
                              Id(ControlId::LanguageLabel), font, win::Label::kLeft));
  check(languageBox_.Create(program, kProgramColumn.Place(ProgramRowIndex(kLanguageRow), 80, 105, 0),
                            Id(ControlId::Language), font));
  check(combinationRulesButton_.Create(
      program, KeyOf(AddedText::CombinationRulesButton).english,
      kProgramColumn.Place(ProgramRowIndex(kCombinationRulesRow), 8, 178,
                           kProgramColumn.RowHeight(ProgramRowIndex(kCombinationRulesRow))),
      Id(ControlId::CombinationRulesButton), font));

  check(CreateOptionColumn(listOptions_, kListOptionIds, kListColumn, frames.listOptions, 177, font));

  HWND add = frames.addPosition;
  for (int i = 0; i < 4; ++i)
    check(addPositions_[static_cast<std::size_t>(i)].Create(
        add, "", kAddColumn.Place(static_cast<std::size_t>(i), 8, i == 3 ? 121 : 123, kCheckHeight),
        Id(kAddPositionIds[static_cast<std::size_t>(i)]), font, {i == 0}));
  digits.maxLength = 4;
  check(userPosBox_.Create(add, kAddColumn.Place(3, 136, 31, 17), Id(ControlId::UserPos), font, digits));

  programPriorityBox_.UseHandCursor();
  languageBox_.UseHandCursor();
  for (auto& radio : addPositions_) radio.UseHandCursor();
  Wire();
  return ok;
}

// OK stores the dialog's values with the other preferences; Cancel drops them.
void PreferencesPanel::OpenCombinationRules() {
  CombinationRulesDialog dialog;
  if (const auto taken = dialog.Run(window_, s_.boxes, s_.texts, CombinationRulesOf(s_.settings)))
    StoreCombinationRules(*taken, s_.settings);
  s_.workingSet.Trim();
}

void PreferencesPanel::Wire() {
  combinationRulesButton_.onClick = [this] { OpenCombinationRules(); };
  for (std::size_t i = 0; i < programOptions_.size(); ++i)
    programOptions_[i].onClick = [this, i] { OnOptionClicked(kProgramOptions[i], programOptions_[i].Checked()); };
  for (std::size_t i = 0; i < listOptions_.size(); ++i)
    listOptions_[i].onClick = [this, i] { OnOptionClicked(kListOptions[i], listOptions_[i].Checked()); };

  transparencyBox_.onKeyUp = [this](int key) { OnTransparencyKey(key); };
  transparencyBox_.onFocusLost = [this] { OnTransparencyKey(lastTransparencyKey_); };
  transparencyLabel_.onMouseDown = [this](int button) {
    if (button != VK_RBUTTON) return;
    ApplyOpacity(255);
    transparencyBox_.SetText("255");
    transparencyBox_.CaretToEnd();
    transparencyBox_.Focus();
    transparencyBox_.SelectAll();
  };
  userPosBox_.onKeyUp = [this](int key) { OnUserPosKey(key); };
  userPosBox_.onFocusLost = [this] { OnUserPosKey(0); };
  for (int i = 0; i < 4; ++i) addPositions_[static_cast<std::size_t>(i)].onClick = [this, i] { OnAddPositionClicked(i); };
  addPositions_[3].onMouseDown = [this](int button) {
    if (button != VK_RBUTTON || !userPosBox_.Enabled()) return;
    userPosBox_.SetText("1");
    userPosBox_.CaretToEnd();
    userPosBox_.Focus();
    userPosBox_.SelectAll();
  };

  programPriorityBox_.onSelectionChange = [this] {
    // Asked once the list has finished with the key or click: a drop-down
    // list may report one keyboard change twice, and a question asked inside
    // the first report would come again.
    if (priorityChoicePending_) return;
    priorityChoicePending_ = true;
    PostMessageW(window_, kPriorityChosenMessage, 0, 0);
  };
  languageBox_.onSelectionChange = [this] { OnLanguageChosen(); };
  languageBox_.onKeyDown = [this](int key) {
    if (key != VK_F5) return;
    if (s_.settings.Flag(SettingId::MsgFindLang) && !Asked(s_.boxes, LanguageRescanQuestion(s_.texts))) return;
    FillLanguageList();
  };
}

void PreferencesPanel::OnOptionClicked(const OptionRow& row, bool on) {
  s_.settings.SetFlag(row.setting, on);
  if (row.behaviour) (this->*row.behaviour)(row.setting, on);
}

void PreferencesPanel::WriteAutoRunValue(bool on) { win::WriteAutoRunValue(on); }

void PreferencesPanel::GuiText(int key, const std::string& text) {
  for (std::size_t i = 0; i < programOptions_.size(); ++i)
    if (kProgramOptions[i].captionKey == key) programOptions_[i].SetText(text);
  for (std::size_t i = 0; i < listOptions_.size(); ++i)
    if (kListOptions[i].captionKey == key) listOptions_[i].SetText(text);
}

void PreferencesPanel::PackTexts(const ProfileReader& pack) {
  combinationRulesButton_.SetText(PackTextOr(pack, KeyOf(AddedText::CombinationRulesButton)));
  for (std::size_t i = 0; i < programOptions_.size(); ++i)
    if (kProgramOptions[i].caption.key) programOptions_[i].SetText(PackTextOr(pack, kProgramOptions[i].caption));
  for (std::size_t i = 0; i < listOptions_.size(); ++i)
    if (kListOptions[i].caption.key) listOptions_[i].SetText(PackTextOr(pack, kListOptions[i].caption));
}

void PreferencesPanel::SetCaption(GuiCaption control, const std::string& text) {
  switch (control) {
    case GuiCaption::TransparencyLabel: transparencyLabel_.SetText(text); break;
    case GuiCaption::ProgramPriorityLabel: programPriorityLabel_.SetText(text); break;
    case GuiCaption::LanguageLabel: languageLabel_.SetText(text); break;
    case GuiCaption::AddAtTopRadio:
    case GuiCaption::AddInMiddleRadio:
    case GuiCaption::AddAtEndRadio:
    case GuiCaption::AddAtPositionRadio:
      addPositions_[static_cast<std::size_t>(control) - static_cast<std::size_t>(GuiCaption::AddAtTopRadio)].SetText(
          text);
      break;
    default: break;
  }
}

void PreferencesPanel::FitPriorityList() {
  programPriorityBox_.FitHorizontalExtent();
  programPriorityBox_.Select(0);
}

bool PreferencesPanel::DragDropChecked() const {
  for (std::size_t i = 0; i < listOptions_.size(); ++i)
    if (kListOptions[i].setting == SettingId::DragDrop) return listOptions_[i].Checked();
  return false;
}

int PreferencesPanel::TransparencyBoxNumber() const { return LeadingNumber(transparencyBox_.Text()); }

void PreferencesPanel::CommitTransparencyBox() {
  lastTransparencyKey_ = VK_RETURN;
  OnTransparencyKey(VK_RETURN);
}

AddPosition PreferencesPanel::AddOnPos() const {
  for (int i = 0; i < 4; ++i)
    if (addPositions_[static_cast<std::size_t>(i)].Checked()) return static_cast<AddPosition>(i);
  return AddPosition::End;
}

void PreferencesPanel::OnTransparencyKey(int key) {
  EditBoxField field(transparencyBox_);
  if (std::optional<int> committed = CheckNumberBox(field, NumberKeyOf(key), kTransparencyRange))
    ApplyOpacity(*committed);
}

void PreferencesPanel::OnUserPosKey(int key) {
  EditBoxField field(userPosBox_);
  CheckNumberBox(field, NumberKeyOf(key), kUserPosRange);
}

void PreferencesPanel::OnAddPositionClicked(int choice) {
  userPosBox_.Enable(choice == 3);
  if (choice == 3 && s_.settings.Flag(SettingId::SelUserPos)) {
    userPosBox_.SelectAll();
    userPosBox_.Focus();
  }
}

void PreferencesPanel::OnProgramPriorityChosen() {
  priorityChoicePending_ = false;
  const int chosen = programPriorityBox_.Selected();
  if (chosen == priorityIndex_ || chosen < 0) return;
  if (s_.settings.Flag(SettingId::MsgPriority)) {
    if (Asked(s_.boxes, PriorityQuestion(s_.texts, programPriorityBox_.ItemText(chosen))))
      ApplyProgramPriority(chosen);
    else
      programPriorityBox_.Select(priorityIndex_);
    s_.workingSet.Trim();
    return;
  }
  ApplyProgramPriority(chosen);
}

void PreferencesPanel::OnLanguageChosen() {
  const int chosen = languageBox_.Selected();
  if (chosen < 0) return;
  const std::string name = languageBox_.ItemText(chosen);
  if (name == s_.settings.Text(SettingId::Language)) return;
  s_.settings.SetText(SettingId::Language, name);
  if (s_.settings.Flag(SettingId::MsgAftLang)) {
    s_.boxes.GuardedMessageBox(LanguageChangedNotice(s_.texts, name), BoxKind::Notice);
    s_.workingSet.Trim();
  }
}

// --- targets of the settings load ---

void PreferencesPanel::CheckOptionBoxes(const SettingsValues& values) {
  for (std::size_t i = 0; i < programOptions_.size(); ++i)
    programOptions_[i].SetChecked(values.Flag(kProgramOptions[i].setting));
  for (std::size_t i = 0; i < listOptions_.size(); ++i)
    listOptions_[i].SetChecked(values.Flag(kListOptions[i].setting));
}

void PreferencesPanel::SetTopMost(bool on) { s_.window.SetTopmost(on); }

void PreferencesPanel::SetTransparency(int value) {
  ApplyOpacity(value);
  transparencyBox_.SetText(std::to_string(value));
}

void PreferencesPanel::ApplyOpacity(int value) {
  opacity_ = value;
  s_.window.SetOpacity(value);
}

void PreferencesPanel::SetProgramPriority(int index) {
  programPriorityBox_.Select(index);
  ApplyProgramPriority(index);
}

void PreferencesPanel::ApplyProgramPriority(int index) {
  s_.priority.SetOwnPriority(static_cast<std::uint8_t>(index));
  priorityIndex_ = index;
}

void PreferencesPanel::FillLanguageList() {
  win::LanguageFolderSearch finder(s_.programFolder);
  win::ComboLanguageList list(languageBox_.Handle());
  vantor::FillLanguageList(finder, list, s_.settings.Text(SettingId::Language), s_.boxes);
}

void PreferencesPanel::SetAddPosition(int choice, const std::string& userPosText) {
  for (int i = 0; i < 4; ++i) addPositions_[static_cast<std::size_t>(i)].SetChecked(i == choice);
  userPosBox_.SetText(userPosText);
  userPosBox_.Enable(choice == 3);
}

// --- the save ---

void PreferencesPanel::CollectForSave(SettingsValues& values) const {
  for (std::size_t i = 0; i < programOptions_.size(); ++i)
    values.SetFlag(kProgramOptions[i].setting, programOptions_[i].Checked());
  for (std::size_t i = 0; i < listOptions_.size(); ++i)
    values.SetFlag(kListOptions[i].setting, listOptions_[i].Checked());
  values.SetNumber(SettingId::TranspValue, opacity_);
  values.SetNumber(SettingId::Priority, priorityIndex_);
  int choice = 0;
  for (int i = 0; i < 4; ++i)
    if (addPositions_[static_cast<std::size_t>(i)].Checked()) choice = i;
  values.SetNumber(SettingId::AddOnPos, choice);
  values.SetText(SettingId::UserPos, userPosBox_.Text());
}

}  // namespace vantor
