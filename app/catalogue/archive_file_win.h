// The archive on disk.
#pragma once

#include <string>

#include "catalogue/archive.h"

namespace vantor::win {

class ArchiveFileOnDisk : public ArchiveFile {
 public:
  explicit ArchiveFileOnDisk(std::string path) : path_(std::move(path)) {}
  // Reads the whole file; others may read it meanwhile.
  bool Read(std::string& bytes) override;
  // Writes a temporary file beside the archive and moves it over the archive
  // only once every byte is on disk: a failed write never leaves a short archive.
  bool Write(const std::string& bytes) override;

  const std::string& Path() const { return path_; }
  std::string TemporaryPath() const { return path_ + ".tmp"; }

 private:
  std::string path_;
};

}  // namespace vantor::win
