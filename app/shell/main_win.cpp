// QX.exe's entry point; the program is composed in app_win.cpp. With a
// switch it hands the switch to the running copy and ends with its answer.
#include <windows.h>

#include "base/wide_text_win.h"
#include "shell/app.h"
#include "shell/switch_handover_win.h"
#include "shell/switch_texts.h"

namespace {

using namespace vantor;

int Finish(const SwitchAnswer& answer) {
  if (answer.exitCode != kSwitchDone) win::WriteToCaller(SwitchOutcomeText(answer, win::CallerTexts()) + "\r\n", true);
  return answer.exitCode;
}

int RunSwitch(const SwitchRequest& request) {
  if (request.which == CommandSwitch::Help) {
    win::WriteToCaller(SwitchesHelpText(win::CallerTexts()), false);
    return kSwitchDone;
  }
  if (const HWND copy = win::FindRunningCopy()) return Finish(win::HandOver(copy, request));
  if (StartsProgram(request.which)) return RunApp(StartStateOf(request.which));
  return Finish({kNoCopyRuns, SwitchReason::None});
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  std::vector<std::string> words = CommandLineWords(win::Utf8(GetCommandLineW()));
  if (!words.empty()) words.erase(words.begin());  // the program's name
  const ParsedCommandLine parsed = ParseSwitches(words);
  switch (parsed.kind) {
    case ParsedCommandLine::Kind::Plain:
      return RunApp();
    case ParsedCommandLine::Kind::Bad:
      return Finish({kBadSwitch, SwitchReason::None});
    case ParsedCommandLine::Kind::Switch:
      break;
  }
  return RunSwitch(parsed.request);
}
