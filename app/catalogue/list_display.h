// The list switches and symbols that shape row texts.
#pragma once

#include <array>
#include <string>

#include "catalogue/prog.h"

namespace vantor {

struct ListDisplay {
  bool AutoNumb = false;
  bool ShowStatus = false;
  bool ShowKeys = false;
  std::string Numb;                  // between a row's number and the name
  std::array<std::string, 2> Stat;   // mark of a running / not running program
  KeyTextStyle keyStyle;             // modifier names and Keys[0..2]

  const std::string& StatusMark(std::uint8_t running) const { return Stat[running ? 0 : 1]; }
};

}  // namespace vantor
