#include "ui/launch_options.h"

namespace vantor {

namespace {

bool HoldsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

LaunchOptions LaunchOptions::Of(const TProg& entry) {
  return LaunchOptions{entry.Arguments, entry.StartIn, entry.Front != 0};
}

void ShowLaunchOptions(LaunchOptionsFields& fields, const LaunchOptions& options, bool notCopy) {
  fields.SetText(LaunchText::Arguments, options.arguments);
  fields.SetText(LaunchText::StartIn, options.startIn);
  fields.SetFrontChecked(options.front);
  fields.EnableFront(notCopy);
  fields.Focus(LaunchText::Arguments);
}

std::optional<LaunchOptions> AcceptLaunchOptions(LaunchOptionsFields& fields) {
  LaunchOptions options;
  options.arguments = fields.Text(LaunchText::Arguments);
  options.startIn = fields.Text(LaunchText::StartIn);
  options.front = fields.FrontChecked();
  for (LaunchText box : {LaunchText::Arguments, LaunchText::StartIn})
    if (HoldsLineBreak(fields.Text(box))) {
      fields.Focus(box);
      return std::nullopt;
    }
  return options;
}

}  // namespace vantor
