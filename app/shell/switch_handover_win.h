// The Win32 edge of the switches: finding the running copy, handing it a
// switch by WM_COPYDATA and reading one that arrived, and the caller's
// console. The running copy is found through the hook's shared block, whose
// name, like the single-instance object's, lives in the session's own
// namespace: a caller in another user's session finds no copy.
#pragma once

#include <windows.h>

#include <string>

#include "i18n/added_texts.h"
#include "shell/command_switches.h"
#include "shell/switch_caller.h"

namespace vantor::win {

// The running copy's main window in this session, or null.
HWND FindRunningCopy();

// Sends the request with the copy's switch key where it published one, and
// waits at most 5 s (kNoAnswer after that, or when the copy hangs or cannot
// be reached). The copy may take the foreground for what the switch shows:
// the caller, started from the foreground process, holds that right.
SwitchAnswer HandOver(HWND window, const SwitchRequest& request);

// The platform's side of CallCopy: the single-instance marker and the hook's
// block tell a copy that is starting from one that is ready; a copy is
// started from the program's own file, apart from the caller.
class CopyAccessWin : public CopyAccess {
 public:
  CopyAccessWin();
  ~CopyAccessWin();
  CopyAccessWin(const CopyAccessWin&) = delete;
  CopyAccessWin& operator=(const CopyAccessWin&) = delete;

  CopySighting Look() override;
  bool TakeStartTurn(unsigned waitMs) override;
  void EndStartTurn() override;
  std::uint32_t StartCopy(CommandSwitch which) override;
  SwitchAnswer HandOver(const SwitchRequest& request, std::uint32_t process) override;
  unsigned NowMs() override { return GetTickCount(); }
  void Sleep(unsigned ms) override { ::Sleep(ms); }

 private:
  HANDLE turn_ = nullptr;
  HWND window_ = nullptr;
};

// A WM_COPYDATA that arrived: true with the request when it is a switch
// record that passes CheckSwitchRecord with `gate`.
bool ReceivedSwitch(LPARAM lParam, const SwitchGate& gate, SwitchRequest& request);

// Lets a switch from an ordinary caller reach the window of an elevated copy
// (above the medium integrity level); false, and nothing changed, below that.
bool AllowSwitchesFromBelow(HWND window);

// Writes a line to the caller: to a redirected standard handle in UTF-8, or
// to the console of the process that started us; nowhere when it has none.
void WriteToCaller(const std::string& text, bool toError);

// The added texts of the pack QX.ini names, for the caller's lines: of the
// program folder's QX.ini, or of `folder`'s.
AddedTexts CallerTexts();
AddedTexts CallerTexts(const std::string& folder);

}  // namespace vantor::win
