// QX.exe's entry point; the program is composed in app_win.cpp. With a
// switch it hands the switch to the running copy and ends with its answer,
// or starts a copy apart from itself for a switch that starts the program.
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
  win::CopyAccessWin copies;
  return Finish(CallCopy(request, copies));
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
    case ParsedCommandLine::Kind::StartedCopy: {
      StartState state = StartStateOf(parsed.request.which);
      state.startedByCaller = true;
      return RunApp(state);
    }
    case ParsedCommandLine::Kind::Switch:
      break;
  }
  return RunSwitch(parsed.request);
}
