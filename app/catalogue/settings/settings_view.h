// The settings as the rules read them while the program runs. The main window
// keeps a SettingsValues in step with its option boxes and hands out this
// read-only view, so that no rule reaches into a control.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/settings/settings_file.h"

namespace vantor {

class SettingsView {
 public:
  virtual ~SettingsView() = default;
  virtual bool Flag(SettingId id) const = 0;
  virtual const std::string& Text(SettingId id) const = 0;
  // A [MESSAGES] switch named by another table's row.
  virtual bool Switch(std::string_view messagesKey) const = 0;
};

class SettingsValuesView : public SettingsView {
 public:
  explicit SettingsValuesView(const SettingsValues& values) : values_(values) {}
  bool Flag(SettingId id) const override { return values_.Flag(id); }
  const std::string& Text(SettingId id) const override { return values_.Text(id); }
  bool Switch(std::string_view messagesKey) const override { return values_.Switch(messagesKey); }

 private:
  const SettingsValues& values_;
};

}  // namespace vantor
