// The platform's code page tables (MultiByteToWideChar, WideCharToMultiByte).
#pragma once

#include "base/code_page.h"

namespace vantor::win {

class Win32CodePageTable : public CodePageTable {
 public:
  explicit Win32CodePageTable(unsigned number) : number_(number) {}
  unsigned Number() const override { return number_; }
  bool DecodeRun(std::string_view bytes, std::string& utf8) const override;
  bool EncodeRun(std::string_view utf8, std::string& bytes) const override;

 private:
  unsigned number_;
};

}  // namespace vantor::win
