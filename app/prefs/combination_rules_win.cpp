#include "prefs/combination_rules_win.h"

#include "base/wide_text_win.h"
#include "catalogue/key_codes.h"
#include "catalogue/program_scope.h"
#include "engine/key_conflicts.h"
#include "engine/keyboard_probe_win.h"
#include "i18n/composed_messages.h"
#include "ui/key_capture_win.h"
#include "ui/program_picker.h"
#include "ui/program_picker_win.h"
#include "win/dpi_win.h"

namespace vantor {

namespace {

// For 96 DPI; the dialog scales its client area and every control.
constexpr PixelSize kClient{372, 196};
constexpr PixelBox kPauseLabel{10, 10, 352, 15};
constexpr PixelBox Modifier(int slot) { return {10 + 66 * slot, 28, 62, 0}; }
constexpr PixelBox kKeyBox{276, 29, 86, 19};
constexpr PixelBox kWarning{10, 54, 352, 15};
constexpr PixelBox kFullScreen{10, 78, 352, 17};
constexpr PixelBox kFrontLabel{10, 104, 352, 15};
constexpr PixelBox kFront{10, 121, 268, 19};
constexpr PixelBox kPick{286, 119, 76, 23};
constexpr PixelBox kOk{202, 162, 75, 23};
constexpr PixelBox kCancel{287, 162, 75, 23};

constexpr win::ScaledFrame kFrame{kClient, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                                  WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT};

// What OK cannot take is refused with a box that says why. The box is owned
// by the dialog: one owned by the main window would enable it again when it
// closes.
void Refuse(HWND dialog, const std::string& why, const LanguageTexts& texts) {
  MessageBoxW(dialog, win::Wide(why).c_str(), win::Wide(texts.added[AddedText::CombinationRulesTitle]).c_str(),
              MB_OK | MB_ICONWARNING);
}

// The menu of the open windows' programs drops below the Pick button; the
// picked file name joins the list.
void PickProgramInFront(HWND dialog, const win::PushButton& pick, win::EditBox& programs) {
  RECT below{};
  GetWindowRect(pick.Handle(), &below);
  const std::string picked = win::PickOpenProgram(dialog, {below.left, below.bottom});
  if (picked.empty()) return;
  programs.SetText(AppendProgramName(programs.Text(), picked));
  programs.Focus();
}

}  // namespace

CombinationRulesDialog::CombinationRulesDialog() : ModalDialog(kFrame) {}

CombinationRulesDialog::~CombinationRulesDialog() { Destroy(); }

bool CombinationRulesDialog::CreateControls(const LanguageTexts& texts) {
  const HWND self = Handle();
  const HFONT font = Font();
  const AddedTexts& added = texts.added;
  using win::Label;
  bool ok = pauseLabel_.Create(self, added[AddedText::PauseKeysLabel], kPauseLabel, 10, font, Label::kLeft);
  for (int slot = 0; slot < kModifierSlots; ++slot) {
    win::DropDownList& box = modifiers_[static_cast<std::size_t>(slot)];
    ok = ok && box.Create(self, Modifier(slot), 11 + slot, font);
    for (int choice = 0; ok && choice < kModifierChoiceCount; ++choice)
      box.Append(texts.gui[gui_text::kFirstModifierName + choice]);
  }
  win::EditBox::Options keyOptions;
  keyOptions.readOnly = true;
  keyOptions.wantAllKeys = true;
  ok = ok && keyBox_.Create(self, kKeyBox, 15, font, keyOptions);
  ok = ok && warning_.Create(self, "", kWarning, 16, font, Label::kLeft);
  ok = ok && fullScreen_.Create(self, added[AddedText::PauseFullScreenCheck], kFullScreen, 17, font);
  ok = ok && frontLabel_.Create(self, added[AddedText::PauseWhenFrontLabel], kFrontLabel, 18, font, Label::kLeft);
  win::EditBox::Options line;
  line.swallowEnterAndEsc = false;  // Enter and Esc reach the dialog manager: OK and Cancel
  ok = ok && front_.Create(self, kFront, 19, font, line);
  ok = ok && pick_.Create(self, added[AddedText::PickProgramButton], kPick, 20, font);
  ok = ok && ok_.Create(self, added[AddedText::OkButton], kOk, IDOK, font);
  ok = ok && cancel_.Create(self, added[AddedText::CancelButton], kCancel, IDCANCEL, font);
  if (!ok) return false;
  WireKeyCapture();
  pick_.onClick = [this] { PickProgramInFront(Handle(), pick_, front_); };
  ok_.onClick = [this] { Accept(); };
  cancel_.onClick = [this] { Finish(); };
  return true;
}

// The editor's capture: a modifier is taken when its key is released in its
// box, the main key when it is released in the key box.
void CombinationRulesDialog::WireKeyCapture() {
  for (win::DropDownList& box : modifiers_) {
    box.onSelectionChange = [this] { ShowKeyWarning(); };
    box.onMessage = [this, &box](UINT message, WPARAM wParam, LPARAM lParam) {
      if (IsKeyRelease(message)) {
        if (const std::optional<int> choice = ModifierFromKeyUp(static_cast<int>(wParam & 0xFF), asyncKeys_))
          box.Select(*choice);
        ShowKeyWarning();
      }
      return ModifierBoxSystemKey(box, message, wParam, lParam);
    };
  }
  keyBox_.onMessage = [this](UINT message, WPARAM wParam, LPARAM) {
    if (IsKeyRelease(message)) {
      SetMainKey(static_cast<int>(wParam));
      ShowKeyWarning();
      return true;
    }
    return KeyBoxSwallows(message);
  };
}

void CombinationRulesDialog::SetMainKey(int code) {
  const std::string& name = KeyName(code);
  mainKey_ = name.empty() ? 0 : static_cast<std::uint8_t>(code);
  keyBox_.SetText(name);
}

void CombinationRulesDialog::Show(const CombinationRules& rules) {
  for (int slot = 0; slot < kModifierSlots; ++slot)
    modifiers_[static_cast<std::size_t>(slot)].Select(rules.pauseKeys.slots[static_cast<std::size_t>(slot)]);
  SetMainKey(rules.pauseKeys.slots[kMainKeySlot]);
  fullScreen_.SetChecked(rules.pauseFullScreen);
  front_.SetText(rules.pauseWhenFront);
  ShowKeyWarning();
}

CombinationRules CombinationRulesDialog::Taken() const {
  CombinationRules rules;
  for (int slot = 0; slot < kModifierSlots; ++slot) {
    const int choice = modifiers_[static_cast<std::size_t>(slot)].Selected();
    rules.pauseKeys.slots[static_cast<std::size_t>(slot)] =
        static_cast<std::uint8_t>(choice > 0 && choice < kModifierChoiceCount ? choice : 0);
  }
  rules.pauseKeys.slots[kMainKeySlot] = mainKey_;
  rules.pauseFullScreen = fullScreen_.Checked();
  rules.pauseWhenFront = front_.Text();
  return rules;
}

// The editor's warning, less the catalogue's entries: the editor names those.
void CombinationRulesDialog::ShowKeyWarning() {
  const PauseKeys keys = Taken().pauseKeys;
  Combination combination;
  for (int slot = 0; slot < kModifierSlots; ++slot) combination.modifiers[slot] = keys.slots[slot];
  combination.mainKey = keys.slots[kMainKeySlot];
  win::PlatformKeyboardProbe probe;
  const TProgArray none;
  warning_.SetText(ConflictWarning(FindKeyConflicts(combination, none, -1, probe), none, *texts_));
}

// A modifier chosen twice is refused as the editor refuses it; a list with
// a name no file can have, with the name.
void CombinationRulesDialog::Accept() {
  CombinationRules rules = Taken();
  const int repeated = RepeatedModifierSlot(rules.pauseKeys);
  if (repeated >= 0) {
    Refuse(Handle(), EditorErrorText(*texts_, EditorError::RepeatedModifier), *texts_);
    modifiers_[static_cast<std::size_t>(repeated)].Focus();
    return;
  }
  const std::string fault = ProgramListFault(rules.pauseWhenFront, texts_->added);
  if (!fault.empty()) {
    Refuse(Handle(), fault, *texts_);
    front_.Focus();
    return;
  }
  taken_ = std::move(rules);
  Finish();
}

std::optional<CombinationRules> CombinationRulesDialog::Run(HWND owner, win::WinMessageBoxes& boxes,
                                                            const LanguageTexts& texts, const CombinationRules& rules) {
  texts_ = &texts;
  if (!CreateCentred(owner, "VantorCombinationRules", texts.added[AddedText::CombinationRulesTitle].c_str()) ||
      !CreateControls(texts))
    return std::nullopt;
  shown_ = &rules;
  // Modal like the boxes and the file dialog: the tray's commands wait while it is up.
  const bool wasModalFree = boxes.ModalFree();
  boxes.SetModalFree(false);
  RunModal(owner);
  boxes.SetModalFree(wasModalFree);
  return taken_;
}

void CombinationRulesDialog::OnShown() {
  Show(*shown_);
  modifiers_[0].Focus();
}

}  // namespace vantor
