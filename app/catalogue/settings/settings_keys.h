// Every key of the settings file "QX.ini": its section, type, default, the
// rule applied to the value read, and when it is read and whether it is
// written. The table lists the keys in the order the file is processed.
#pragma once

#include <array>
#include <cstdint>

namespace vantor {

enum class SettingId : std::uint8_t {
  // PROGRAM
  AutoRun, SavParOnMin, ManActProc, ActionProc, ManParAdd, ClrParAftAdd, NotProcKeys, ConfirmExit,
  ShowWindow, StayOnTop, ShowAftStop, StopAftShow, StartOnMin, MinOnStart, Snap, SizeSnap,
  TranspValue, Priority, Language, TimerStatus, PauseWhenFront, PauseKeys, PauseFullScreen,
  // LIST
  AutoNumb, DragDrop, GoAftAdd, GoAftDel, ManCurPos, CursorPos, ShowStatus, ShowKeys, AddOnPos, UserPos,
  // MESSAGES: the switches of the optional questions and notices (a list
  // command's question switch is named by its row: list_commands.cpp)
  MsgDragDrop, MsgProcKeys, MsgAftLoad, MsgAftSave, MsgAftClear, MsgRunProg, MsgPlaySnd, MsgAddProg,
  MsgSavProg, MsgDelProg, MsgPriority, MsgFindLang, MsgAftLang, MsgSuccRun, MsgFailRun,
  // PARAM_ADD: the new-entry template
  TplName, TplPath, TplFileName, TplKey0, TplKey1, TplKey2, TplKey3, TplKey4, TplWindow,
  TplPriority, TplSound, TplSoundFN, TplNotRun, TplNotCopy, TplRestart, TplClose, TplConfRun,
  TplConfRes, TplConfCls, TplNotKeys,
  // "Program" (the PROGRAM section again), read only
  SavParAftAdd, SelItemPar, SaveChange, SelSndPath,
  // LIST again, read only
  SelUserPos, FindCurPos,
  // LIST_SYMB, read only
  SymNumb, SymStat0, SymStat1, SymKeys0, SymKeys1, SymKeys2, SymFind0, SymFind1, SymFind2,
  Count
};

constexpr int kSettingCount = static_cast<int>(SettingId::Count);

enum class SettingType : std::uint8_t {
  Boolean,
  Integer,
  Text,
  IntegerWrittenAsText,  // read as a number, written from a box's text (UserPos)
};

// How a value read from the file is brought into range.
enum class LoadRule : std::uint8_t {
  None,
  Clamp,         // below low gives low, above high gives high
  InRangeOr,     // outside low..high gives `replacement`
  AtLeast,       // below low gives low
};

// The groups of keys in the order the settings load reads them.
enum class LoadStep : std::uint8_t {
  Main,          // PROGRAM, LIST without the add position, MESSAGES, PARAM_ADD
  ProgramExtras, // the read-only "Program" keys, after the language pack
  AddPosition,   // AddOnPos, UserPos, SelUserPos, FindCurPos
  ListSymbols,   // LIST_SYMB
};

// The pointers first and the small fields packed behind them: 32 bytes a key.
struct SettingKey {
  const char* section;
  const char* name;
  std::int16_t fallback;  // the value of the program's state at creation
  std::int16_t low, high, replacement;
  SettingId id;
  SettingType type;
  LoadRule rule;
  LoadStep step;
  bool written;
};

namespace settings_table {
constexpr const char* kProgram = "PROGRAM";
constexpr const char* kList = "LIST";
constexpr const char* kMessages = "MESSAGES";
constexpr const char* kParamAdd = "PARAM_ADD";
constexpr const char* kProgramExtras = "Program";
constexpr const char* kListSymb = "LIST_SYMB";

using S = SettingId;
using T = SettingType;
using R = LoadRule;
using L = LoadStep;

constexpr SettingKey Flag(S id, const char* section, const char* name, L step = L::Main, bool written = true) {
  return {section, name, 0, 0, 0, 0, id, T::Boolean, R::None, step, written};
}
constexpr SettingKey Number(S id, const char* section, const char* name, int fallback, R rule = R::None,
                            int low = 0, int high = 0, int replacement = 0, L step = L::Main) {
  return {section,
          name,
          static_cast<std::int16_t>(fallback),
          static_cast<std::int16_t>(low),
          static_cast<std::int16_t>(high),
          static_cast<std::int16_t>(replacement),
          id,
          T::Integer,
          rule,
          step,
          true};
}
constexpr SettingKey Text(S id, const char* section, const char* name, L step = L::Main, bool written = true) {
  return {section, name, 0, 0, 0, 0, id, T::Text, R::None, step, written};
}
constexpr SettingKey Message(S id, const char* name) { return Flag(id, kMessages, name, L::Main, false); }
constexpr SettingKey Symbol(S id, const char* name) { return Text(id, kListSymb, name, L::ListSymbols, false); }
}  // namespace settings_table

constexpr std::array<SettingKey, kSettingCount> kSettingKeys = [] {
  using namespace settings_table;
  return std::array<SettingKey, kSettingCount>{{
      Flag(S::AutoRun, kProgram, "AutoRun"),
      Flag(S::SavParOnMin, kProgram, "SavParOnMin"),
      Flag(S::ManActProc, kProgram, "ManActProc"),
      Flag(S::ActionProc, kProgram, "ActionProc"),
      Flag(S::ManParAdd, kProgram, "ManParAdd"),
      Flag(S::ClrParAftAdd, kProgram, "ClrParAftAdd"),
      Flag(S::NotProcKeys, kProgram, "NotProcKeys"),
      Flag(S::ConfirmExit, kProgram, "ConfirmExit"),
      Flag(S::ShowWindow, kProgram, "ShowWindow"),
      Flag(S::StayOnTop, kProgram, "StayOnTop"),
      Flag(S::ShowAftStop, kProgram, "ShowAftStop"),
      Flag(S::StopAftShow, kProgram, "StopAftShow"),
      Flag(S::StartOnMin, kProgram, "StartOnMin"),
      Flag(S::MinOnStart, kProgram, "MinOnStart"),
      Flag(S::Snap, kProgram, "Snap"),
      Number(S::SizeSnap, kProgram, "SizeSnap", 0),
      Number(S::TranspValue, kProgram, "TranspValue", 255, R::Clamp, 0, 255),
      // A missing key keeps 0 (idle); a value outside 0..5 means normal.
      Number(S::Priority, kProgram, "Priority", 0, R::InRangeOr, 0, 5, 2),
      Text(S::Language, kProgram, "Language"),
      Number(S::TimerStatus, kProgram, "TimerStatus", 1000, R::AtLeast, 1),
      // When combinations act: program file names separated by ';' that pause
      // every combination while in front, the pause combination as the five
      // numbers of an entry's Key[0]..Key[4] (empty or all 0: none), and the
      // pause while a full-screen program is in front.
      Text(S::PauseWhenFront, kProgram, "PauseWhenFront"),
      Text(S::PauseKeys, kProgram, "PauseKeys"),
      Flag(S::PauseFullScreen, kProgram, "PauseFullScreen"),

      Flag(S::AutoNumb, kList, "AutoNumb"),
      Flag(S::DragDrop, kList, "DragDrop"),
      Flag(S::GoAftAdd, kList, "GoAftAdd"),
      Flag(S::GoAftDel, kList, "GoAftDel"),
      Flag(S::ManCurPos, kList, "ManCurPos"),
      Number(S::CursorPos, kList, "CursorPos", -1),
      Flag(S::ShowStatus, kList, "ShowStatus"),
      Flag(S::ShowKeys, kList, "ShowKeys"),
      Number(S::AddOnPos, kList, "AddOnPos", 0, R::InRangeOr, 0, 3, 2, L::AddPosition),
      {kList, "UserPos", 0, 1, 1000, 0, S::UserPos, T::IntegerWrittenAsText, R::Clamp, L::AddPosition, true},

      Message(S::MsgDragDrop, "DragDrop"),
      Message(S::MsgProcKeys, "ProcKeys"),
      Message(S::MsgAftLoad, "AftLoad"),
      Message(S::MsgAftSave, "AftSave"),
      Message(S::MsgAftClear, "AftClear"),
      Message(S::MsgRunProg, "RunProg"),
      Message(S::MsgPlaySnd, "PlaySnd"),
      Message(S::MsgAddProg, "AddProg"),
      Message(S::MsgSavProg, "SavProg"),
      Message(S::MsgDelProg, "DelProg"),
      Message(S::MsgPriority, "Priority"),
      Message(S::MsgFindLang, "FindLang"),
      Message(S::MsgAftLang, "AftLang"),
      Message(S::MsgSuccRun, "SuccRun"),
      Message(S::MsgFailRun, "FailRun"),

      Text(S::TplName, kParamAdd, "Name"),
      Text(S::TplPath, kParamAdd, "Path"),
      Text(S::TplFileName, kParamAdd, "FileName"),
      Number(S::TplKey0, kParamAdd, "Key[0]", 0),
      Number(S::TplKey1, kParamAdd, "Key[1]", 0),
      Number(S::TplKey2, kParamAdd, "Key[2]", 0),
      Number(S::TplKey3, kParamAdd, "Key[3]", 0),
      Number(S::TplKey4, kParamAdd, "Key[4]", 0),
      // Missing keys read as out of range and so give the replacements.
      Number(S::TplWindow, kParamAdd, "Window", -1, R::InRangeOr, 0, 2, 1),
      Number(S::TplPriority, kParamAdd, "Priority", -1, R::InRangeOr, 0, 5, 2),
      Flag(S::TplSound, kParamAdd, "Sound"),
      Text(S::TplSoundFN, kParamAdd, "SoundFN"),
      Flag(S::TplNotRun, kParamAdd, "NotRun"),
      Flag(S::TplNotCopy, kParamAdd, "NotCopy"),
      Flag(S::TplRestart, kParamAdd, "Restart"),
      Flag(S::TplClose, kParamAdd, "Close"),
      Flag(S::TplConfRun, kParamAdd, "ConfRun"),
      Flag(S::TplConfRes, kParamAdd, "ConfRes"),
      Flag(S::TplConfCls, kParamAdd, "ConfCls"),
      Flag(S::TplNotKeys, kParamAdd, "NotKeys"),

      Flag(S::SavParAftAdd, kProgramExtras, "SavParAftAdd", L::ProgramExtras, false),
      Flag(S::SelItemPar, kProgramExtras, "SelItemPar", L::ProgramExtras, false),
      Flag(S::SaveChange, kProgramExtras, "SaveChange", L::ProgramExtras, false),
      Flag(S::SelSndPath, kProgramExtras, "SelSndPath", L::ProgramExtras, false),

      Flag(S::SelUserPos, kList, "SelUserPos", L::AddPosition, false),
      Flag(S::FindCurPos, kList, "FindCurPos", L::AddPosition, false),

      Symbol(S::SymNumb, "Numb"),
      Symbol(S::SymStat0, "Stat[0]"),
      Symbol(S::SymStat1, "Stat[1]"),
      Symbol(S::SymKeys0, "Keys[0]"),
      Symbol(S::SymKeys1, "Keys[1]"),
      Symbol(S::SymKeys2, "Keys[2]"),
      Symbol(S::SymFind0, "Find[0]"),
      Symbol(S::SymFind1, "Find[1]"),
      Symbol(S::SymFind2, "Find[2]"),
  }};
}();

constexpr bool TableFollowsIds() {
  for (int i = 0; i < kSettingCount; ++i)
    if (static_cast<int>(kSettingKeys[static_cast<std::size_t>(i)].id) != i) return false;
  return true;
}
static_assert(TableFollowsIds(), "kSettingKeys must list the keys in SettingId order");

constexpr const SettingKey& KeyOf(SettingId id) { return kSettingKeys[static_cast<std::size_t>(id)]; }

// The rule of the key applied to a value read from the file.
constexpr int ApplyLoadRule(const SettingKey& key, int value) {
  switch (key.rule) {
    case LoadRule::Clamp: return value < key.low ? key.low : value > key.high ? key.high : value;
    case LoadRule::InRangeOr: return value < key.low || value > key.high ? key.replacement : value;
    case LoadRule::AtLeast: return value < key.low ? key.low : value;
    case LoadRule::None: break;
  }
  return value;
}

}  // namespace vantor
