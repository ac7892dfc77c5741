// The launch options of an entry (arguments, start-in folder, Front) as the
// editor holds them, and the rules of the small dialog that edits them. The
// dialog's controls come through LaunchOptionsFields; tests use a fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "i18n/added_texts.h"

namespace vantor {

struct LaunchOptions {
  std::string arguments;
  std::string startIn;
  bool front = false;

  static LaunchOptions Of(const TProg& entry);
  // Copies them into the values the catalogue stores.
  void CopyTo(EntryValues& values) const;
  bool operator==(const LaunchOptions& other) const;
  bool operator!=(const LaunchOptions& other) const { return !(*this == other); }
};

// The yes/no launch options as the editor and the dialog hold them: row i
// stands for kLaunchFlags[i]. The first, Front, has a rule of its own (see
// ShowLaunchOptions); each further one is a plain check box of the dialog,
// below Front, with its caption. A new one is a LaunchOptions field and a row.
struct LaunchCheck {
  bool LaunchOptions::*option;
  AddedText caption;
};
inline constexpr LaunchCheck kLaunchChecks[] = {
    {&LaunchOptions::front, AddedText::FrontCheck},
};
static_assert(sizeof(kLaunchChecks) / sizeof(kLaunchChecks[0]) == kLaunchFlagCount,
              "one check per launch flag of the entry");

enum class LaunchText : std::uint8_t { Arguments, StartIn };

class LaunchOptionsFields {
 public:
  virtual ~LaunchOptionsFields() = default;
  virtual std::string Text(LaunchText box) const = 0;
  virtual void SetText(LaunchText box, const std::string& text) = 0;
  virtual bool FrontChecked() const = 0;
  virtual void SetFrontChecked(bool checked) = 0;
  virtual void EnableFront(bool enabled) = 0;
  virtual void Focus(LaunchText box) = 0;
  // The plain check boxes after Front (`check` counts from 1, as kLaunchChecks
  // does); a dialog that has none ignores them.
  virtual bool Checked(std::size_t /*check*/) const { return false; }
  virtual void SetChecked(std::size_t /*check*/, bool /*checked*/) {}
};

// Fills the dialog. Front can be changed only while "only one copy" is
// ticked: without it a running program is started again, so there is no
// window to bring forward; a Front stored without it is kept as it is.
void ShowLaunchOptions(LaunchOptionsFields& fields, const LaunchOptions& options, bool notCopy);

// The dialog's values when OK may close it; nullopt with the box that holds a
// line break focused (the archive keeps one value per line).
std::optional<LaunchOptions> AcceptLaunchOptions(LaunchOptionsFields& fields);

}  // namespace vantor
