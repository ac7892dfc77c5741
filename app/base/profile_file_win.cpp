#include "base/profile_file_win.h"

#include <windows.h>

#include "base/memory_profile.h"
#include "base/program_files.h"
#include "base/wide_text_win.h"

namespace vantor::win {

int ProfileFile::ReadInt(const std::string& section, const std::string& key, int fallback) const {
  return static_cast<int>(
      GetPrivateProfileIntW(Wide(section).c_str(), Wide(key).c_str(), fallback, Wide(path_).c_str()));
}

std::string ProfileFile::ReadText(const std::string& section, const std::string& key,
                                  const std::string& fallback) const {
  wchar_t buffer[kProfileValueLimit + 1];
  const DWORD length = GetPrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(fallback).c_str(),
                                                buffer, kProfileValueLimit + 1, Wide(path_).c_str());
  return Utf8(buffer, static_cast<int>(length));
}

void ProfileFile::WriteText(const std::string& section, const std::string& key, const std::string& value) {
  WritePrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(value).c_str(), Wide(path_).c_str());
}

void ProfileFile::RemoveKey(const std::string& section, const std::string& key) {
  WritePrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), nullptr, Wide(path_).c_str());
}

// The writer turns an ANSI file's text into the system's code page with the
// conversion's defaults: a best-fit look-alike where there is one, else the
// default character.
std::string ProfileFile::WrittenForm(const std::string& value) const {
  const WideText wide = Wide(value);
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return "";
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, bytes.data(), length, nullptr, nullptr);
  bytes.pop_back();  // the terminator
  return SystemCodePage().Decode(bytes);
}

std::unique_ptr<ProfileReader> OpenProfileFile(const std::string& path) {
  return std::make_unique<ProfileFile>(path);
}

std::unique_ptr<ProfileReader> OpenProfileSnapshot(const std::string& path, const CodePage& codePage) {
  std::string bytes;
  ReadFileBytes(path, bytes);
  return std::make_unique<MemoryProfile>(MemoryProfile::FromText(codePage.Decode(bytes)));
}

}  // namespace vantor::win
