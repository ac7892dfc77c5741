// The Run values in the registry: the machine's and the user's
// "SOFTWARE\Microsoft\Windows\CurrentVersion\Run" keys.
#pragma once

#include "prefs/autorun.h"

namespace vantor::win {

constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kRunValueName = "QX";

class RegistryRunValues : public RunValueStore {
 public:
  bool WriteRunValue(RunHive hive, const std::string& data) override;
  bool RunValueExists(RunHive hive) const override;
};

// Writes or empties the Run values for this program file.
void WriteAutoRunValue(bool on);

}  // namespace vantor::win
