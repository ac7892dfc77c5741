// The settings load: reads "QX.ini" step by step and applies what follows
// from the values in a fixed order (language pack, autorun, key processing,
// window options, priority, timer, language list, add position, template,
// list symbols). The save writes back what the program holds.
#pragma once

#include <string>

#include "catalogue/prog.h"
#include "base/profile_store.h"
#include "catalogue/settings/settings_file.h"
#include "i18n/message_boxes.h"

namespace vantor {

// What the load applies to the preferences panel.
class PreferenceLoadTargets {
 public:
  // The Run value of the platform's start-up list.
  virtual void WriteAutoRunValue(bool on) = 0;
  virtual void SetTopMost(bool on) = 0;
  virtual void SetSnap(bool on) = 0;
  // The window's opacity, and the number written into the transparency box.
  virtual void SetTransparency(int value) = 0;
  // Selects the index in the program's priority list and applies it.
  virtual void SetProgramPriority(int index) = 0;
  virtual void FillLanguageList() = 0;
  virtual void SetAddPosition(int choice, const std::string& userPosText) = 0;

 protected:
  ~PreferenceLoadTargets() = default;  // never deleted through the interface
};

// What the load applies to the rest of the program.
class ProgramLoadTargets {
 public:
  // The option switches read so far: their check boxes, the list display
  // and the launch notices follow them.
  virtual void ApplyOptionSwitches(const SettingsValues& values) = 0;
  virtual bool LoadLanguagePack(const std::string& name) = 0;
  // Key processing as the tray menu's start/stop command starts it, question included.
  virtual void StartProcessing() = 0;
  virtual void ShowStoppedTip() = 0;
  virtual void SetStatusInterval(int milliseconds) = 0;
  virtual void EnableStatusTimer(bool on) = 0;
  virtual void SetTemplate(const TProg& tmpl) = 0;
  virtual void SetListSymbols(const SettingsValues& values) = 0;

 protected:
  ~ProgramLoadTargets() = default;  // never deleted through the interface
};

// The whole load. False when the language pack is unusable: then the fatal
// message has been raised (it returns only in tests) and nothing after it ran.
bool LoadSettings(const ProfileReader& file, SettingsValues& values, PreferenceLoadTargets& preferences,
                  ProgramLoadTargets& program, MessageBoxes& boxes);
}  // namespace vantor
