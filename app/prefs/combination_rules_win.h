// The preferences' dialog of when the combinations act: the pause
// combination (captured as the editor captures an entry's keys, with the same
// warning), the pause while a full-screen program is in front and the
// programs in front that pause the combinations. Modal to the main window,
// sized for its own DPI, with a font of its own.
#pragma once

#include <array>
#include <optional>

#include "i18n/language_texts.h"
#include "i18n/message_boxes_win.h"
#include "prefs/combination_rules.h"
#include "win/async_keys.h"
#include "win/controls.h"
#include "win/modal_dialog_win.h"

namespace vantor {

class CombinationRulesDialog : private win::ModalDialog {
 public:
  CombinationRulesDialog();
  ~CombinationRulesDialog() override;
  // Shows `rules` and runs until OK or Cancel; what OK took, or nullopt.
  std::optional<CombinationRules> Run(HWND owner, win::WinMessageBoxes& boxes, const LanguageTexts& texts,
                                      const CombinationRules& rules);

 private:
  bool CreateControls(const LanguageTexts& texts);
  void WireKeyCapture();
  void Show(const CombinationRules& rules);
  void OnShown() override;
  CombinationRules Taken() const;
  void ShowKeyWarning();
  void SetMainKey(int code);
  void Accept() override;

  const LanguageTexts* texts_ = nullptr;
  const CombinationRules* shown_ = nullptr;  // while Run runs
  win::Label pauseLabel_, warning_, frontLabel_;
  std::array<win::DropDownList, kModifierSlots> modifiers_;
  win::EditBox keyBox_, front_;
  win::CheckBox fullScreen_;
  win::PushButton pick_, ok_, cancel_;
  win::AsyncKeys asyncKeys_;
  std::uint8_t mainKey_ = 0;
  std::optional<CombinationRules> taken_;
};

}  // namespace vantor
