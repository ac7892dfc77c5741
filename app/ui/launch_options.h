// The launch options of an entry (arguments, start-in folder, Front) as the
// editor holds them, and the rules of the small dialog that edits them. The
// dialog's controls come through LaunchOptionsFields; tests use a fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/prog.h"

namespace vantor {

struct LaunchOptions {
  std::string arguments;
  std::string startIn;
  bool front = false;

  static LaunchOptions Of(const TProg& entry);
  bool operator==(const LaunchOptions& other) const {
    return arguments == other.arguments && startIn == other.startIn && front == other.front;
  }
  bool operator!=(const LaunchOptions& other) const { return !(*this == other); }
};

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
};

// Fills the dialog. Front can be changed only while "only one copy" is
// ticked: without it a running program is started again, so there is no
// window to bring forward; a Front stored without it is kept as it is.
void ShowLaunchOptions(LaunchOptionsFields& fields, const LaunchOptions& options, bool notCopy);

// The dialog's values when OK may close it; nullopt with the box that holds a
// line break focused (the archive keeps one value per line).
std::optional<LaunchOptions> AcceptLaunchOptions(LaunchOptionsFields& fields);

}  // namespace vantor
