#include "ui/launch_options_win.h"

#include "base/wide_text_win.h"
#include "catalogue/program_scope.h"
#include "ui/launch_options_layout.h"
#include "ui/program_picker.h"
#include "ui/program_picker_win.h"
#include "win/dpi_win.h"

namespace vantor {

namespace {

namespace layout = launch_layout;

constexpr win::ScaledFrame kFrame{layout::kClient, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                                  WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT};

}  // namespace

LaunchOptionsDialog::LaunchOptionsDialog() : ModalDialog(kFrame) {}

LaunchOptionsDialog::~LaunchOptionsDialog() { Destroy(); }

bool LaunchOptionsDialog::CreateControls(const AddedTexts& texts) {
  HWND self = Handle();
  HFONT font = Font();
  win::EditBox::Options line;
  line.swallowEnterAndEsc = false;  // Enter and Esc reach the dialog manager: OK and Cancel
  using win::Label;
  bool ok = argumentsLabel_.Create(self, texts[AddedText::ArgumentsLabel], layout::kArgumentsLabel, 10, font,
                                   Label::kLeft);
  ok = ok && arguments_.Create(self, layout::kArguments, 11, font, line);
  ok = ok && startInLabel_.Create(self, texts[AddedText::StartInLabel], layout::kStartInLabel, 12, font, Label::kLeft);
  ok = ok && startIn_.Create(self, layout::kStartIn, 13, font, line);
  for (std::size_t i = 0; i < checks_.size(); ++i)
    ok = ok && checks_[i].Create(self, texts[LaunchFlag(i).caption], layout::Check(i), 14 + static_cast<int>(i), font);
  // After the check boxes, whose identifiers run on from 14 as the table grows.
  ok = ok && runAsLabel_.Create(self, texts[AddedText::RunAsLabel], layout::kRunAsLabel, 40, font, Label::kLeft);
  ok = ok && runAs_.Create(self, layout::kRunAs, 41, font);
  for (AddedText choice : {AddedText::RunAsAsked, AddedText::RunAsAdmin, AddedText::RunAsUser})
    if (ok) runAs_.Append(texts[choice]);
  ok = ok && CreateScopeControls(texts);
  ok = ok && ok_.Create(self, texts[AddedText::OkButton], layout::kOk, IDOK, font);
  ok = ok && cancel_.Create(self, texts[AddedText::CancelButton], layout::kCancel, IDCANCEL, font);
  if (!ok) return false;
  ok_.onClick = [this] { Accept(); };
  cancel_.onClick = [this] { Finish(); };
  return true;
}

bool LaunchOptionsDialog::CreateScopeControls(const AddedTexts& texts) {
  HWND self = Handle();
  HFONT font = Font();
  win::EditBox::Options line;
  line.swallowEnterAndEsc = false;
  using win::Label;
  texts_ = &texts;
  bool ok = onlyInLabel_.Create(self, texts[AddedText::OnlyInLabel], layout::kOnlyInLabel, 60, font, Label::kLeft);
  ok = ok && onlyIn_.Create(self, layout::kOnlyIn, 61, font, line);
  ok = ok && pickOnlyIn_.Create(self, texts[AddedText::PickProgramButton], layout::kOnlyInPick, 62, font);
  ok = ok && notInLabel_.Create(self, texts[AddedText::NotInLabel], layout::kNotInLabel, 63, font, Label::kLeft);
  ok = ok && notIn_.Create(self, layout::kNotIn, 64, font, line);
  ok = ok && pickNotIn_.Create(self, texts[AddedText::PickProgramButton], layout::kNotInPick, 65, font);
  ok = ok && scopeHint_.Create(self, texts[AddedText::ProgramListHint], layout::kScopeHint, 66, font, Label::kLeft);
  if (!ok) return false;
  pickOnlyIn_.onClick = [this] { PickInto(LaunchText::OnlyIn, pickOnlyIn_); };
  pickNotIn_.onClick = [this] { PickInto(LaunchText::NotIn, pickNotIn_); };
  return true;
}

win::EditBox& LaunchOptionsDialog::Box(LaunchText box) const {
  switch (box) {
    case LaunchText::Arguments: return const_cast<win::EditBox&>(arguments_);
    case LaunchText::StartIn: return const_cast<win::EditBox&>(startIn_);
    case LaunchText::OnlyIn: return const_cast<win::EditBox&>(onlyIn_);
    case LaunchText::NotIn: return const_cast<win::EditBox&>(notIn_);
  }
  return const_cast<win::EditBox&>(arguments_);
}

void LaunchOptionsDialog::PickInto(LaunchText box, const win::PushButton& button) {
  RECT below{};
  GetWindowRect(button.Handle(), &below);
  const std::string picked = win::PickOpenProgram(Handle(), {below.left, below.bottom});
  if (picked.empty()) return;
  SetText(box, AppendProgramName(Text(box), picked));
  Box(box).Focus();
}

// The box is owned by the dialog: one owned by the main window would enable
// it again when it closes.
void LaunchOptionsDialog::RefuseProgramName(LaunchText, const std::string& name) {
  if (!texts_) return;
  MessageBoxW(Handle(), win::Wide(BadProgramNameMessage(*texts_, name)).c_str(),
              win::Wide((*texts_)[AddedText::LaunchOptionsTitle]).c_str(), MB_OK | MB_ICONWARNING);
}

std::optional<LaunchOptions> LaunchOptionsDialog::Run(HWND owner, win::WinMessageBoxes& boxes,
                                                      const AddedTexts& texts, const LaunchOptions& options,
                                                      bool notCopy) {
  if (!CreateCentred(owner, "VantorLaunchOptions", texts[AddedText::LaunchOptionsTitle].c_str()) ||
      !CreateControls(texts))
    return std::nullopt;
  shown_ = options;
  notCopy_ = notCopy;

  // Modal like the boxes and the file dialog: the tray's commands wait while it is up.
  const bool wasModalFree = boxes.ModalFree();
  boxes.SetModalFree(false);
  RunModal(owner);
  boxes.SetModalFree(wasModalFree);
  return taken_;
}

// After showing: it focuses a box.
void LaunchOptionsDialog::OnShown() { ShowLaunchOptions(*this, shown_, notCopy_); }

void LaunchOptionsDialog::Accept() {
  taken_ = AcceptLaunchOptions(*this, shown_);
  if (taken_) Finish();
}

}  // namespace vantor
