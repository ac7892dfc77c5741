/*
 * Publishes the switch key by making a named section that holds fresh random bytes, and keeps that
 * section's handle open for the object's life so the section stays while the copy runs. Readers
 * open the section by name and copy the key out through ReadNamedSection. Publish must succeed
 * once before Key() holds the published value.
 */
#include "shell/switch_key_win.h"

#include <ntsecapi.h>

#include "base/wide_text_win.h"
#include "engine/object_security_win.h"

namespace vantor::win {

SwitchKeySection::~SwitchKeySection() {
  if (section_) CloseHandle(section_);
}

bool SwitchKeySection::Publish(const char* name) {
  // A second call keeps the first key and reports success without making another section.
  if (section_) return true;
  // Medium label with no read up: a process below the medium level, however
  // the access list reads, cannot map it.
  ObjectSecurity security(SECTION_ALL_ACCESS, SECTION_MAP_READ | SECTION_QUERY | READ_CONTROL, "NWNR",
                          ObjectSecurity::Label::Medium);
  if (!security.Attributes()) return false;
  SwitchKey key{};
  // The key is drawn before any section exists, so a failure here leaves nothing behind.
  if (!RtlGenRandom(key.data(), sizeof key)) return false;
  HANDLE section = CreateFileMappingW(INVALID_HANDLE_VALUE, security.Attributes(), PAGE_READWRITE, 0, sizeof key,
                                      Wide(name).c_str());
  if (!section) return false;
  // CreateFileMappingW hands back the existing section of that name instead of failing; dropping
  // it keeps the key from ever coming from someone else's section.
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(section);
    return false;
  }
  void* view = MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, sizeof key);
  if (!view) {
    CloseHandle(section);
    return false;
  }
  CopyMemory(view, key.data(), sizeof key);
  UnmapViewOfFile(view);
  // The handle is kept only once the key is written, so a non-null section_ means a published key.
  section_ = section;
  key_ = key;
  return true;
}

bool ReadNamedSection(const char* name, void* into, std::size_t size) {
  const HANDLE section = OpenFileMappingW(FILE_MAP_READ, FALSE, Wide(name).c_str());
  if (!section) return false;
  const void* view = MapViewOfFile(section, FILE_MAP_READ, 0, 0, size);
  // When the map fails, `into` is left as it was and false comes back.
  if (view) {
    CopyMemory(into, view, size);
    UnmapViewOfFile(view);
  }
  CloseHandle(section);
  return view != nullptr;
}

std::optional<SwitchKey> ReadSwitchKey(const char* name) {
  SwitchKey key{};
  // Failing to open and failing to map both read as no key.
  if (!ReadNamedSection(name, key.data(), sizeof key)) return std::nullopt;
  return key;
}

}  // namespace vantor::win
