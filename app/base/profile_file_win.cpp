#include "base/profile_file_win.h"

#include <windows.h>

#include "base/memory_profile.h"
#include "base/program_files.h"

namespace vantor::win {

int ProfileFile::ReadInt(const std::string& section, const std::string& key, int fallback) const {
  return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key.c_str(), fallback, path_.c_str()));
}

std::string ProfileFile::ReadText(const std::string& section, const std::string& key,
                                  const std::string& fallback) const {
  char buffer[kProfileValueLimit + 1];
  const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer,
                                                sizeof buffer, path_.c_str());
  return std::string(buffer, length);
}

void ProfileFile::WriteText(const std::string& section, const std::string& key, const std::string& value) {
  WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path_.c_str());
}

std::unique_ptr<ProfileReader> OpenProfileFile(const std::string& path) {
  return std::make_unique<ProfileFile>(path);
}

std::unique_ptr<ProfileReader> OpenProfileSnapshot(const std::string& path) {
  std::string bytes;
  ReadFileBytes(path, bytes);
  return std::make_unique<MemoryProfile>(MemoryProfile::FromText(bytes));
}

}  // namespace vantor::win
