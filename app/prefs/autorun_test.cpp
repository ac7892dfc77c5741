#include "prefs/autorun.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace vantor {
namespace {

// Two hives, each writable or not, each with or without a value.
class FakeRunValues : public RunValueStore {
 public:
  struct Hive {
    bool writable;
    std::optional<std::string> value;
  };
  FakeRunValues(Hive machine, Hive user) : hives_{{RunHive::Machine, machine}, {RunHive::User, user}} {}

  bool WriteRunValue(RunHive hive, const std::string& data) override {
    if (!hives_[hive].writable) return false;
    hives_[hive].value = data;
    return true;
  }
  bool RunValueExists(RunHive hive) const override { return hives_.at(hive).value.has_value(); }
  std::optional<std::string> Value(RunHive hive) const { return hives_.at(hive).value; }

 private:
  std::map<RunHive, Hive> hives_;
};

const std::optional<std::string> kNone;
const std::string kData = "\"C:\\Vantor\\QX.exe\"";
const std::string kOld = "\"D:\\Old\\QX.exe\"";

TEST(AutoRun, DataIsTheQuotedProgramFile) {
  EXPECT_EQ(AutoRunData("C:\\Program Files\\Vantor\\QX.exe"), "\"C:\\Program Files\\Vantor\\QX.exe\"");
}

TEST(AutoRun, EachHiveWrittenOrRefusedLeavesOneValueThatStartsTheProgram) {
  struct Case {
    const char* name;
    bool on;
    FakeRunValues::Hive machine, user;
    std::optional<std::string> machineAfter, userAfter;
  };
  const Case cases[] = {
      {"administrator, user value from an earlier standard run", true, {true, kNone}, {true, kOld}, kData, ""},
      {"administrator, no user value: none is created", true, {true, kOld}, {true, kNone}, kData, kNone},
      {"standard user, machine value emptied where allowed", true, {false, kNone}, {true, kOld}, kNone, kData},
      {"standard user, earlier administrator's value cannot change", true, {false, kOld}, {true, kNone}, kOld,
       kData},
      {"user hive refused too: the machine's value stays", true, {false, kOld}, {false, kNone}, kOld, kNone},
      {"machine writable but a value of the user's own", true, {true, ""}, {false, kOld}, kData, kOld},
      {"off as administrator empties both", false, {true, kOld}, {true, kOld}, "", ""},
      {"off creates the machine's value empty", false, {true, kNone}, {true, kNone}, "", kNone},
      {"off as a standard user empties the user's", false, {false, kOld}, {true, kOld}, kOld, ""},
  };
  for (const Case& c : cases) {
    FakeRunValues values(c.machine, c.user);
    WriteAutoRunValue(values, c.on, kData);
    EXPECT_EQ(values.Value(RunHive::Machine), c.machineAfter) << c.name;
    EXPECT_EQ(values.Value(RunHive::User), c.userAfter) << c.name;
  }
}

}  // namespace
}  // namespace vantor
