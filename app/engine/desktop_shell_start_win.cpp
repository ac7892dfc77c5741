#include "engine/desktop_shell_start_win.h"

#include <windows.h>

#include <exdisp.h>
#include <servprov.h>
#include <shldisp.h>
#include <shlobj.h>

#include "base/wide_text_win.h"
#include "win/system_calls.h"

// shellapi.h's ShellExecute macro would rename the automation method below.
#undef ShellExecute

namespace vantor::win {

namespace {

// The documented identifiers, here so that no import library must carry them.
constexpr CLSID kShellWindows = {0x9ba05972, 0xf6a8, 0x11cf, {0xa4, 0x42, 0x00, 0xa0, 0xc9, 0x0a, 0x8f, 0x39}};
constexpr IID kIShellWindows = {0x85cb6900, 0x4d95, 0x11cf, {0x96, 0x0c, 0x00, 0x80, 0xc7, 0xf4, 0xee, 0x85}};
constexpr IID kIServiceProvider = {0x6d5140c1, 0x7436, 0x11ce, {0x80, 0x34, 0x00, 0xaa, 0x00, 0x60, 0x09, 0xfa}};
constexpr GUID kTopLevelBrowser = {0x4c96be40, 0x915c, 0x11cf, {0x99, 0xd3, 0x00, 0xaa, 0x00, 0x4a, 0xe8, 0x37}};
constexpr IID kIShellBrowser = {0x000214e2, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kIDispatch = {0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kIShellFolderViewDual = {0xe7a1af80, 0x4d96, 0x11cf, {0x96, 0x0c, 0x00, 0x80, 0xc7, 0xf4, 0xee, 0x85}};
constexpr IID kIShellDispatch2 = {0xa4c6892c, 0x3ba9, 0x11d2, {0x9d, 0xea, 0x00, 0xc0, 0x4f, 0xb1, 0x61, 0x62}};

// One interface pointer, released when it goes.
template <typename Interface>
class Held {
 public:
  Held() = default;
  ~Held() {
    if (p) p->Release();
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  void** Out() { return reinterpret_cast<void**>(&p); }
  Interface** Typed() { return &p; }
  Interface* operator->() const { return p; }
  Interface* p = nullptr;
};

// A text as the shell's automation takes it, freed when it goes.
class Text {
 public:
  explicit Text(const std::string& utf8) : value_(system_calls::SysAllocString(Wide(utf8).c_str())) {}
  ~Text() { system_calls::SysFreeString(value_); }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  BSTR Get() const { return value_; }
  VARIANT AsVariant() const {
    VARIANT v{};
    v.vt = VT_BSTR;
    v.bstrVal = value_;
    return v;
  }

 private:
  BSTR value_;
};

// The shell's automation object of the desktop's own window.
HRESULT DesktopShell(Held<IShellDispatch2>& shell, DWORD& shellProcess) {
  Held<IShellWindows> windows;
  HRESULT hr = system_calls::CoCreateInstance(kShellWindows, kIShellWindows, windows.Out(), CLSCTX_LOCAL_SERVER);
  if (FAILED(hr)) return hr;
  VARIANT location{};
  location.vt = VT_I4;
  location.lVal = CSIDL_DESKTOP;
  VARIANT root{};  // VT_EMPTY
  LONG window = 0;
  Held<IDispatch> found;
  hr = windows->FindWindowSW(&location, &root, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, found.Typed());
  // S_FALSE: no desktop window is registered yet (at log-on, while the shell starts again).
  if (hr != S_OK || !found.p) return FAILED(hr) ? hr : HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
  GetWindowThreadProcessId(reinterpret_cast<HWND>(static_cast<LONG_PTR>(window)), &shellProcess);

  Held<IServiceProvider> provider;
  if (FAILED(hr = found->QueryInterface(kIServiceProvider, provider.Out()))) return hr;
  Held<IShellBrowser> browser;
  if (FAILED(hr = provider->QueryService(kTopLevelBrowser, kIShellBrowser, browser.Out()))) return hr;
  // At log-on, or while the shell starts again, the desktop may have no view yet.
  Held<IShellView> view;
  if (FAILED(browser->QueryActiveShellView(view.Typed())) || !view.p) return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
  Held<IDispatch> background;
  if (FAILED(hr = view->GetItemObject(SVGIO_BACKGROUND, kIDispatch, background.Out()))) return hr;
  Held<IShellFolderViewDual> folderView;
  if (FAILED(hr = background->QueryInterface(kIShellFolderViewDual, folderView.Out()))) return hr;
  Held<IDispatch> application;
  if (FAILED(hr = folderView->get_Application(application.Typed()))) return hr;
  return application->QueryInterface(kIShellDispatch2, shell.Out());
}

HRESULT AskDesktopShell(const std::string& file, const std::string& parameters, const std::string& folder,
                        int showCommand, DWORD& shellProcess) {
  Held<IShellDispatch2> shell;
  const HRESULT found = DesktopShell(shell, shellProcess);
  if (FAILED(found)) return found;
  // The program the shell starts may then take the foreground, as one we start would.
  if (shellProcess) AllowSetForegroundWindow(shellProcess);
  const Text wideFile(file), wideParameters(parameters), wideFolder(folder), verb("");  // "": the default verb
  VARIANT show{};
  show.vt = VT_I4;
  show.lVal = showCommand;
  return shell->ShellExecute(wideFile.Get(), wideParameters.AsVariant(), wideFolder.AsVariant(), verb.AsVariant(),
                             show);
}

}  // namespace

std::uint32_t StartAsDesktopUser(const std::string& file, const std::string& parameters, const std::string& folder,
                                 int showCommand, std::uint32_t* shellProcess) {
  const HRESULT apartment = system_calls::CoInitializeEx(COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  DWORD shell = 0;
  const HRESULT hr = AskDesktopShell(file, parameters, folder, showCommand, shell);
  if (SUCCEEDED(apartment)) system_calls::CoUninitialize();
  if (shellProcess) *shellProcess = shell;
  if (SUCCEEDED(hr)) return 0;
  return HRESULT_FACILITY(hr) == FACILITY_WIN32 ? HRESULT_CODE(hr) : static_cast<std::uint32_t>(hr);
}

}  // namespace vantor::win
