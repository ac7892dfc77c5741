#include "win/shortcut_win.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "base/wide_text_win.h"
#include "win/system_calls.h"

namespace vantor::win {

namespace {

template <typename Interface>
struct ComPointer {
  Interface* p = nullptr;
  ~ComPointer() {
    if (p) p->Release();
  }
};

bool EndsWithLnk(const std::string& file) {
  if (file.size() < 4) return false;
  // An ASCII ending: compared letter by letter, whatever the UTF-8 before it.
  const std::string tail = file.substr(file.size() - 4);
  return CompareStringOrdinal(Wide(tail).c_str(), -1, L".lnk", -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

bool ReadShortcut(const std::string& shortcutFile, ShortcutTarget& target) {
  // The window thread is single-threaded apartment; a second call only counts up.
  const HRESULT apartment = system_calls::CoInitializeEx(COINIT_APARTMENTTHREADED);
  if (FAILED(apartment) && apartment != RPC_E_CHANGED_MODE) return false;
  bool read = false;
  {
    ComPointer<IShellLinkW> link;
    ComPointer<IPersistFile> file;
    wchar_t text[MAX_PATH * 4] = {};  // the arguments may run past MAX_PATH
    if (SUCCEEDED(system_calls::CoCreateInstance(CLSID_ShellLink, IID_IShellLinkW, reinterpret_cast<void**>(&link.p))) &&
        SUCCEEDED(link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p))) &&
        SUCCEEDED(file.p->Load(Wide(shortcutFile).c_str(), STGM_READ)) &&
        link.p->GetPath(text, MAX_PATH, nullptr, 0) == S_OK && text[0]) {
      target.path = Utf8(text);
      text[0] = L'\0';
      link.p->GetArguments(text, MAX_PATH * 4);
      target.arguments = Utf8(text);
      text[0] = L'\0';
      link.p->GetWorkingDirectory(text, MAX_PATH);
      target.folder = Utf8(text);
      read = true;
    }
  }
  if (SUCCEEDED(apartment)) system_calls::CoUninitialize();
  return read;
}

bool ReadDroppedShortcut(const std::string& file, ShortcutTarget& target) {
  return EndsWithLnk(file) && ReadShortcut(file, target);
}

}  // namespace vantor::win
