#include "shell/app.h"

#include "base/wide_text_win.h"
#include "engine/trace.h"
#include "shell/app_win.h"
#include "shell/switch_handover_win.h"
#include "ui/shift_state_win.h"

namespace vantor {

App::App(win::HookChannel& channel, win::HookLibrary& library, const StartState& start)
    : channel_(channel),
      library_(library),
      start_(start),
      list_({shared_, programFolder_, statusTimer_, prefs_}),
      editor_({shared_, template_, launcher_, sound_, dispatch_.place}, list_, prefs_),
      prefs_({settings_, boxes_, texts_, workingSet_, programFolder_, list_, window_, ownPriority_}),
      tray_({window_, prefs_, editor_, library_, boxes_, texts_, settings_, processes_, catalogue_.entries, workingSet_,
             statusTimer_}) {
  list_.SetEditor(editor_);
  dispatch_.pause = &pause_;
  dispatch_.notificationState = &notificationState_;
  pause_.OnChange([this](bool paused) { ShowPaused(paused); });
  dispatch_.frontProgram = &frontProgram_;
}

// The window goes before the controls its panels own, on every path.
App::~App() {
  if (statusWorker_) statusWorker_->Stop();
  // A start waiting for a person at the elevation prompt does not keep the
  // program: it is left behind after the bound.
  starts_.Stop(kStopBoundMs);
  window_.DestroyNow();
}

bool App::Create() {
  if (!window_.Create(PreferencesPanel::Frames())) return false;
  const HWND window = window_.Handle();
  const MainFrames& f = window_.Frames();
  const HFONT font = window_.Font();
  if (!list_.Create(window, f.list.Handle(), font)) return false;
  if (!editor_.Create(window, f.editor.Handle(), f.catalogue.Handle(), font)) return false;
  if (!prefs_.Create({window, f.programOptions.Handle(), f.listOptions.Handle(), f.addPosition.Handle()}, font))
    return false;
  tray_.Create(kTrayMessage);
  statusTimer_.SetOwner(window);
  startsWindow_ = window;
  boxes_.SetOwner(window);
  boxes_.SetFatalHooks({[this] { catalogue_.ClearCatalogue(); }, [this] { tray_.Icon().Deactivate(); }});
  statusWorker_ = std::make_unique<StatusWorker>(statusProcesses_, [window] {
    PostMessageW(window, kStatusResultMessage, 0, 0);
  });
  return true;
}

void App::PreviewKey(const MSG& message) {
  const HWND window = window_.Handle();
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return;
  if (!IsChild(window, message.hwnd) && message.hwnd != window) return;
  if (editor_.KeyBoxHasFocus()) return;  // the key box captures keys instead
  // The modifiers are read now, as the key was pressed; the flow runs later,
  // after the control has had the key with them held: a question box's
  // message loop would otherwise let Ctrl go first and turn Ctrl+S into an "s".
  const WindowShortcut shortcut = ShortcutFor(ShiftStateNow(), static_cast<int>(message.wParam));
  if (shortcut != WindowShortcut::None) PostMessageW(window, kShortcutMessage, static_cast<WPARAM>(shortcut), 0);
}

// Tray commands go to the commands; Add, Save and Delete act only while
// their button is enabled.
void App::RunShortcut(WindowShortcut shortcut) {
  const int command = TrayCommandOf(shortcut);
  if (command >= 0)
    tray_.Commands().ExecuteCommand(command);
  else
    editor_.RunButtonShortcut(shortcut);
}

void App::OnKeyEvent(WPARAM wParam, LPARAM lParam) {
  DispatchView view;
  view.notProcKeys = settings_.Flag(SettingId::NotProcKeys);
  view.windowVisible = window_.Visible();
  view.pauseCombination = &PauseCombinationNow();
  view.pauseFullScreen = settings_.Flag(SettingId::PauseFullScreen);
  view.pauseWhenFront = settings_.Text(SettingId::PauseWhenFront);
  HandleKeyEvent(catalogue_.entries, win::KeyEventOf(wParam, lParam), view, dispatch_);
}

const TProg& App::PauseCombinationNow() {
  const std::string& text = settings_.Text(SettingId::PauseKeys);
  if (text != pauseKeysText_) {
    pauseKeysText_ = text;
    pauseCombination_ = PauseCombination(PauseKeysFromText(text));
  }
  return pauseCombination_;
}

// Grey tray icon, the tip and the title: paused shows at a glance.
void App::ShowPaused(bool paused) {
  icons_.ShowPaused(paused, tray_.Icon());
  tray_.Commands().ShowPaused(paused);
  ShowTitle();
}

void App::ShowTitle() {
  window_.SetTitle(pause_.Paused() ? title_ + " - " + texts_.added[AddedText::PausedWord] : title_);
}

void App::OnStatusTick() {
  RequestStatusPass(catalogue_.entries, catalogue_.Generation(), *statusWorker_);
}

void App::OnStatusResult() {
  if (std::optional<StatusResult> result = statusWorker_->TakeResult())
    ApplyStatusResult(*result, catalogue_.Generation(), list_.Rows(), catalogue_.entries, display_);
}

bool App::UnsavedChanges() const {
  return catalogue_.ListChanged() || tray_.Commands().UnlockedEditorButtons()[1];
}

bool App::ReloadCatalogue() {
  if (!list_.ReloadCatalogue()) return false;
  tray_.Commands().EditorSynchronised();
  return true;
}

bool App::SetPaused(bool paused) {
  pause_.Set(paused);
  return true;
}

void App::PostCarryOut(const SwitchRequest& request) {
  PostMessageW(window_.Handle(), kSwitchMessage, static_cast<WPARAM>(request.which), request.argument);
}

bool App::EntrySwitchedOff(int index) const {
  return catalogue_.entries[static_cast<std::size_t>(index)].NotRun != 0;
}

void App::RunEntry(int index) { vantor::RunEntry(catalogue_.entries, index, dispatch_); }

bool App::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == channel_.KeyEventMessage() && message != 0) {
    OnKeyEvent(wParam, lParam);
    return true;
  }
  if (message == win::TrayIcon::TaskbarCreatedMessage()) {
    tray_.Icon().Readd();
    return true;
  }
  switch (message) {
    case kTrayMessage: tray_.OnTrayMessage(lParam); return true;
    case kStatusResultMessage: OnStatusResult(); return true;
    case kStartsDoneMessage: launcher_.TakeFinished(); return true;
    case kShortcutMessage: RunShortcut(static_cast<WindowShortcut>(wParam)); return true;
    case kPriorityChosenMessage: prefs_.OnProgramPriorityChosen(); return true;
    case WM_COPYDATA: {
      SwitchRequest request;
      if (!win::ReceivedSwitch(lParam, switchGate_, request)) return false;
      result = EncodeAnswer(AnswerSwitch(request, *this));
      return true;
    }
    case kSwitchMessage:
      CarryOutSwitch({static_cast<CommandSwitch>(wParam), static_cast<std::uint32_t>(lParam)}, *this,
                     tray_.Commands());
      return true;
    case WM_TIMER:
      if (wParam == statusTimer_.Id()) OnStatusTick();
      return true;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) != SC_MINIMIZE) return false;
      tray_.Commands().OnMinimize();
      return true;
    case WM_WINDOWPOSCHANGING:
      if (prefs_.Snap())
        window_.SnapWindow(*reinterpret_cast<WINDOWPOS*>(lParam), settings_.Number(SettingId::SizeSnap));
      return false;
    case WM_CLOSE:
      if (OnCloseRequest()) {
        SaveOnExit();
        DestroyWindow(window_.Handle());
      }
      return true;
    case WM_QUERYENDSESSION: result = OnCloseRequest() ? TRUE : FALSE; return true;
    case WM_ENDSESSION: OnEndSession(wParam != 0, lParam); return true;
    case WM_DESTROY: OnDestroy(); return true;
    default: return false;
  }
}

