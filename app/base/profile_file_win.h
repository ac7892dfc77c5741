// A profile file on disk, read and written with the platform's profile
// functions. Each call opens the file for one pass; nothing is kept open.
// Values in and out are UTF-8; the file stays in the system's code page. The
// platform writes a character that does not fit as a best-fit look-alike or
// '?', a byte the code page has no character for among them, so writers hand
// such values over in their '?' form (CodePage::Encode) and ask WrittenForm
// what a value becomes.
#pragma once

#include <memory>
#include <string>

#include "base/code_page.h"
#include "base/profile_store.h"

namespace vantor::win {

class ProfileFile : public ProfileStore {
 public:
  // `path` must name a folder: without one the platform looks in the Windows folder.
  explicit ProfileFile(std::string path) : path_(std::move(path)) {}

  int ReadInt(const std::string& section, const std::string& key, int fallback) const override;
  std::string ReadText(const std::string& section, const std::string& key,
                       const std::string& fallback) const override;
  void WriteText(const std::string& section, const std::string& key, const std::string& value) override;
  void RemoveKey(const std::string& section, const std::string& key) override;
  std::string WrittenForm(const std::string& value) const override;

 private:
  std::string path_;
};

std::unique_ptr<ProfileReader> OpenProfileFile(const std::string& path);

// The file read once, its text turned from `codePage` into UTF-8, and parsed
// by the same rules as the platform's reader (checked against it by the
// Windows-side tests): a pack or settings load then costs one file read
// instead of a file pass per key. A missing file reads as empty, as the
// platform's reader finds every key missing.
std::unique_ptr<ProfileReader> OpenProfileSnapshot(const std::string& path,
                                                   const CodePage& codePage = SystemCodePage());

}  // namespace vantor::win
