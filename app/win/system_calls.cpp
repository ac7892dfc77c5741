#include "win/system_calls.h"

#include <mmsystem.h>

#include <string>

namespace vantor::win::system_calls {

namespace {

// Loaded by its full path in the system folder, never from the search path.
HMODULE SystemLibrary(const char* name) {
  wchar_t path[MAX_PATH + 32] = {};
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  path[length] = L'\\';
  for (std::size_t i = 0; name[i] && length + 2 + i < MAX_PATH + 32; ++i)  // the names are ASCII
    path[length + 1 + i] = static_cast<wchar_t>(name[i]);
  return LoadLibraryW(path);
}

template <typename Function>
Function Bind(const char* library, const char* name) {
  HMODULE module = SystemLibrary(library);
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace

BOOL NotifyIcon(DWORD message, NOTIFYICONDATAW* data) {
  static const auto call = Bind<BOOL(WINAPI*)(DWORD, NOTIFYICONDATAW*)>("shell32.dll", "Shell_NotifyIconW");
  return call ? call(message, data) : FALSE;
}

UINT DragQueryFile(HDROP drop, UINT index, wchar_t* file, UINT size) {
  static const auto call = Bind<UINT(WINAPI*)(HDROP, UINT, wchar_t*, UINT)>("shell32.dll", "DragQueryFileW");
  return call ? call(drop, index, file, size) : 0;
}

void DragFinish(HDROP drop) {
  static const auto call = Bind<void(WINAPI*)(HDROP)>("shell32.dll", "DragFinish");
  if (call) call(drop);
}

BOOL ShowObjectProperties(HWND owner, DWORD kind, const wchar_t* object, const wchar_t* page) {
  static const auto call =
      Bind<BOOL(WINAPI*)(HWND, DWORD, const wchar_t*, const wchar_t*)>("shell32.dll", "SHObjectProperties");
  return call ? call(owner, kind, object, page) : FALSE;
}

BOOL GetOpenFileName(OPENFILENAMEW* dialog) {
  static const auto call = Bind<BOOL(WINAPI*)(OPENFILENAMEW*)>("comdlg32.dll", "GetOpenFileNameW");
  return call ? call(dialog) : FALSE;
}

// A file that cannot be played stays silent: no system sound in its place.
BOOL PlaySoundAsync(const wchar_t* fileName) {
  static const auto call = Bind<BOOL(WINAPI*)(const wchar_t*, HMODULE, DWORD)>("winmm.dll", "PlaySoundW");
  return call ? call(fileName, nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT) : FALSE;
}

BOOL ShellExecuteEx(SHELLEXECUTEINFOW* info) {
  static const auto call = Bind<BOOL(WINAPI*)(SHELLEXECUTEINFOW*)>("shell32.dll", "ShellExecuteExW");
  if (call) return call(info);
  SetLastError(ERROR_PROC_NOT_FOUND);
  return FALSE;
}

HRESULT CoInitializeEx(DWORD model) {
  static const auto call = Bind<HRESULT(WINAPI*)(void*, DWORD)>("ole32.dll", "CoInitializeEx");
  return call ? call(nullptr, model) : E_NOTIMPL;
}

HRESULT CoCreateInstance(REFCLSID object, REFIID iid, void** instance, DWORD context) {
  static const auto call =
      Bind<HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**)>("ole32.dll", "CoCreateInstance");
  return call ? call(object, nullptr, context, iid, instance) : E_NOTIMPL;
}

void CoUninitialize() {
  static const auto call = Bind<void(WINAPI*)()>("ole32.dll", "CoUninitialize");
  if (call) call();
}

BSTR SysAllocString(const wchar_t* text) {
  static const auto call = Bind<BSTR(WINAPI*)(const wchar_t*)>("oleaut32.dll", "SysAllocString");
  return call ? call(text) : nullptr;
}

void SysFreeString(BSTR text) {
  static const auto call = Bind<void(WINAPI*)(BSTR)>("oleaut32.dll", "SysFreeString");
  if (call && text) call(text);
}

}  // namespace vantor::win::system_calls
