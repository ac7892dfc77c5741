// Functions of shell32, ole32, oleaut32, comdlg32 and winmm, bound by name at their first use.
// The program then shows its window without loading these libraries (under
// Wine they cost a fifth of the start-up), and loads each one, from the
// system folder only, when the tray icon, a drop, a file dialog, a property
// sheet or a sound first needs it.
#pragma once

#include <windows.h>

#include <commdlg.h>
#include <objbase.h>
#include <shellapi.h>

namespace vantor::win::system_calls {

BOOL NotifyIcon(DWORD message, NOTIFYICONDATAW* data);
// `size` and the result in UTF-16 units.
UINT DragQueryFile(HDROP drop, UINT index, wchar_t* file, UINT size);
void DragFinish(HDROP drop);
BOOL ShowObjectProperties(HWND owner, DWORD kind, const wchar_t* object, const wchar_t* page);
BOOL GetOpenFileName(OPENFILENAMEW* dialog);
BOOL PlaySoundAsync(const wchar_t* fileName);
BOOL ShellExecuteEx(SHELLEXECUTEINFOW* info);
// COM for this thread, and one object of a class by its interface.
HRESULT CoInitializeEx(DWORD model);
HRESULT CoCreateInstance(REFCLSID object, REFIID iid, void** instance, DWORD context = CLSCTX_INPROC_SERVER);
void CoUninitialize();
// Texts for automation objects (oleaut32).
BSTR SysAllocString(const wchar_t* text);
void SysFreeString(BSTR text);

}  // namespace vantor::win::system_calls
