#include "catalogue/settings/settings_exchange.h"

#include "catalogue/list_commands.h"

namespace vantor {

bool LoadSettings(const ProfileReader& file, SettingsValues& values, PreferenceLoadTargets& preferences,
                  ProgramLoadTargets& targets, MessageBoxes& boxes) {
  ReadSettings(file, LoadStep::Main, values);
  for (int command = 0; command < kListCommandCount; ++command)
    ReadSwitch(file, ListCommandQuestionKey(command), values);
  targets.ApplyOptionSwitches(values);

  if (!targets.LoadLanguagePack(values.Text(SettingId::Language))) {
    boxes.FatalMessage(FatalText::DataDamaged);
    return false;
  }
  preferences.WriteAutoRunValue(values.Flag(SettingId::AutoRun));

  const bool resume = values.Flag(SettingId::ManActProc) && values.Flag(SettingId::ActionProc);
  values.SetFlag(SettingId::ActionProc, false);
  if (resume)
    targets.StartProcessing();
  else
    targets.ShowStoppedTip();

  preferences.SetTopMost(values.Flag(SettingId::StayOnTop));
  preferences.SetSnap(values.Flag(SettingId::Snap));
  // The key table has brought TranspValue, Priority and TimerStatus into range.
  preferences.SetTransparency(values.Number(SettingId::TranspValue));
  preferences.SetProgramPriority(values.Number(SettingId::Priority));
  targets.SetStatusInterval(values.Number(SettingId::TimerStatus));
  ReadSettings(file, LoadStep::ProgramExtras, values);
  preferences.FillLanguageList();
  targets.EnableStatusTimer(values.Flag(SettingId::ShowStatus));

  ReadSettings(file, LoadStep::AddPosition, values);
  preferences.SetAddPosition(values.Number(SettingId::AddOnPos), values.Text(SettingId::UserPos));

  TProg tmpl;
  TemplateFromSettings(values, tmpl);
  targets.SetTemplate(tmpl);

  ReadSettings(file, LoadStep::ListSymbols, values);
  targets.SetListSymbols(values);
  return true;
}

}  // namespace vantor