namespace {

void DispatchOne(App& app, MSG& message) {
  app.PreviewKey(message);
  if (app.Window() && IsDialogMessageW(app.Window(), &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

// Every turn is marked: the window thread must never stay busy for long, since
// the system calls the keyboard hook on this thread for programs that cannot
// load the hook library, and their typing waits for it.
int RunMessageLoop(App& app) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TraceTurnBegun(message.message);
    DispatchOne(app, message);
    TraceMark(TracePoint::TurnEnded);
  }
  return static_cast<int>(message.wParam);
}

// The single-instance marker, made before anything else: a caller of a
// switch that finds it waits for this copy's window rather than starting a
// second copy.
class SingleInstanceMarker {
 public:
  SingleInstanceMarker()
      : handle_(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 127,
                                   win::Wide(kSingleInstanceName).c_str())),
        anotherCopy_(AnotherCopyRuns(win::NamedObjectState(handle_, GetLastError()))) {}
  ~SingleInstanceMarker() {
    if (handle_) CloseHandle(handle_);
  }
  SingleInstanceMarker(const SingleInstanceMarker&) = delete;
  SingleInstanceMarker& operator=(const SingleInstanceMarker&) = delete;
  bool AnotherCopy() const { return anotherCopy_; }

 private:
  HANDLE handle_;
  bool anotherCopy_;
};

}  // namespace

int RunApp(const StartState& start) {
  const SingleInstanceMarker marker;
  win::HookChannel channel;
  {
    win::WinMessageBoxes boxes;
    boxes.SetModalFree(true);
    if (marker.AnotherCopy()) {
      // A copy that has not published its window yet was started at the same
      // moment (at log-on, the Run value beside a script's switch): it goes
      // on, and this one ends without a box that nobody asked for. So does a
      // copy a caller started, whose caller hands the switch to the other.
      if (start.startedByCaller || !win::FindRunningCopy()) return 0;
      boxes.FatalMessage(FatalText::AlreadyRunning);
    }
    win::OpenHookChannelOrFail(channel, boxes);
  }
  win::HookLibrary library;
  App app(channel, library, start);
  if (!app.Create()) return 1;
  app.StartUp();
  return RunMessageLoop(app);
}

}  // namespace vantor
