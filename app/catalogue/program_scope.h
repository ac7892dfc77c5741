// Lists of program file names ("notepad.exe; cmd.exe") that say in which
// programs a combination acts: an entry's OnlyIn and NotIn, and the programs
// that pause every combination while they are in front.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/prog.h"
#include "i18n/added_texts.h"

namespace vantor {

// The next name of a list from `pos` on, which it moves past the name: names
// are split at ';', blanks round each name dropped, empty names skipped. A
// name is taken as written (no ".exe" is added). False after the last name.
bool NextProgramName(std::string_view list, std::size_t& pos, std::string_view& name);

// `fileName` is one of the list's names, letter case aside as the platform
// compares file names. An empty file name (a program that could not be
// asked) is in no list.
bool ListNamesProgram(std::string_view list, std::string_view fileName);

// The entry has an OnlyIn or a NotIn list with a name in it.
bool HasProgramScope(const TProg& entry);

// The entry may fire while `frontProgram` is in front: it is one of OnlyIn
// (when OnlyIn names any) and none of NotIn.
bool ScopeHolds(const TProg& entry, std::string_view frontProgram);

// An entry's two lists.
struct ProgramScope {
  std::string onlyIn;
  std::string notIn;

  static ProgramScope Of(const TProg& entry) { return {entry.OnlyIn, entry.NotIn}; }
};

// Some program in front lets both entries fire, so that the same keys make
// them clash. Two OnlyIn lists without a common name cannot, nor can an entry
// whose OnlyIn names all lie in the other's NotIn (or its own).
bool ScopesCanBothHold(const ProgramScope& a, const ProgramScope& b);

// The first name of the list that no file name can be (it holds one of
// \ / : * ? " < > | or a control character), or "" when every name can be.
// Names no running program has are fine.
std::string FirstBadProgramName(std::string_view list);

// The message that refuses `name` as a program file name.
std::string BadProgramNameMessage(const AddedTexts& texts, const std::string& name);

// For a box that edits a list of program file names: "" when the list may be
// kept, otherwise the message naming its first bad name.
std::string ProgramListFault(std::string_view list, const AddedTexts& texts);

}  // namespace vantor
