#include "ui/launch_options.h"

#include "catalogue/program_scope.h"

namespace vantor {

namespace {

bool HoldsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

LaunchOptions LaunchOptions::Of(const TProg& entry) {
  LaunchOptions options{entry.Arguments, entry.StartIn};
  options.runAs = entry.RunAs;
  for (std::size_t i = 0; i < kLaunchFlagCount; ++i) options.flags[i] = entry.*LaunchFlag(i).field != 0;
  options.onlyIn = entry.OnlyIn;
  options.notIn = entry.NotIn;
  return options;
}

void LaunchOptions::CopyTo(EntryValues& values) const {
  values.arguments = arguments;
  values.startIn = startIn;
  values.runAs = runAs;
  values.onlyIn = onlyIn;
  values.notIn = notIn;
  // Front is kept without NotCopy too, though acted on only with it.
  for (std::size_t i = 0; i < kLaunchFlagCount; ++i) values.flags[kBlockFlagCount + i] = flags[i];
}

bool LaunchOptions::operator==(const LaunchOptions& other) const {
  return flags == other.flags && arguments == other.arguments && startIn == other.startIn &&
         onlyIn == other.onlyIn && notIn == other.notIn && runAs == other.runAs;
}

void ShowLaunchOptions(LaunchOptionsFields& fields, const LaunchOptions& options, bool notCopy) {
  fields.SetText(LaunchText::Arguments, options.arguments);
  fields.SetText(LaunchText::StartIn, options.startIn);
  fields.SetText(LaunchText::OnlyIn, options.onlyIn);
  fields.SetText(LaunchText::NotIn, options.notIn);
  for (std::size_t i = 0; i < kLaunchFlagCount; ++i) {
    fields.SetChecked(i, options.flags[i]);
    fields.EnableCheck(i, notCopy || !LaunchFlag(i).onlyWithNotCopy);
  }
  fields.SetRunAsIndex(static_cast<std::size_t>(RunAsOf(options.runAs)));
  fields.Focus(LaunchText::Arguments);
}

std::optional<LaunchOptions> AcceptLaunchOptions(LaunchOptionsFields& fields, const LaunchOptions& shown) {
  LaunchOptions options;
  options.arguments = fields.Text(LaunchText::Arguments);
  options.startIn = fields.Text(LaunchText::StartIn);
  for (std::size_t i = 0; i < kLaunchFlagCount; ++i) options.flags[i] = fields.Checked(i);
  const std::size_t runAs = fields.RunAsIndex();
  if (runAs == static_cast<std::size_t>(RunAsOf(shown.runAs)))
    options.runAs = shown.runAs;
  else if (runAs < kRunAsChoiceCount)
    options.runAs = kRunAsValues[runAs];
  options.onlyIn = fields.Text(LaunchText::OnlyIn);
  options.notIn = fields.Text(LaunchText::NotIn);
  for (LaunchText box : {LaunchText::Arguments, LaunchText::StartIn})
    if (HoldsLineBreak(fields.Text(box))) {
      fields.Focus(box);
      return std::nullopt;
    }
  for (LaunchText box : {LaunchText::OnlyIn, LaunchText::NotIn}) {
    const std::string bad = FirstBadProgramName(fields.Text(box));
    if (!bad.empty()) {
      fields.RefuseProgramName(box, bad);
      fields.Focus(box);
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace vantor
