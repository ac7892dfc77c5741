// The small owned dialog that edits an entry's launch options: arguments,
// start-in folder, the launch flags (Front) and whom it runs as. Modal to the main window while it is up, and
// like the boxes it keeps the tray's commands away; sized for its own DPI,
// with a font of its own.
#pragma once

#include <array>
#include <optional>

#include "i18n/added_texts.h"
#include "i18n/message_boxes_win.h"
#include "ui/launch_options.h"
#include "win/controls.h"
#include "win/modal_dialog_win.h"

namespace vantor {

class LaunchOptionsDialog : private win::ModalDialog, private LaunchOptionsFields {
 public:
  // Shows `options` and runs until OK or Cancel; what OK took, or nullopt.
  std::optional<LaunchOptions> Run(HWND owner, win::WinMessageBoxes& boxes, const AddedTexts& texts,
                                   const LaunchOptions& options, bool notCopy);
  LaunchOptionsDialog();
  ~LaunchOptionsDialog() override;

 private:
  bool CreateControls(const AddedTexts& texts);
  void OnShown() override;
  void Accept() override;

  std::string Text(LaunchText box) const override { return Box(box).Text(); }
  void SetText(LaunchText box, const std::string& text) override { Box(box).SetText(text); }
  bool Checked(std::size_t check) const override { return checks_[check].Checked(); }
  void SetChecked(std::size_t check, bool checked) override { checks_[check].SetChecked(checked); }
  void EnableCheck(std::size_t check, bool enabled) override { checks_[check].Enable(enabled); }
  std::size_t RunAsIndex() const override {
    const int index = runAs_.Selected();
    return index < 0 ? 0 : static_cast<std::size_t>(index);
  }
  void SetRunAsIndex(std::size_t index) override { runAs_.Select(static_cast<int>(index)); }
  void Focus(LaunchText box) override {
    Box(box).Focus();
    Box(box).SelectAll();
  }
  void RefuseProgramName(LaunchText box, const std::string& name) override;
  win::EditBox& Box(LaunchText box) const;
  bool CreateScopeControls(const AddedTexts& texts);
  // Appends the program of a window picked from the open ones to `box`.
  void PickInto(LaunchText box, const win::PushButton& button);

  win::Label argumentsLabel_, startInLabel_;
  win::EditBox arguments_, startIn_;
  std::array<win::CheckBox, kLaunchFlagCount> checks_;  // the launch flags, Front first
  win::Label runAsLabel_;
  win::DropDownList runAs_;
  LaunchOptions shown_;
  win::Label onlyInLabel_, notInLabel_, scopeHint_;
  win::EditBox onlyIn_, notIn_;
  win::PushButton pickOnlyIn_, pickNotIn_;
  const AddedTexts* texts_ = nullptr;
  win::PushButton ok_, cancel_;
  bool notCopy_ = false;
  std::optional<LaunchOptions> taken_;
};

}  // namespace vantor
