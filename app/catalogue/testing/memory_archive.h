// An archive file held in memory, for tests of the archive's readers and writers.
#pragma once

#include <string>

#include "catalogue/archive.h"

namespace vantor::testing {

class MemoryArchive : public ArchiveFile {
 public:
  bool exists = true;    // false: reading fails, as for a missing file
  bool writable = true;  // false: writing fails and the bytes stay
  std::string bytes;
  CodePage codePage;  // UTF-8 unless a test sets another
  const CodePage& Encoding() const override { return codePage; }
  bool Read(std::string& out) override {
    out = bytes;
    return exists;
  }
  bool Write(const std::string& in) override {
    if (writable) bytes = in;
    return writable;
  }
};

}  // namespace vantor::testing
