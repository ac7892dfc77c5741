// The launch options of an entry (arguments, start-in folder, the launch
// flags of kEntryFlags) as the
// editor holds them, and the rules of the small dialog that edits them. The
// dialog's controls come through LaunchOptionsFields; tests use a fake.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "i18n/added_texts.h"

namespace vantor {

struct LaunchOptions {
  std::string arguments;
  std::string startIn;
  // The yes/no launch options: flags[i] stands for LaunchFlag(i), Front first.
  std::array<bool, kLaunchFlagCount> flags{};
  std::string runAs = {};  // as TProg::RunAs
  // The programs in front the entry fires in, and those it does not.
  std::string onlyIn{};
  std::string notIn{};

  static LaunchOptions Of(const TProg& entry);
  // Copies them into the values the catalogue stores.
  void CopyTo(EntryValues& values) const;
  bool operator==(const LaunchOptions& other) const;
  bool operator!=(const LaunchOptions& other) const { return !(*this == other); }
};

enum class LaunchText : std::uint8_t {
  Arguments,
  StartIn,
  OnlyIn,
  NotIn,
};

class LaunchOptionsFields {
 public:
  virtual ~LaunchOptionsFields() = default;
  virtual std::string Text(LaunchText box) const = 0;
  virtual void SetText(LaunchText box, const std::string& text) = 0;
  virtual void Focus(LaunchText box) = 0;
  // The check box of launch flag `check` (LaunchFlag(check), Front is 0).
  virtual bool Checked(std::size_t check) const = 0;
  virtual void SetChecked(std::size_t check, bool checked) = 0;
  virtual void EnableCheck(std::size_t check, bool enabled) = 0;
  // The "run as" list: its index is a RunAsChoice.
  virtual std::size_t RunAsIndex() const = 0;
  virtual void SetRunAsIndex(std::size_t index) = 0;
  // Tells the user that `name` in `box` is no program file name.
  virtual void RefuseProgramName(LaunchText box, const std::string& name) = 0;
};

// Fills the dialog. A flag that acts only with "only one copy" (Front) can be
// changed only while that is ticked: without it a running program is started
// again, so there is no window to bring forward; a value stored without it is
// kept as it is.
void ShowLaunchOptions(LaunchOptionsFields& fields, const LaunchOptions& options, bool notCopy);

// The dialog's values when OK may close it; nullopt with the box that holds a
// line break focused (the archive keeps one value per line), or with a
// program list's first bad name refused and its box focused. A "run as" value
// this version does not know, shown as the first choice, stays as it was while
// that choice stays.
std::optional<LaunchOptions> AcceptLaunchOptions(LaunchOptionsFields& fields, const LaunchOptions& shown);

}  // namespace vantor
