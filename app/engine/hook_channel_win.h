// The program's side of the hook: the shared block and the key-event message,
// and the hook library bound by name at run time.
#pragma once

#include <windows.h>

#include "engine/hook_abi.h"
#include "engine/key_event.h"
#include "engine/named_objects.h"
#include "engine/object_security_win.h"
#include "i18n/message_boxes.h"

namespace vantor::win {

class HookChannel {
 public:
  HookChannel() = default;
  ~HookChannel() { Close(); }
  HookChannel(const HookChannel&) = delete;
  HookChannel& operator=(const HookChannel&) = delete;

  // Creates or opens the block, maps it and registers the message. The name
  // is fixed in the program; tests pass their own. The block is readable by
  // every process of the user, at any integrity level, and writable only at
  // the program's own level. A block of that name made below the program is
  // refused (JudgeHookBlock); Verdict() then says why Open failed.
  bool Open(const char* name = QX_HOOK_NAME);
  BlockVerdict Verdict() const { return verdict_; }
  void Close();

  UINT KeyEventMessage() const { return message_; }
  // Clears the whole block, then records the window the hook posts to.
  void SetTargetWindow(HWND window);
  HWND TargetWindow() const;
  HHOOK HookHandle() const;

 private:
  HANDLE mapping_ = nullptr;
  QxHookBlock* block_ = nullptr;
  UINT message_ = 0;
  BlockVerdict verdict_ = BlockVerdict::Fail;
};

// What creating a named object found, from its handle and the error code that followed.
NamedObject NamedObjectState(HANDLE handle, DWORD lastError);

// Lets the key-event message reach `window` from processes of a lower
// integrity level, which the platform's message filter otherwise drops when
// the program runs elevated. True when allowed, or when the platform has no
// such filter (before Windows Vista).
bool AllowKeyEventMessage(HWND window, UINT message);

// The key-event message being handled, with the time it was posted.
KeyEvent KeyEventOf(WPARAM wParam, LPARAM lParam);

// Start-up: opens the channel, or ends the program with the already-running
// text (an elevated copy holds the block) or the damaged-data text.
bool OpenHookChannelOrFail(HookChannel& channel, MessageBoxes& boxes, const char* name = QX_HOOK_NAME);

// The library's two exports, bound by name. The library is never unloaded.
class HookLibrary {
 public:
  bool Load(const char* fileName = QX_LIBRARY_FILE);
  // The library answers the challenge as ours does.
  bool Handshake() const;
  // Install (true) or remove (false); false when not loaded or the platform refused.
  bool SetHook(bool install) const;
  bool CheckByte(BYTE challenge, BYTE& answer) const;

 private:
  using SetHookFn = BOOL(WINAPI*)(BOOL);
  using CheckFn = BYTE(WINAPI*)(BYTE);
  SetHookFn setHook_ = nullptr;
  CheckFn check_ = nullptr;
};

}  // namespace vantor::win
